/*
 * Implements the themed push button as a state machine over element ids. The constructors and
 * setButtonIds resolve the hover, pressed and disabled ids against the theme and elements suffix,
 * and setState chooses m_currentId from them. updateTotalBounds derives the item bounds from
 * explicit button bounds, a custom element or the union of the state elements, then widens them by
 * the glow. The hit region is built lazily by getMaskRegion and dropped by every change of
 * geometry, scale or offset. Hover and mouse events move the state between Normal, Hover and
 * Pressed and forward press, release and click to the parent control.
 */
#include "controls/SvgButton.h"

#include "controls/SvgControlObject.h"
#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"

#include <QBitmap>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Corvane::Gadgets {

// The first constructor builds every element id by appending these suffixes to the base id.
const QString SvgButton::DEFAULT_SUFFIX = QStringLiteral("_default");
const QString SvgButton::MASK_SUFFIX = QStringLiteral("_mask");
const QString SvgButton::HOVER_SUFFIX = QStringLiteral("_hover");
const QString SvgButton::PRESSED_SUFFIX = QStringLiteral("_pressed");
const QString SvgButton::DISABLED_SUFFIX = QStringLiteral("_disabled");
const QString SvgButton::CONTENT_SUFFIX = QStringLiteral("_content_placeholder");

namespace {

// Halves away from zero, as the mask rectangles are measured.
int roundAway(qreal value)
{
    // std::round rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return int(std::round(value));
}

QRect integerRect(const QRectF& rect)
{
    // Position and size are rounded apart: (0.5, 0.5, 10.4, 10.4) gives (1, 1, 10, 10).
    return QRect(roundAway(rect.x()), roundAway(rect.y()), roundAway(rect.width()), roundAway(rect.height()));
}

} // namespace

SvgButton::SvgButton(Utilities::RendererContainer* renderer, const QString& id, SvgControlObject* parent)
    : SvgElement(renderer, id + DEFAULT_SUFFIX, parent)
    , m_baseId(id)
    , m_maskId(id + MASK_SUFFIX)
{
    // The button starts on its normal element. setButtonIds below also computes the total bounds.
    m_currentId = fullElementId();
    setButtonIds(id + HOVER_SUFFIX, id + PRESSED_SUFFIX, id + DISABLED_SUFFIX);
    setAcceptHoverEvents(true);
}

// The state ids and content id stay empty here until setButtonIds, setElementsSuffix or
// updateCachedData sets them, so the bounds are computed directly.
SvgButton::SvgButton(Utilities::RendererContainer* renderer, const QString& id, const QString& maskId,
                     SvgControlObject* parent)
    : SvgElement(renderer, id, parent)
    , m_baseId(id)
    , m_maskId(maskId)
{
    m_currentId = fullElementId();
    setAcceptHoverEvents(true);
    updateTotalBounds();
}

SvgButton::SvgButton(Utilities::RendererContainer* renderer, const QString& id, const QString& maskId,
                     const QString& hoverId, const QString& pressedId, const QString& disabledId,
                     SvgControlObject* parent)
    : SvgElement(renderer, id, parent)
    , m_baseId(id)
    , m_maskId(maskId)
{
    m_currentId = fullElementId();
    setButtonIds(hoverId, pressedId, disabledId);
    setAcceptHoverEvents(true);
}

SvgButton::~SvgButton() = default;

void SvgButton::setState(const ButtonState& state)
{
    // This is cleared on every call, even for an unchanged state, so a state set by the owner
    // never counts as a pointer press. mousePressEvent sets it again after setState.
    m_pressedByPointer = false;
    if (state == m_state)
        return;
    m_state = state;
    setCurrentElementId();
    updateExpanded();
}

void SvgButton::setPaintable(bool paintable)
{
    m_paintable = paintable;
    updateExpanded();
}

// The suffixed element wins when it exists: with suffix S, candidate + SUFFIX_SEPARATOR + S is
// tried before candidate. An id naming no element falls back to the normal element.
QString SvgButton::stateElementId(const QString& candidate) const
{
    const QString suffix = elementsSuffix();
    if (!suffix.isEmpty() && hasElement(candidate + SUFFIX_SEPARATOR + suffix))
        return candidate + SUFFIX_SEPARATOR + suffix;
    if (hasElement(candidate))
        return candidate;
    return fullElementId();
}

void SvgButton::setButtonIds(const QString& hoverId, const QString& pressedId, const QString& disabledId)
{
    m_hoverId = stateElementId(hoverId);
    m_pressedId = stateElementId(pressedId);
    m_disabledId = stateElementId(disabledId);
    // The content id ignores the elements suffix.
    m_contentId = m_baseId + CONTENT_SUFFIX;
    updateTotalBounds();
}

