#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

namespace Corvane::Gadgets::Utilities {
class BaseQMLWrapper;
}

namespace Corvane::Sentrel {

class RootControls;
class SceneView;

// Draws what a scene window's gadget paints into an image, the window's
// shape being worked out from it: the gadget's own rectangle, every item it
// holds, such as the carousel's labels hanging below and beside it, and the
// shown root controls beside it, such as a favourite's data window.
class GadgetPicture
{
public:
    GadgetPicture(QWidget* window, SceneView* view, const Gadgets::Utilities::BaseQMLWrapper* wrapper,
                  const RootControls& rootControls);

    // The part of the window the gadget paints, in window coordinates.
    QRect paintedRect() const;
    // The gadget's part of the window, with the window's ground or without;
    // offset receives where it lies in the window.
    QImage draw(QPoint* offset, bool withGround);
    // Whether the window draws nothing at point (window coordinates).
    bool isTransparentAt(const QPoint& point, bool withGround);
    // While the window draws into a picture: that is no frame of the screen.
    bool isDrawing() const { return m_drawing; }

private:
    QWidget* m_window;
    SceneView* m_view;
    const Gadgets::Utilities::BaseQMLWrapper* m_wrapper;
    const RootControls& m_rootControls;
    bool m_drawing = false;
};

} // namespace Corvane::Sentrel
