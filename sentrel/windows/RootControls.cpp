#include "windows/RootControls.h"

#include <QGraphicsScene>

namespace Corvane::Sentrel {

using Gadgets::SvgControlObject;

RootControls::RootControls(QGraphicsScene* scene, SvgControlObject* mainControl)
    : m_scene(scene)
    , m_mainControl(mainControl)
{
}

void RootControls::add(SvgControlObject* control)
{
    if (!control || m_further.contains(control))
        return;
    m_further.append(control);
    if (control->scene() != m_scene)
        m_scene->addItem(control);
}

void RootControls::remove(SvgControlObject* control)
{
    m_further.removeAll(QPointer<SvgControlObject>(control));
    if (!control) {
        m_further.removeIf([](const QPointer<SvgControlObject>& entry) { return entry.isNull(); });
        return;
    }
    if (control->scene() == m_scene)
        m_scene->removeItem(control);
}

QRectF RootControls::paintedRect() const
{
    QRectF painted;
    for (const QPointer<SvgControlObject>& control : m_further) {
        if (control && control->isVisible())
            painted |= control->sceneBoundingRect() | control->mapRectToScene(control->childrenBoundingRect());
    }
    return painted;
}

} // namespace Corvane::Sentrel
