#include "windows/FullScreenLayout.h"

#include "windows/CarouselController.h"

#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"

#include <algorithm>
#include <cstdlib>

namespace Corvane::Sentrel {

using Gadgets::NavigationLabels;

FullScreenLayout::FullScreenLayout(const Gadgets::NavigationContainer* container,
                                   const Controllers::CarouselController* carousel)
    : m_container(container)
    , m_carousel(carousel)
{
}

const Gadgets::NavigationControl* FullScreenLayout::navigationControl() const
{
    return m_container ? m_container->navigationControl() : nullptr;
}

// With the carousel, the room for its delegates at their full-screen scale
// beside the ring, from the second slider's place on.
QRectF FullScreenLayout::boundingRect(bool withCarousel) const
{
    if (!m_container)
        return QRectF();
    const QRectF r = m_container->mapRectToParent(m_container->boundingRect());
    const Gadgets::NavigationControl* navigation = navigationControl();
    if (!withCarousel || !m_carousel || !navigation || !navigation->labels())
        return r.united(extentAroundTheRing());
    const QRectF b = navigation->labels()->boundsOnElement(NavigationLabels::SLIDER_PLACEHOLDER.arg(2));
    const double carouselWidth = m_carousel->delegateFullScreenScaleFactor() * m_carousel->delegateWidth()
                                 + m_carousel->gadgetRadius() + m_carousel->gadgetOffset() + r.width() / 2 - b.x()
                                 + 15;
    return QRectF(r.x() + b.x(), r.y(), std::max(r.width(), carouselWidth), r.height()).united(extentAroundTheRing());
}

// What the gadget can show around its ring, in the coordinates of the
// navigation container's parent: the name plates and sliders in every
// layout, and the command rings, so that opening any ring keeps all of it
// on screen. Empty without a carousel.
QRectF FullScreenLayout::extentAroundTheRing() const
{
    const Gadgets::NavigationControl* navigation = navigationControl();
    const NavigationLabels* labels = navigation ? navigation->labels() : nullptr;
    if (!labels)
        return QRectF();
    const QGraphicsItem* into = m_container->parentItem();
    const auto extentOf = [into](const QGraphicsItem* item, const QRectF& rect) {
        return into ? item->mapRectToItem(into, rect) : item->mapRectToScene(rect);
    };
    QRectF extent = extentOf(navigation, navigation->commandControl1Bounds())
                    | extentOf(navigation, navigation->commandControl2Bounds());
    for (auto state : {NavigationLabels::Collapsed, NavigationLabels::Expanded, NavigationLabels::Expanded2})
        extent |= extentOf(labels, labels->reachInState(state));
    return extent;
}

double FullScreenLayout::scale(bool withCarousel, const QRect& screen) const
{
    const QRectF rect = boundingRect(withCarousel);
    if (rect.width() <= 0 || rect.height() <= 0)
        return 1.0;
    return std::min(screen.width() / rect.width(), screen.height() / rect.height());
}

QPointF FullScreenLayout::offset(bool withCarousel, const QRect& screen, const QSize& window) const
{
    const double s = scale(withCarousel, screen);
    const QRectF r = boundingRect(withCarousel);
    const int x = std::abs(int(window.width() - r.width() * s)) / 2;
    const int y = std::abs(int(window.height() - r.height() * s)) / 2;
    return QPointF(x - s * r.x() - 1.0, y - s * r.y());
}

} // namespace Corvane::Sentrel