void SvgButton::setCurrentElementId()
{
    QString id = fullElementId();
    const QString stateId = m_state == Hover ? m_hoverId
        : m_state == Pressed                 ? m_pressedId
        : m_state == Disabled                ? m_disabledId
                                             : QString();
    // A state id that names no element leaves the normal element in place.
    if (hasElement(stateId))
        id = stateId;
    m_currentId = id;
}

void SvgButton::setMaskBounds(const QRectF& bounds)
{
    // A mask element defines the hit area, so a given rectangle is ignored.
    if (m_hasMaskElement)
        return;
    // Bounds arrive in item coordinates and are stored in parent coordinates by adding the total
    // bounds' top-left.
    m_maskBounds = bounds.translated(m_totalBounds.topLeft());
    dropMaskRegion();
}

void SvgButton::setButtonBounds(const QRectF& bounds)
{
    m_buttonBounds = bounds;
    updateTotalBounds();
}

void SvgButton::setCustomBoundsElementId(const QString& elementId)
{
    m_customBoundsId = elementId;
    updateTotalBounds();
}

// Explicit button bounds take precedence, then the union of the existing state and content
// elements and the mask element, then the custom bounds element. The glow is added in every case.
void SvgButton::updateTotalBounds()
{
    QRectF total;
    bool hasTotal = false;
    // The union starts from the first rectangle found rather than from a default rectangle.
    const auto include = [&total, &hasTotal](const QRectF& rect) {
        total = hasTotal ? total.united(rect) : rect;
        hasTotal = true;
    };
    if (hasElement(m_maskId)) {
        // The mask rectangle is re-read from its element on every update.
        m_maskBounds = boundsOnElement(m_maskId);
        m_hasMaskElement = true;
    }

    if (m_buttonBounds.width() > 0 && m_buttonBounds.height() > 0) {
        total = m_buttonBounds;
        // With explicit button bounds, the mask rectangle keeps its size but is centred in them.
        m_maskBounds.moveCenter(total.center());
    } else if (m_customBoundsId.isEmpty()) {
        for (const QString& id : {fullElementId(), m_hoverId, m_pressedId, m_disabledId, m_contentId}) {
            if (hasElement(id))
                include(boundsOnElement(id));
        }
        if (m_hasMaskElement)
            include(m_maskBounds);
    } else {
        total = boundsOnElement(m_customBoundsId);
    }

    const QRectF glow = glowBounds();
    if (glow.width() > 0 && glow.height() > 0)
        total = total.united(glow);

    m_totalBounds = total;
    // m_totalBounds already equals total here, so setBounds finds no displacement and leaves the
    // mask rectangle where it was computed.
    setBounds(total);
}

void SvgButton::setBounds(const QRectF& rect)
{
    // Only the top-left is taken from rect and the total size is kept. Moving from (10, 10) to
    // (30, 20) shifts the mask rectangle by (20, 10).
    const QPointF displacement = rect.topLeft() - m_totalBounds.topLeft();
    m_totalBounds.moveTopLeft(rect.topLeft());
    m_maskBounds.translate(displacement);
    // Reapplying the scale also resets the mask reference bounds.
    setCustomScale(customScale());
    dropMaskRegion();
    SvgControl::setBounds(m_totalBounds);
}

void SvgButton::dropMaskRegion()
{
    m_maskRegion = QRegion();
}

void SvgButton::setCustomScale(qreal scale)
{
    SvgElement::setCustomScale(scale);
    dropMaskRegion();
    // The reference bounds give the pixel size the mask element is rendered at, taken at the last
    // scale or offset change.
    m_maskReferenceBounds = m_totalBounds;
}

void SvgButton::setOffset(const QPointF& offset)
{
    SvgElement::setOffset(offset);
    dropMaskRegion();
    m_maskReferenceBounds = m_totalBounds;
}

void SvgButton::parentOffsetChanged()
{
    SvgElement::parentOffsetChanged();
    dropMaskRegion();
    m_maskReferenceBounds = m_totalBounds;
}

void SvgButton::setElementsSuffix(const QString& suffix)
{
    SvgElement::setElementsSuffix(suffix);
    setButtonIds(m_baseId + HOVER_SUFFIX, m_baseId + PRESSED_SUFFIX, m_baseId + DISABLED_SUFFIX);
    setCurrentElementId();
}

void SvgButton::updateCachedData()
{
    SvgElement::updateCachedData();
    setButtonIds(m_baseId + HOVER_SUFFIX, m_baseId + PRESSED_SUFFIX, m_baseId + DISABLED_SUFFIX);
    setCurrentElementId();
    setCustomScale(customScale());
}

