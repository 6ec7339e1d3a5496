/*
 * Drives the carousel of a navigation window through the window's navigation QML wrapper. It
 * builds one model item per control, hands the items to the main scene, and shows or hides the
 * carousel. In full-screen mode it also animates the window's scale and wrapper position together,
 * and the delegate scale too while the carousel appears. Nearly every accessor forwards to the
 * wrapper and falls back to a fixed value when there is none. The scale and position animations
 * drive the window's properties but run inside the controller's groups, which is why the
 * destructor hands them back.
 */
#include "windows/CarouselController.h"

#include "scenes/MainScene.h"
#include "windows/NavigationWindow.h"

#include "carousel/CarouselModelItem.h"
#include "carousel/CarouselView.h"
#include "controls/SvgControlObject.h"
#include "hosting/NavigationQMLWrapper.h"
#include "navigation/NavigationControl.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace Corvane::Sentrel::Controllers {

using Gadgets::SvgControlObject;
using Gadgets::Utilities::CarouselModelItem;
using Gadgets::Utilities::NavigationQMLWrapper;

// m_wrapper stays null when there is no window or its wrapper is not a NavigationQMLWrapper; every
// method that reaches the wrapper checks it first.
CarouselController::CarouselController(NavigationWindow* window)
    : m_wrapper(qobject_cast<NavigationQMLWrapper*>(window ? window->wrapper() : nullptr))
    , m_window(window)
    , m_scaleAnimation(new QPropertyAnimation(window, "scalePercent", window))
    , m_positionAnimation(new QPropertyAnimation(window, "wrapperPos", window))
    , m_outerGroup(new QParallelAnimationGroup(this))
    , m_innerGroup(new QParallelAnimationGroup(this))
    , m_delegateAnimation(new QPropertyAnimation(this, "carouselDelegateScaleFactor", this))
{
    // One shared duration makes the grouped animations end together.
    for (QPropertyAnimation* animation : {m_scaleAnimation, m_positionAnimation, m_delegateAnimation})
        animation->setDuration(ANIMATION_DURATION_MS);
    // Adding an animation to a group reparents it to the group, so from here the window's two
    // animations are owned through the controller's inner group.
    m_innerGroup->addAnimation(m_scaleAnimation);
    m_innerGroup->addAnimation(m_positionAnimation);
    // Only the outer group is ever started or stopped; its finish alone reports
    // carouselAnimationFinished.
    m_outerGroup->addAnimation(m_innerGroup);
    connect(m_outerGroup, &QAbstractAnimation::finished, this, &CarouselController::carouselAnimationFinished);
    if (m_wrapper) {
        connect(m_wrapper, &NavigationQMLWrapper::currentIndexChanged, this, &CarouselController::carouselIndexChanged);
        connect(m_wrapper, &NavigationQMLWrapper::carouselMovementEnded, this,
                &CarouselController::carouselMovementEnded);
    }
}

CarouselController::~CarouselController()
{
    // The window's animations outlive the controller; they must not run
    // into it.
    m_outerGroup->stop();
    // Removing them first keeps the groups, which are the controller's children, from deleting
    // them along with the controller.
    m_innerGroup->removeAnimation(m_scaleAnimation);
    m_innerGroup->removeAnimation(m_positionAnimation);
    if (m_window) {
        m_scaleAnimation->setParent(m_window);
        m_positionAnimation->setParent(m_window);
    } else {
        // Taken out of the group, they belong to no one else.
        delete m_scaleAnimation;
        delete m_positionAnimation;
    }
    // The scene drops its model before the items are deleted, so it never holds deleted items.
    if (m_window && m_window->mainScene())
        m_window->mainScene()->setCarouselModel({});
    qDeleteAll(m_items);
}

void CarouselController::setCarouselCurrentIndex(int index)
{
    if (m_wrapper)
        m_wrapper->setCurrentIndex(index);
}

// Without a wrapper, the index reads as 0 and the carousel as neither moving nor visible.
int CarouselController::currentIndex() const
{
    return m_wrapper ? m_wrapper->currentIndex() : 0;
}

bool CarouselController::moving() const
{
    return m_wrapper && m_wrapper->moving();
}

int CarouselController::highlightMoveDuration() const
{
    return m_wrapper ? m_wrapper->highlightMoveDuration() : 0;
}

bool CarouselController::isCarouselVisible() const
{
    return m_wrapper && m_wrapper->isCarouselVisible();
}

void CarouselController::setCarouselYRotationAngle(qreal angle)
{
    if (m_wrapper)
        m_wrapper->setYRotationAngle(angle);
}

qreal CarouselController::delegateDefaultScaleFactor() const
{
    return m_wrapper ? m_wrapper->delegateDefaultScaleFactor() : 1.0;
}

qreal CarouselController::delegateFullScreenScaleFactor() const
{
    return m_wrapper ? m_wrapper->delegateFullScreenScaleFactor() : 1.0;
}

qreal CarouselController::delegateRatio() const
{
    // For example, a full-screen factor of 1.5 over a default of 0.75 gives 2.0; without a wrapper
    // both are 1.0, giving 1.0.
    return delegateFullScreenScaleFactor() / delegateDefaultScaleFactor();
}

int CarouselController::delegateWidth() const
{
    return m_wrapper ? m_wrapper->delegateWidth() : 0;
}

int CarouselController::delegateHeight() const
{
    return m_wrapper ? m_wrapper->delegateHeight() : 0;
}

int CarouselController::gadgetOffset() const
{
    return m_wrapper ? m_wrapper->gadgetMargin() : 0;
}

