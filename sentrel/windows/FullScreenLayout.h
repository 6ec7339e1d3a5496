#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace Corvane::Gadgets {
class NavigationContainer;
class NavigationControl;
} // namespace Corvane::Gadgets

namespace Corvane::Sentrel {

namespace Controllers {
class CarouselController;
} // namespace Controllers

// Works out how the gadget fills a screen in full-screen mode: the
// rectangle it shows there (with the carousel or without), the scale that
// fits that rectangle to the screen and the offset that centres it in the
// window.
class FullScreenLayout
{
public:
    FullScreenLayout(const Gadgets::NavigationContainer* container,
                     const Controllers::CarouselController* carousel);

    // The gadget's rectangle, with the name plates, sliders and command
    // rings that hang around the ring, and the carousel's room when asked.
    QRectF boundingRect(bool withCarousel) const;
    // The scale at which that rectangle fits the screen.
    double scale(bool withCarousel, const QRect& screen) const;
    // The root item's place that centres the rectangle at that scale in a
    // window of the given size.
    QPointF offset(bool withCarousel, const QRect& screen, const QSize& window) const;

private:
    QRectF extentAroundTheRing() const;
    const Gadgets::NavigationControl* navigationControl() const;

    const Gadgets::NavigationContainer* m_container;
    const Controllers::CarouselController* m_carousel;
};

} // namespace Corvane::Sentrel
