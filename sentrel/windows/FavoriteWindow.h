#pragma once

#include "windows/BaseSceneWindow.h"

class QScreen;

namespace Corvane::Gadgets {
class FavoriteControl;
}

namespace Corvane::Sentrel {

// A small floating window showing one device, or one sub-device such as a
// command of a climate device, outside the carousel. It hosts a favourite
// control whose centre button moves the window and whose resize button
// scales it; the page controllers create, fill, place and close it.
class FavoriteWindow : public BaseSceneWindow
{
    Q_OBJECT

public:
    // subDeviceId: 0 or less for the whole device.
    FavoriteWindow(int deviceId, int subDeviceId, QWidget* parent = nullptr,
                   std::unique_ptr<Gadgets::Gestures::CursorPositionProvider> cursor = {});
    ~FavoriteWindow() override;

    Gadgets::FavoriteControl* favoriteControl() const { return m_favoriteControl; }
    int deviceId() const { return m_deviceId; }
    int subDeviceId() const { return m_subDeviceId; }

    QPointF hotSpot() const override;
    // Moves the favourite with its label inside the available area of the
    // screen holding its hot spot (a hot spot on no screen is brought onto
    // one first), as the gadget keeps: when dropped, when placed at start,
    // and when a screen changes or goes. The room its ring takes once open
    // is kept inside too, so that the ring never opens cut by the screen's
    // edge.
    void keepInsideAvailableArea();
    // What the favourite takes on the desktop: what it shows now, and what
    // its first ring takes once open (the ring, and the label and corner
    // buttons where the open ring puts them).
    QRect extentOnDesktop() const;

public Q_SLOTS:
    // Follows a changed theme's size of the gadget, keeping the scale percent.
    void themeChanged() override;
    // A drag on the centre button moves the window; one on the resize button
    // scales it. Other elements are ignored.
    void onElementDrag(Corvane::Gadgets::SvgElement* element, QGraphicsSceneMouseEvent* event) override;
    // The button goes up: a favourite dragged (slowly, or flung) is dropped
    // inside the available area.
    void handleRelease(void* pressConsumer) override;

protected:
    // The scale range keeps the centre button between the favourite size
    // limits on screen.
    void updateScaleRange() override;

private:
    QSize rendererDefaultSize() const;
    // The open ring's area in the favourite's scene.
    QRectF openRingSceneBounds() const;
    void watchScreen(QScreen* screen);

    Gadgets::FavoriteControl* m_favoriteControl = nullptr;
    int m_deviceId = 0;
    int m_subDeviceId = 0;
};

} // namespace Corvane::Sentrel