int CarouselController::gadgetRadius() const
{
    return m_wrapper ? int(m_wrapper->gadgetRadius()) : 0;
}

qreal CarouselController::carouselDelegateScaleFactor() const
{
    // Unlike the other scale factors, this one reads as 0.0 when there is no wrapper.
    return m_wrapper ? m_wrapper->carouselDelegateScaleFactor() : 0.0;
}

void CarouselController::setCarouselDelegateScaleFactor(qreal factor)
{
    if (m_wrapper)
        m_wrapper->setCarouselDelegateScaleFactor(factor);
}

qreal CarouselController::carouselScale() const
{
    return m_wrapper ? m_wrapper->carouselScale() : 1.0;
}

void CarouselController::setCarouselScale(qreal scale)
{
    if (m_wrapper)
        m_wrapper->setCarouselScale(scale);
}

void CarouselController::handleKeyPress(QKeyEvent* event)
{
    if (m_wrapper)
        m_wrapper->handleKeyPressEvent(event);
}

void CarouselController::handleMouseWheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (m_wrapper)
        m_wrapper->handleMouseWheelEvent(event);
}

SvgControlObject* CarouselController::currentControl() const
{
    const int index = currentIndex();
    // Null while the carousel is hidden or the index falls outside the controls, e.g. index 3 with
    // three controls.
    if (!isCarouselVisible() || index < 0 || index >= m_controls.size())
        return nullptr;
    return m_controls.at(index);
}

void CarouselController::setControls(const QList<SvgControlObject*>& controls)
{
    // The old items are kept until the scene has taken the new model, then deleted.
    const QList<CarouselModelItem*> replaced = m_items;
    m_controls = controls;
    m_items.clear();
    // One item per control, in the same order; an empty list leaves the scene with an empty model.
    for (SvgControlObject* control : controls)
        m_items.append(new CarouselModelItem(control));
    if (m_window && m_window->mainScene())
        m_window->mainScene()->setCarouselModel(m_items);
    // The view has let the replaced items' controls go; the items are ours.
    qDeleteAll(replaced);
}

void CarouselController::clearControls()
{
    setControls({});
}

void CarouselController::clearCarousel()
{
    if (m_wrapper)
        m_wrapper->setIsCarouselVisible(false);
    clearControls();
}

bool CarouselController::inFullScreenMode() const
{
    return m_window && m_window->isInFullScreenMode();
}

void CarouselController::showCarousel(const QList<SvgControlObject*>& controls, qreal delegateScaleFactor)
{
    setControls(controls);
    if (m_wrapper && m_window) {
        // The gadget radius is half the width of the navigation control's background element.
        if (Gadgets::NavigationControl* navigation = m_window->navigationControl())
            m_wrapper->setGadgetRadius(
                navigation->boundsOnElement(Gadgets::NavigationControl::BACKGROUND_ID).width() / 2.0);
        // In full screen, the window's scale and position start animating toward the carousel
        // layout before the new delegate factor is set.
        if (inFullScreenMode())
            applyAnimations(true);
        setCarouselDelegateScaleFactor(delegateScaleFactor);
        const QRect rect = m_window->customRect();
        // The centre uses integer halves of the inclusive edges, e.g. left 10 and right 109 give
        // 59.
        m_wrapper->onPositionChanged(QPointF((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));
        m_wrapper->setIsCarouselVisible(true);
    }
    // The carousel's controls take the main control's custom scale, so they match its size.
    if (m_window && m_window->mainControl())
        for (SvgControlObject* control : controls)
            control->setCustomScale(m_window->mainControl()->customScale());
}

void CarouselController::hideCarousel()
{
    // Hiding a carousel that is already hidden does nothing, so no animation back is started.
    if (!isCarouselVisible())
        return;
    // The delegate factor returns to its default before the carousel is cleared.
    setCarouselDelegateScaleFactor(delegateDefaultScaleFactor());
    clearCarousel();
    if (inFullScreenMode())
        applyAnimations(false);
}

void CarouselController::applyAnimations(bool withCarousel)
{
    if (!m_window || !m_wrapper)
        return;
    const double minimum = m_window->minScale();
    const double maximum = m_window->maxScale();
    // Stopping first lets the start values below be read from wherever a running animation left
    // the window.
    m_outerGroup->stop();
    m_scaleAnimation->setStartValue(m_window->scalePercent());
    // The full-screen scale is mapped into a percentage of the min..max range: with min 0.5, max
    // 1.5 and full-screen scale 1.0, the end value is 50.
    m_scaleAnimation->setEndValue(
        int((m_window->getFullScreenScale(withCarousel) - minimum) / (maximum - minimum) * 100.0));
    m_positionAnimation->setStartValue(m_window->wrapperPos());
    m_positionAnimation->setEndValue(m_window->getFullScreenOffset(withCarousel));
    // The delegate animation joins the inner group, at index 1, only while the carousel appears.
    const bool inserted = m_innerGroup->indexOfAnimation(m_delegateAnimation) >= 0;
    if (withCarousel) {
        m_delegateAnimation->setStartValue(carouselDelegateScaleFactor());
        m_delegateAnimation->setEndValue(delegateFullScreenScaleFactor());
        if (!inserted)
            m_innerGroup->insertAnimation(1, m_delegateAnimation);
    } else if (inserted) {
        m_innerGroup->removeAnimation(m_delegateAnimation);
        // Removing it from the group leaves it without a parent, so the controller takes it back
        // and deletes it with itself.
        m_delegateAnimation->setParent(this);
    }
    m_outerGroup->start();
}

} // namespace Corvane::Sentrel::Controllers
