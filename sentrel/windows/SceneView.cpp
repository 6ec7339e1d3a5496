#include "windows/SceneView.h"

#include "controls/SvgButton.h"
#include "utilities/InputMaskUpdater.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWindow>
#include <QtMath>

namespace Corvane::Sentrel {

namespace {

// A device pixel's edge reached through two transformations may come a hair
// short of a whole number.
constexpr qreal PIXEL_SLACK = 1.0 / 1024;

} // namespace

SceneView::SceneView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setRenderHint(QPainter::TextAntialiasing);
    setStyleSheet(QStringLiteral("* { background: rgba(0,0,0,0); border: none; }"));
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
}

void SceneView::setDrawsOpaqueOnly(bool opaqueOnly)
{
    if (opaqueOnly == m_opaqueOnly)
        return;
    m_opaqueOnly = opaqueOnly;
    viewport()->update();
    Q_EMIT drawsOpaqueOnlyChanged(opaqueOnly);
}

void SceneView::makeOpaqueOrClear(QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 255)
                continue;
            if (alpha < OPAQUE_FROM) {
                line[x] = 0;
                continue;
            }
            const QRgb colour = qUnpremultiply(pixel);
            line[x] = qRgba(qRed(colour), qGreen(colour), qBlue(colour), 255);
        }
    }
}

// The exposed part of the scene is drawn into a layer first, made opaque or
// clear pixel by pixel, and then laid over what the window drew below.
void SceneView::paintEvent(QPaintEvent* event)
{
    if (m_opaqueOnly)
        paintOpaque(event);
    else
        QGraphicsView::paintEvent(event);
    Q_EMIT painted();
}

// A press that no control takes as a gesture goes to the scene's items
// where the scene finds them: there the control drawn in the pointer's
// device pixel is found, as for a move.
void SceneView::mousePressEvent(QMouseEvent* event)
{
    rememberPress(event);
    deliverAt(event, overlapTarget(event, event->button()),
              [this](QMouseEvent* delivered) { QGraphicsView::mousePressEvent(delivered); });
}

void SceneView::mouseDoubleClickEvent(QMouseEvent* event)
{
    rememberPress(event);
    deliverAt(event, overlapTarget(event, event->button()),
              [this](QMouseEvent* delivered) { QGraphicsView::mouseDoubleClickEvent(delivered); });
}

void SceneView::setOverlapHover(OverlapHover::Overlapping overlapping, OverlapHover::OnTopAt onTopAt)
{
    m_overlapHover = std::make_unique<OverlapHover>(this, std::move(overlapping), std::move(onTopAt));
}

// A move without a button held hovers the control drawn in the pointer's
// device pixel.
void SceneView::mouseMoveEvent(QMouseEvent* event)
{
    deliverAt(event, overlapTarget(event, Qt::NoButton),
              [this](QMouseEvent* delivered) { QGraphicsView::mouseMoveEvent(delivered); });
}

// Where the last button goes up, the scene hovers anew at the point the
// release carries: the release is delivered where the scene finds the
// control drawn in the pointer's device pixel, as a press and a move are.
void SceneView::mouseReleaseEvent(QMouseEvent* event)
{
    deliverAt(event, overlapTarget(event, Qt::NoButton),
              [this](QMouseEvent* delivered) { QGraphicsView::mouseReleaseEvent(delivered); });
}

std::optional<OverlapHover::Target> SceneView::overlapTarget(const QMouseEvent* event, Qt::MouseButtons buttons) const
{
    const QGraphicsScene* scene = this->scene();
    if (!m_overlapHover || !scene || event->buttons() != buttons)
        return std::nullopt;
    // An item that grabs the pointer takes a press or a move wherever it
    // is; the release of the last button lets it go, and the scene hovers
    // where the release was delivered.
    if (scene->mouseGrabberItem() && event->type() != QEvent::MouseButtonRelease)
        return std::nullopt;
    const QPointF exact = viewport()->mapFrom(viewport()->window(), exactInWindow(event));
    return m_overlapHover->target(exact, event->position().toPoint());
}

