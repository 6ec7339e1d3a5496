/*
 * A table cell item that paints a back fill, an inner "edit back" fill inset by paddings plus the
 * border width, and a square-cornered border, then lets the base class paint its children. Text,
 * alignment, text colours, editability and validation are all passed through to one TextLabel
 * child owned by the cell, whose textChanged signal is forwarded as the cell's own. Setters that
 * affect drawing store the value and call update(). The label's text rectangle is the inner fill
 * rectangle, recomputed in setBounds.
 */
#include "energy/GraphicsTableCell.h"

#include "energy/TablePaintData.h"
#include "text/TextLabel.h"
#include "utilities/MathTools.h"

#include <QPainter>
#include <QPen>

namespace Corvane::Gadgets {

using Corvane::Utilities::MathTools;

const double GraphicsTableCell::BORDER_WIDTH_DEFAULT = 1.0;
const QMarginsF GraphicsTableCell::EDIT_STATE_BACK_COLOR_MARGINS_DEFAULT(4.0515, 1.778, 4.0515, 1.778);

GraphicsTableCell::GraphicsTableCell(SvgControlObject* parent)
    : SvgControlObject(nullptr, parent)
    , m_textLabel(new TextLabel(QString(), this))
{
    addToChildrensList(m_textLabel);
    // The label scales its text height to its bounds, takes its direction from the text, and
    // starts editing on a click.
    m_textLabel->setTextHeightFitsToBoundsHeight(true);
    m_textLabel->setDirectionFromText(true);
    m_textLabel->setEditsOnClick(true);
    connect(m_textLabel, &TextLabel::textChanged, this, &GraphicsTableCell::textChanged);
}

QString GraphicsTableCell::text() const
{
    return m_textLabel->text();
}

void GraphicsTableCell::setText(const QString& text)
{
    if (text != m_textLabel->text())
        m_textLabel->setText(text);
}

Qt::Alignment GraphicsTableCell::textAlignment() const
{
    return m_textLabel->alignment();
}

void GraphicsTableCell::setTextAlignment(const Qt::Alignment& alignment)
{
    if (alignment != m_textLabel->alignment())
        m_textLabel->setAlignment(alignment);
}

QGradientStops GraphicsTableCell::foreGradientStops() const
{
    return m_textLabel->foreGradientStops();
}

void GraphicsTableCell::setForeGradientStops(const QGradientStops& stops)
{
    m_textLabel->setForeGradientStops(stops);
    update();
}

QColor GraphicsTableCell::editForeColor() const
{
    return m_textLabel->editFontColor();
}

void GraphicsTableCell::setEditForeColor(const QColor& colour)
{
    m_textLabel->setEditFontColor(colour);
}

bool GraphicsTableCell::isEditable() const
{
    return m_textLabel->isEditable();
}

void GraphicsTableCell::setIsEditable(bool editable)
{
    m_textLabel->setIsEditable(editable);
}

const QValidator* GraphicsTableCell::validator() const
{
    return m_textLabel->validator();
}

void GraphicsTableCell::setValidator(const QValidator* validator)
{
    m_textLabel->setValidator(validator);
}

void GraphicsTableCell::setBackGradientStops(const QGradientStops& stops)
{
    m_backGradientStops = stops;
    update();
}

void GraphicsTableCell::setEditBackGradientStops(const QGradientStops& stops)
{
    m_editBackGradientStops = stops;
    update();
}

void GraphicsTableCell::setBorderColor(const QColor& colour)
{
    if (colour == m_borderColor)
        return;
    m_borderColor = colour;
    update();
}

void GraphicsTableCell::setBorderWidth(double width)
{
    // Negative widths are ignored, and a width equal to the current one by MathTools::equals
    // causes no repaint.
    if (width < 0.0 || MathTools::equals(width, m_borderWidth))
        return;
    m_borderWidth = width;
    update();
}

void GraphicsTableCell::setEditBackPaddings(const QMarginsF& paddings)
{
    m_editBackPaddings = paddings;
    update();
}

QRectF GraphicsTableCell::textBounds() const
{
    // Insets by the border width on every side, e.g. a 100x20 rect with width 1 gives 1,1 98x18.
    return boundingRect().adjusted(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
}

QRectF GraphicsTableCell::editBackBounds() const
{
    // Each side is inset by its padding plus the border width, e.g. bounds 0,0 100x20, border 1
    // and the default paddings give x from 5.0515 to 94.9485 and y from 2.778 to 17.222.
    return boundingRect().adjusted(m_editBackPaddings.left() + m_borderWidth, m_editBackPaddings.top() + m_borderWidth,
                                   -(m_editBackPaddings.right() + m_borderWidth),
                                   -(m_editBackPaddings.bottom() + m_borderWidth));
}

void GraphicsTableCell::resetTextBounds()
{
    // The label is given the inner fill rectangle rather than textBounds(), so its text sits
    // within the edit back area.
    m_textLabel->setTextBounds(editBackBounds());
}

QRectF GraphicsTableCell::borderRect() const
{
    const QRectF r = boundingRect();
    // The pen is centred on the path, so insetting by half the width keeps the stroke inside. If
    // the width exceeds half the shorter side, the inset is a quarter of that side: 40x10 with
    // width 8 gives inset 4, but with width 12 it gives 2.5, and the clip in paint trims the
    // overflow.
    const double half = qMin(r.width(), r.height()) / 2.0;
    const double inset = m_borderWidth > half ? half / 2.0 : m_borderWidth / 2.0;
    return r.adjusted(inset, inset, -inset, -inset);
}

void GraphicsTableCell::setBounds(const QRectF& rect)
{
    // The base class runs first so boundingRect() already holds the new rect when the text bounds
    // are recomputed.
    SvgControlObject::setBounds(rect);
    resetTextBounds();
}

void GraphicsTableCell::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QRectF r = boundingRect();
    // A cell with no area paints nothing of its own, but its children are still painted below.
    if (r.width() > 0.0 && r.height() > 0.0) {
        // Order matters: the back fill, then the inner fill over it, then the border on top.
        if (!m_backGradientStops.isEmpty())
            painter->fillRect(r, Models::TablePaintData::stopsToBrush(m_backGradientStops));
        if (!m_editBackGradientStops.isEmpty())
            painter->fillRect(editBackBounds(), Models::TablePaintData::stopsToBrush(m_editBackGradientStops));
        if (m_borderWidth > 0.0 && m_borderColor.isValid()) {
            // save/restore keeps the clip and pen from affecting later painting with this painter.
            painter->save();
            // A border wider than the cell must not spill onto its neighbours.
            painter->setClipRect(r, Qt::IntersectClip);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(QBrush(m_borderColor), m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->drawRect(borderRect());
            painter->restore();
        }
    }
    // The label is painted after the cell's fills and border, so text stays on top.
    SvgControlObject::paint(painter, option, widget);
}

} // namespace Corvane::Gadgets