QRegion SvgButton::getMaskRegion()
{
    // Only a non-empty region is reused, so an empty result is recomputed on each hit test.
    if (!m_maskRegion.isEmpty())
        return m_maskRegion;

    QRectF mask = m_maskBounds;
    // With a custom bounds element, the mask rectangle is centred in the total bounds.
    if (!m_customBoundsId.isEmpty()) {
        mask.moveTo(m_totalBounds.x() + (m_totalBounds.width() - mask.width()) * 0.5,
                    m_totalBounds.y() + (m_totalBounds.height() - mask.height()) * 0.5);
    }
    // Item coordinates: the item sits at the total bounds' top-left.
    mask.translate(-m_totalBounds.topLeft());

    if (!m_hasMaskElement) {
        // Without a mask element, the hit area is the rounded rectangle, or nothing when it is
        // empty.
        m_maskRegion = mask.width() > 0 && mask.height() > 0 ? QRegion(integerRect(mask)) : QRegion();
        return m_maskRegion;
    }

    const QSize size(roundAway(m_maskReferenceBounds.width()), roundAway(m_maskReferenceBounds.height()));
    // Zero reference size leaves the region empty, so no point hits.
    if (size.isEmpty())
        return m_maskRegion;
    QSvgRenderer* renderer = rendererContainer()->renderer();
    // The mask element is drawn over white; MaskOutColor makes the mask cover exactly the
    // pure-black pixels.
    const QPixmap pixmap = Utilities::PictureSize::render(size, Utilities::PictureSize::sourceOf(renderer), Qt::white,
                                                          [&](QPainter& painter) {
                                                              renderer->render(&painter, m_maskId, mask);
                                                          });
    m_maskRegion = Utilities::PictureSize::regionFor(QRegion(pixmap.createMaskFromColor(Qt::black, Qt::MaskOutColor)),
                                                     pixmap.size(), size);
    return m_maskRegion;
}

bool SvgButton::hitTest(const QPointF& scenePos)
{
    const QPointF local = mapFromScene(scenePos);
    // The local point is rounded the same way as the mask rectangles, so rectangle edges and hit
    // points agree.
    return getMaskRegion().contains(QPoint(roundAway(local.x()), roundAway(local.y())));
}

void SvgButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (const QString elementId = paintedElementId(); !elementId.isEmpty())
        paintElement(painter, elementId);
}

QString SvgButton::paintedElementId() const
{
    // A non-paintable button paints nothing; a current id without an element paints the normal
    // one.
    if (!m_paintable)
        return QString();
    return hasElement(m_currentId) ? m_currentId : fullElementId();
}

bool SvgButton::reactsToPointer() const
{
    return isEnabled() && m_state != Disabled;
}

void SvgButton::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // The event is left ignored while the button still updates its state from it.
    event->ignore();
    // Entering lights only a Normal button and only over the hit area; hoverMoveEvent lights it
    // when the pointer later reaches the mask.
    if (reactsToPointer() && m_state == Normal && hitTest(event->scenePos()))
        setState(Hover);
}

void SvgButton::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
    if (!reactsToPointer())
        return;
    const bool hit = hitTest(event->scenePos());
    if (hit && m_state == Normal)
        setState(Hover);
    else if (!hit && m_state == Hover)
        setState(Normal);
}

void SvgButton::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
    if (reactsToPointer() && m_state == Hover)
        setState(Normal);
}

void SvgButton::letGoOfPointer()
{
    // A press set by the owner, or one kept by stayPressed, survives the pointer leaving.
    if (m_state == Hover || (m_state == Pressed && m_pressedByPointer && !m_stayPressed))
        setState(Normal);
}

// A hidden button gets no hover leave, nor the release of a press that hid
// it: the pointer would leave it lit or pressed for the next time it shows.
QVariant SvgButton::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Only the change to hidden lets go of the pointer.
    if (change == ItemVisibleHasChanged && !value.toBool())
        letGoOfPointer();
    return SvgElement::itemChange(change, value);
}

void SvgButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!reactsToPointer() || !hitTest(event->scenePos())) {
        event->ignore();
        return;
    }
    setState(Pressed);
    // Set after setState, which clears it.
    m_pressedByPointer = true;
    event->accept();
    // Reset before the parent's press hook, so onElementPress can set stayPressed to keep the
    // button down through the release.
    m_stayPressed = false;
    if (parentControl())
        parentControl()->onElementPress(this);
}

void SvgButton::mouseReleaseEvent(QGraphicsSceneMouseEvent*, void* pressConsumer)
{
    // The release is handled only by the button that took the press, compared through its
    // SvgControl base.
    if (!reactsToPointer() || pressConsumer != static_cast<void*>(static_cast<SvgControl*>(this)))
        return;
    if (!m_stayPressed)
        setState(Normal);
    if (parentControl())
        parentControl()->onElementRelease(this);
}

void SvgButton::mouseClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A click counts only when its position is within the hit area.
    if (!reactsToPointer() || !hitTest(event->scenePos())) {
        event->ignore();
        return;
    }
    if (parentControl())
        parentControl()->onElementClick(this);
    event->accept();
}

} // namespace Corvane::Gadgets