void SceneView::deliverAt(QMouseEvent* event, const std::optional<OverlapHover::Target>& target,
                          const std::function<void(QMouseEvent*)>& deliver)
{
    if (!target) {
        deliver(event);
        return;
    }
    const QPointF point(target->point);
    QMouseEvent moved(event->type(), point, viewport()->mapToGlobal(point), event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    moved.setTimestamp(event->timestamp());
    // The items passed over take no hover while the scene looks: they hear
    // of the pointer's leaving first.
    if (!target->passedOver.isEmpty())
        leaveScene();
    for (QGraphicsItem* item : target->passedOver)
        item->setAcceptHoverEvents(false);
    deliver(&moved);
    for (QGraphicsItem* item : target->passedOver)
        item->setAcceptHoverEvents(true);
    event->setAccepted(moved.isAccepted());
}

void SceneView::leaveScene()
{
    QGraphicsSceneEvent leave(QEvent::GraphicsSceneLeave);
    leave.setWidget(viewport());
    QCoreApplication::sendEvent(scene(), &leave);
}

void SceneView::hideEvent(QHideEvent* event)
{
    QGraphicsView::hideEvent(event);
    letGoOfPointer();
}

// Again on showing: the press that hid the window may have reached the
// scene only after the window was hidden.
void SceneView::showEvent(QShowEvent* event)
{
    letGoOfPointer();
    QGraphicsView::showEvent(event);
}

// Whatever the pointer hovered, pressed or grabbed shows its normal look
// when the window shows again.
void SceneView::letGoOfPointer()
{
    QGraphicsScene* scene = this->scene();
    if (!scene)
        return;
    if (QGraphicsItem* grabber = scene->mouseGrabberItem())
        grabber->ungrabMouse();
    leaveScene();
    for (QGraphicsItem* item : scene->items())
        if (auto* button = dynamic_cast<Gadgets::SvgButton*>(item))
            button->letGoOfPointer();
}

// A widget's event comes with its position rounded to whole
// device-independent pixels; its position in the window keeps the window
// system's precision: the window's device pixel pressed, divided by the
// window's exact ratio. The press is kept at that pixel's corner as the
// view draws it: painters get the ratio in steps of 1/65536 (a hair below
// 1.6 at 1.6), which puts a pixel's corner mapped with the exact ratio in
// the pixel before.
void SceneView::rememberPress(const QMouseEvent* event)
{
    m_pressPosition = viewport()->window()->mapToGlobal(exactInWindow(event));
}

QPointF SceneView::exactInWindow(const QMouseEvent* event) const
{
    const QWindow* handle = viewport()->window()->windowHandle();
    const qreal windowRatio = handle ? handle->devicePixelRatio() : pixelRatio();
    const QPointF inWindow = event->scenePosition() * windowRatio;
    const QPoint pixel(qRound(inWindow.x()), qRound(inWindow.y()));
    return QPointF(pixel) / pixelRatio();
}

// The cursor's whole device-independent pixel may be rounded another way
// than the press's exact position: a pixel apart still names the press.
QPointF SceneView::exactPointer(const QPoint& global) const
{
    if (!m_pressPosition)
        return QPointF(global);
    const QPointF apart = *m_pressPosition - QPointF(global);
    return std::abs(apart.x()) < 1.0 && std::abs(apart.y()) < 1.0 ? *m_pressPosition : QPointF(global);
}

// The exposed part is drawn from the first device pixel that holds any of
// it, so that the layer's pixels are the screen's: what a pixel shows does
// not depend on which part of the viewport was drawn. The window system
// clips the drawing to the exposed region as Qt maps it to device pixels.
void SceneView::paintOpaque(QPaintEvent* event)
{
    const QRect area = devicePixelsOf(QRectF(event->rect()));
    if (area.isEmpty())
        return;
    const QImage layer = drawDevicePixels(area);
    const qreal ratio = pixelRatio();
    {
        QPainter painter(viewport());
        painter.drawImage(QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio), layer,
                          QRectF(layer.rect()));
    }
    const QRegion exposed =
        QTransform::fromScale(ratio, ratio).map(event->region()) & devicePixelsOf(QRectF(viewport()->rect()));
    const QPoint inWindow = (QPointF(viewport()->mapTo(window(), QPoint(0, 0))) * ratio).toPoint();
    const QRegion drawn = Utilities::InputMaskUpdater::visibleRegion(layer, area.topLeft()) & exposed;
    Q_EMIT drawnOpaque(exposed.translated(inWindow), drawn.translated(inWindow));
}

