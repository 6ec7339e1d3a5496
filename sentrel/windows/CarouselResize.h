#pragma once

#include "devices/ConfigPage.h"

#include <QtGlobal>

namespace Corvane::Sentrel {

namespace Controllers {
class CarouselController;
} // namespace Controllers

// The user's resize of the carousel's data windows in one gesture: each
// request scales from the delegate scale at the gesture's start, not from
// the last one, and is kept for the page's type in the user settings; the
// gesture's end tells the controls that their scale settled.
class CarouselResize
{
public:
    explicit CarouselResize(Controllers::CarouselController* carousel);

    void request(qreal factor, Devices::ConfigPage::PageType pageType);
    // The press that made the gesture was released.
    void finish();

private:
    Controllers::CarouselController* m_carousel;
    bool m_inProgress = false;
    double m_baseFactor = 1.0;
};

} // namespace Corvane::Sentrel
