#pragma once

#include "controls/SvgControlObject.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QRectF>

class QGraphicsScene;

namespace Corvane::Sentrel {

class SceneView;

// The controls at the root of a scene window's scene that take its gestures:
// the main control, and further ones beside it, such as a favourite's data
// window. A gesture goes to the main control, whatever it answers, then to
// the further ones in the order they came until one accepts it. Deleted
// ones drop out on the way. Where a further control is drawn over the main
// control, the gestures made there are that control's alone (coveringAt).
class RootControls
{
public:
    RootControls(QGraphicsScene* scene, Gadgets::SvgControlObject* mainControl);

    // Adds a further control (once), which joins the scene.
    void add(Gadgets::SvgControlObject* control);
    // Removes a further control from the list and the scene; null drops the
    // deleted ones.
    void remove(Gadgets::SvgControlObject* control);
    // The further controls.
    int count() const { return int(m_further.size()); }

    template<typename Handler>
    void deliver(QEvent* event, Handler handle);

    // What the shown further controls paint, their items included, in
    // scene coordinates.
    QRectF paintedRect() const;
    // The further controls and those given, that may be drawn over the
    // main control.
    QList<Gadgets::SvgControlObject*> covering(const QList<Gadgets::SvgControlObject*>& others = {}) const;
    // The control drawn on top in the device pixel of the scene's view that
    // holds the scene point, of the further controls and those given (drawn
    // over the main control as well); null where none is drawn there, or
    // the main control is drawn above it. What an item draws in a pixel is
    // decided by drawing it as the view does (SceneView::itemDrawsPixel).
    Gadgets::SvgControlObject* coveringAt(const QPointF& scenePos,
                                          const QList<Gadgets::SvgControlObject*>& others = {}) const;

private:
    static bool drawsAnything(const QGraphicsItem* item);
    static bool holds(const QGraphicsItem* control, const QGraphicsItem* item);
    SceneView* sceneView() const;

    QGraphicsScene* m_scene;
    Gadgets::SvgControlObject* m_mainControl;
    QList<QPointer<Gadgets::SvgControlObject>> m_further;
};

template<typename Handler>
void RootControls::deliver(QEvent* event, Handler handle)
{
    if (m_mainControl)
        handle(m_mainControl);
    for (auto it = m_further.begin(); it != m_further.end();) {
        if (it->isNull()) {
            it = m_further.erase(it);
            continue;
        }
        event->setAccepted(false);
        handle(it->data());
        if (event->isAccepted())
            return;
        ++it;
    }
}

} // namespace Corvane::Sentrel
