#include "windows/GadgetPicture.h"

#include "windows/RootControls.h"
#include "windows/SceneView.h"

#include "hosting/BaseQMLWrapper.h"

#include <QScopedValueRollback>

namespace Corvane::Sentrel {

GadgetPicture::GadgetPicture(QWidget* window, SceneView* view, const Gadgets::Utilities::BaseQMLWrapper* wrapper,
                             const RootControls& rootControls)
    : m_window(window)
    , m_view(view)
    , m_wrapper(wrapper)
    , m_rootControls(rootControls)
{
}

QRect GadgetPicture::paintedRect() const
{
    const QRectF painted = m_wrapper->mapRectToScene(m_wrapper->boundingRect() | m_wrapper->childrenBoundingRect())
                           | m_rootControls.paintedRect();
    // Every pixel the items touch, partly covered ones at the edges too,
    // mapped without rounding on the way: rounding the corners apart cut
    // the last column.
    const QRectF inViewport = m_view->viewportTransform().mapRect(painted);
    const QPoint viewport = m_view->viewport()->mapTo(m_window, QPoint(0, 0));
    return inViewport.toAlignedRect().translated(viewport).intersected(m_window->rect());
}

QImage GadgetPicture::draw(QPoint* offset, bool withGround)
{
    const QRect gadget = paintedRect();
    if (offset)
        *offset = gadget.topLeft();
    if (gadget.isEmpty())
        return QImage();
    QImage image(gadget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    const auto flags = withGround ? QWidget::RenderFlags(QWidget::DrawWindowBackground | QWidget::DrawChildren
                                                         | QWidget::IgnoreMask)
                                  : QWidget::RenderFlags(QWidget::DrawChildren | QWidget::IgnoreMask);
    const QScopedValueRollback drawing(m_drawing, true);
    m_window->render(&image, QPoint(), QRegion(gadget), flags);
    return image;
}

bool GadgetPicture::isTransparentAt(const QPoint& point, bool withGround)
{
    QPoint offset;
    const QImage image = draw(&offset, withGround);
    const QPoint local = point - offset;
    if (local.x() < 0 || local.y() < 0 || local.x() >= image.width() || local.y() >= image.height())
        return true;
    return qAlpha(image.pixel(local)) == 0;
}

} // namespace Corvane::Sentrel
