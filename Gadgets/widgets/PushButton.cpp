/*
 * Draws a fixed-size push button from a named theme renderer. setText sizes the button from the
 * text and the slices, then renders the plate once into m_buttonPixmap. changeEvent renders the
 * plate again when the enabled state flips. paintEvent only draws that pixmap and the centred
 * text, both shifted by m_contentOffset, which the pressed and released slots switch between one
 * and two PRESSED_OFFSETs.
 */
#include "widgets/PushButton.h"

#include "controls/SvgControl.h"
#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"
#include "theme/ThemeProvider.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace Corvane::Gadgets {

namespace {

const QString LEFT_SLICE = QStringLiteral("default_left");
const QString MIDDLE_SLICE = QStringLiteral("default_middle");
const QString RIGHT_SLICE = QStringLiteral("default_right");
const QString DEFAULT_STATE = QStringLiteral("default");
const QString DISABLED_STATE = QStringLiteral("disabled");
// How much of a plate shows when the theme draws no disabled slices.
constexpr qreal FADED_PLATE_OPACITY = 0.4;

// Bounds of an element in document coordinates; empty when it is missing.
QRectF sliceBounds(QSvgRenderer* renderer, const QString& elementId)
{
    return renderer->elementExists(elementId) ? SvgControl::boundsOnElement(elementId, renderer) : QRectF();
}

// The slice of the disabled plate that stands for a default slice, or the
// default slice where the theme lacks it.
QString disabledSlice(QSvgRenderer* renderer, const QString& defaultSlice)
{
    QString slice = defaultSlice;
    // Swaps the leading "default" for "disabled", so "default_left" becomes "disabled_left"; the
    // slice id must start with DEFAULT_STATE.
    slice.replace(0, DEFAULT_STATE.size(), DISABLED_STATE);
    return renderer->elementExists(slice) ? slice : defaultSlice;
}

} // namespace

// At rest the content sits one offset in and while held two offsets in, so it moves 2 px right and
// down on a press.
const QPoint PushButton::PRESSED_OFFSET = QPoint(2, 2);

PushButton::PushButton(const QString& text, const QString& rendererName, QWidget* parent)
    : QPushButton(parent)
    , m_rendererName(rendererName)
{
    setText(text);
    connect(this, &QPushButton::pressed, this, &PushButton::onPressed);
    connect(this, &QPushButton::released, this, &PushButton::onReleased);
}

void PushButton::setText(const QString& text)
{
    // The constructor's setText with an empty text also returns here, so nothing is sized,
    // m_buttonSize stays (-1, -1) and the plate stays empty.
    if (text == QPushButton::text())
        return;
    QPushButton::setText(text);

    QSvgRenderer* renderer = ThemeProvider::getRendererFor(m_rendererName)->renderer();
    const QRectF left = sliceBounds(renderer, LEFT_SLICE);
    const int height = int(left.height());
    // Room for the text plus two left-slice widths, one for each cap: text 60 px and a 10×24 left
    // slice give an 80×24 plate.
    const int width = int(fontMetrics().boundingRect(text).width() + 2 * left.width());
    m_buttonSize = QSize(width, height);
    // The extra 4 px keep the plate inside the widget at the pressed offset of (4, 4): 80×24
    // becomes 84×28.
    setFixedSize(width + 4, height + 4);
    paintButtonPixmap();
}

void PushButton::paintButtonPixmap()
{
    // Covers the unsized button and a theme with no left slice, whose bounds give a zero height.
    if (m_buttonSize.isEmpty()) {
        m_buttonPixmap = QPixmap();
        return;
    }
    QSvgRenderer* renderer = ThemeProvider::getRendererFor(m_rendererName)->renderer();
    const int leftWidth = int(sliceBounds(renderer, LEFT_SLICE).width());
    const int rightWidth = int(sliceBounds(renderer, RIGHT_SLICE).width());
    const int width = m_buttonSize.width();
    const int height = m_buttonSize.height();
    const bool enabled = isEnabled();
    const auto slice = [&](const QString& defaultSlice) {
        return enabled ? defaultSlice : disabledSlice(renderer, defaultSlice);
    };
    // Only the middle slice decides: without a disabled middle the whole plate, caps included, is
    // faded.
    const bool faded = !enabled && slice(MIDDLE_SLICE) == MIDDLE_SLICE;

    m_buttonPixmap = Utilities::PictureSize::render(
        m_buttonSize, Utilities::PictureSize::sourceOf(renderer), Qt::transparent, [&](QPainter& painter) {
            if (faded)
                painter.setOpacity(FADED_PLATE_OPACITY);
            // The middle goes first and spans only the gap between the caps; the caps are drawn
            // over its ends.
            renderer->render(&painter, slice(MIDDLE_SLICE),
                             QRectF(leftWidth, 0, width - leftWidth - rightWidth, height));
            renderer->render(&painter, slice(LEFT_SLICE), QRectF(0, 0, leftWidth, height));
            renderer->render(&painter, slice(RIGHT_SLICE), QRectF(width - rightWidth, 0, rightWidth, height));
        });
}

void PushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(m_contentOffset, m_buttonPixmap);

    const QRect textRect = fontMetrics().boundingRect(text());
    // Subtracts the text box's own centre, which is taken from its baseline origin, from the
    // plate's centre: an 80×24 plate at offset (2, 2) with a text box from x 0 to 59 and y −10 to
    // 2 gives the point (13, 18).
    const int x = m_buttonSize.width() / 2 + m_contentOffset.x() - (textRect.left() + textRect.right()) / 2;
    const int y = m_buttonSize.height() / 2 + m_contentOffset.y() - (textRect.top() + textRect.bottom()) / 2;
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QPoint(x, y), text());
}

void PushButton::changeEvent(QEvent* event)
{
    // The base is called first, so isEnabled() already gives the new state when the plate is
    // rendered again.
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        paintButtonPixmap();
        update();
    }
}

void PushButton::onPressed()
{
    m_contentOffset = 2 * PRESSED_OFFSET;
    // repaint draws at once, so the shift shows while the button is still held.
    repaint();
}

void PushButton::onReleased()
{
    m_contentOffset = PRESSED_OFFSET;
    repaint();
}

} // namespace Corvane::Gadgets
