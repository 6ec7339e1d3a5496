#pragma once

#include "animation/OpacityAnimation.h"
#include "models/NavigationIcon.h"

#include <QEasingCurve>
#include <QList>
#include <QPropertyAnimation>

namespace Corvane::Gadgets {

class CarouselState;
class NavigationControl;
class NavigationSegmentContent;
class NavigationSelection;

// The carousel's fades: the segment icons fading out and the next list
// fading in in their place, the labels shown and hidden, and the floating
// buttons appearing while the pointer is over the gadget. Each animates a
// property of the carousel, whose setters tell the new opacities back.
class NavigationFades
{
public:
    NavigationFades(NavigationControl& carousel, CarouselState& state, NavigationSegmentContent& content,
                    NavigationSelection& selection);

    // Restarts the animation from `from` to `to`.
    static void run(QPropertyAnimation& animation, qreal from, qreal to, int duration, QEasingCurve::Type type);

    // The shown list fades out; `icons` fades in after it.
    void exchangeIcons(const QList<Models::NavigationIcon>& icons);
    // A list set at once is newer than the one waiting for the fade-out,
    // which must not replace it when the fade ends.
    void cancelFadeOut();
    // Keeps the icon up to date if it waits in the list that fades in.
    void updateWaitingIcon(const Models::NavigationIcon& icon);
    int waitingIndexOf(int iconId) const;
    // Called with every new opacity of the segment icons.
    void segmentIconsFaded(qreal opacity);
    qreal segmentIconsOpacity() const { return m_segmentIconsOpacity; }
    // Called with every new opacity of the labels.
    void labelsFaded(qreal opacity) { m_labelsOpacity = opacity; }
    qreal labelsOpacity() const { return m_labelsOpacity; }
    void fadeLabels(qreal target, int duration);
    void fadeFloatingIcons(bool show);

private:
    void fadeSegmentIcons(qreal target);
    void showWaitingIcons();

    NavigationControl& m_carousel;
    CarouselState& m_state;
    NavigationSegmentContent& m_content;
    NavigationSelection& m_selection;
    Utilities::OpacityAnimation m_floatingIconsAnimation;
    QPropertyAnimation m_segmentIconsAnimation;
    QPropertyAnimation m_labelsAnimation;
    QList<Models::NavigationIcon> m_waitingIcons;
    qreal m_segmentIconsOpacity = 1.0;
    qreal m_labelsOpacity = 1.0;
};

} // namespace Corvane::Gadgets
