/*
 * Renders a scene window's gadget into an image of window device pixels, for the window's shape
 * and transparency tests. paintedRect joins the wrapper, its children and the root controls in
 * scene space, then maps them to window device pixels. draw asks the view for exactly those pixels
 * and, when the ground is drawn, lays them over it. isTransparentAt redraws and reads one pixel's
 * alpha.
 */
#include "windows/GadgetPicture.h"

#include "windows/RootControls.h"
#include "windows/SceneView.h"
#include "windows/SolidBackground.h"

#include "hosting/BaseQMLWrapper.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QtMath>

namespace Corvane::Sentrel {

GadgetPicture::GadgetPicture(QWidget* window, SceneView* view, const Gadgets::Utilities::BaseQMLWrapper* wrapper,
                             const RootControls& rootControls, const SolidBackground& ground)
    : m_window(window)
    , m_view(view)
    , m_wrapper(wrapper)
    , m_rootControls(rootControls)
    , m_ground(ground)
{
}

// The viewport's first pixel among the window's device pixels.
QPoint GadgetPicture::viewportOffset() const
{
    return m_view->devicePixelAt(QPointF(m_view->viewport()->mapTo(m_window, QPoint(0, 0))));
}

QRect GadgetPicture::paintedRect() const
{
    const QRectF painted = m_wrapper->mapRectToScene(m_wrapper->boundingRect() | m_wrapper->childrenBoundingRect())
                           | m_rootControls.paintedRect();
    // Every device pixel the items touch, partly covered ones at the edges
    // too, mapped without rounding on the way: rounding the corners apart
    // cut the last column.
    const QRect inViewport = m_view->devicePixelsOf(m_view->viewportTransform().mapRect(painted));
    const QRect window = m_view->devicePixelsOf(QRectF(m_window->rect()));
    // Moved from viewport to window device pixels and clipped to the window, so only the part
    // lying on the window counts.
    return inViewport.translated(viewportOffset()).intersected(window);
}

QImage GadgetPicture::draw(QPoint* offset, bool withGround)
{
    const QRect gadget = paintedRect();
    if (offset)
        *offset = gadget.topLeft();
    if (gadget.isEmpty())
        return QImage();
    // isDrawing is true only while the view draws this picture; the rollback restores it as draw
    // returns.
    const QScopedValueRollback drawing(m_drawing, true);
    QImage scene = m_view->drawDevicePixels(gadget.translated(-viewportOffset()));
    if (!withGround || !m_ground.isDrawn())
        return scene;
    QImage picture(scene.size(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scene.devicePixelRatio());
    picture.fill(0);
    QPainter painter(&picture);
    // Picture coordinates are logical once the ratio is set: a top-left of (40, 20) device pixels
    // at ratio 2 moves the ground by (-20, -10).
    painter.translate(-QPointF(gadget.topLeft()) / scene.devicePixelRatio());
    m_ground.paint(painter);
    painter.resetTransform();
    painter.drawImage(QPointF(0, 0), scene);
    painter.end();
    return picture;
}

bool GadgetPicture::isTransparentAt(const QPoint& point, bool withGround)
{
    QPoint offset;
    const QImage image = draw(&offset, withGround);
    // The half pixel maps the centre of the point's pixel; points outside the picture count as
    // transparent.
    const QPoint local = m_view->devicePixelAt(QPointF(point) + QPointF(0.5, 0.5)) - offset;
    if (local.x() < 0 || local.y() < 0 || local.x() >= image.width() || local.y() >= image.height())
        return true;
    return qAlpha(image.pixel(local)) == 0;
}

} // namespace Corvane::Sentrel