qreal SceneView::pixelRatio() const
{
    return viewport()->devicePixelRatio();
}

QRect SceneView::devicePixelsOf(const QRectF& area) const
{
    const qreal ratio = pixelRatio();
    const QPoint topLeft(qFloor(area.left() * ratio + PIXEL_SLACK), qFloor(area.top() * ratio + PIXEL_SLACK));
    const QPoint end(qCeil(area.right() * ratio - PIXEL_SLACK), qCeil(area.bottom() * ratio - PIXEL_SLACK));
    return QRect(topLeft, end - QPoint(1, 1));
}

QPoint SceneView::devicePixelAt(const QPointF& point) const
{
    const qreal ratio = pixelRatio();
    return QPoint(qFloor(point.x() * ratio + PIXEL_SLACK), qFloor(point.y() * ratio + PIXEL_SLACK));
}

// The view draws from whole pixels of the viewport: those that hold the
// area, placed so that the area's first device pixel is the image's first.
QImage SceneView::drawDevicePixels(const QRect& area)
{
    const qreal ratio = pixelRatio();
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    if (area.isEmpty())
        return layer;
    const QRect source = QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio).toAlignedRect();
    if (m_opaqueOnly) {
        // Every part is drawn this way: the transformation moves the
        // viewport's device pixels by whole ones exactly, so that a pixel
        // half-way covered comes out the same from every part.
        layer.setDevicePixelRatio(1.0);
        QPainter painter(&layer);
        painter.setRenderHints(renderHints());
        painter.setWorldTransform(QTransform(ratio, 0, 0, ratio, -area.left(), -area.top()));
        render(&painter, QRectF(source), source, Qt::IgnoreAspectRatio);
        painter.end();
        makeOpaqueOrClear(layer);
        layer.setDevicePixelRatio(ratio);
        return layer;
    }
    // As the view draws on the screen's pixels.
    QPainter painter(&layer);
    painter.setRenderHints(renderHints());
    const QRectF spanned(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio);
    render(&painter, QRectF(QPointF(source.topLeft()) - spanned.topLeft(), QSizeF(source.size())), source,
           Qt::IgnoreAspectRatio);
    return layer;
}

bool SceneView::drawsPixel(QRgb pixel) const
{
    return qAlpha(pixel) >= (m_opaqueOnly ? OPAQUE_FROM : 1);
}

// The item is drawn as the view draws it, with its opacity and within the
// shapes that clip it, into an image of the one device pixel.
bool SceneView::itemDrawsPixel(QGraphicsItem* item, const QPoint& pixel)
{
    const qreal ratio = pixelRatio();
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(ratio);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.setRenderHints(renderHints());
        const QTransform toProbe =
            viewportTransform() * QTransform::fromTranslate(-pixel.x() / ratio, -pixel.y() / ratio);
        painter.setWorldTransform(toProbe);
        for (const QGraphicsItem* parent = item->parentItem(); parent; parent = parent->parentItem())
            if (parent->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                painter.setClipPath(parent->sceneTransform().map(parent->shape()), Qt::IntersectClip);
        painter.setWorldTransform(item->sceneTransform() * toProbe);
        if (item->flags() & QGraphicsItem::ItemClipsToShape)
            painter.setClipPath(item->shape(), Qt::IntersectClip);
        painter.setOpacity(item->effectiveOpacity());
        QStyleOptionGraphicsItem option;
        option.state = item->isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
        option.rect = item->boundingRect().toAlignedRect();
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, viewport());
    }
    return drawsPixel(probe.pixel(0, 0));
}

} // namespace Corvane::Sentrel
