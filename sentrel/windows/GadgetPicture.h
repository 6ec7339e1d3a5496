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
class SolidBackground;

// Draws what a scene window's gadget paints into an image, the window's
// shape being worked out from it: the gadget's own rectangle, every item it
// holds, such as the carousel's labels hanging below and beside it, and the
// shown root controls beside it, such as a favourite's data window. The
// picture holds the screen's device pixels, drawn as the view draws them
// (SceneView::drawDevicePixels), so that the shape holds exactly the pixels
// on screen.
class GadgetPicture
{
public:
    GadgetPicture(QWidget* window, SceneView* view, const Gadgets::Utilities::BaseQMLWrapper* wrapper,
                  const RootControls& rootControls, const SolidBackground& ground);

    // The device pixels of the window that the gadget paints, in the
    // window's device pixels.
    QRect paintedRect() const;
    // The gadget's part of the window, with the window's ground or without;
    // offset receives where its first pixel lies among the window's device
    // pixels.
    QImage draw(QPoint* offset, bool withGround);
    // Whether the window draws nothing at point (window coordinates).
    bool isTransparentAt(const QPoint& point, bool withGround);
    // While the window draws into a picture: that is no frame of the screen.
    bool isDrawing() const { return m_drawing; }

private:
    QPoint viewportOffset() const;

    QWidget* m_window;
    SceneView* m_view;
    const Gadgets::Utilities::BaseQMLWrapper* m_wrapper;
    const RootControls& m_rootControls;
    const SolidBackground& m_ground;
    bool m_drawing = false;
};

} // namespace Corvane::Sentrel
