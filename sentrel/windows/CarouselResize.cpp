/*
 * Applies a resize gesture's factors to the carousel's delegate scale, each one relative to the
 * scale read at the gesture's first request, and stores the result for the page type.
 */
#include "windows/CarouselResize.h"

#include "settings/Settings.h"
#include "windows/CarouselController.h"

#include "controls/SvgControlObject.h"
#include "devices/GuiProperties.h"

namespace Corvane::Sentrel {

CarouselResize::CarouselResize(Controllers::CarouselController* carousel)
    : m_carousel(carousel)
{
}

void CarouselResize::request(qreal factor, Devices::ConfigPage::PageType pageType)
{
    if (!m_carousel)
        return;
    if (!m_inProgress) {
        m_inProgress = true;
        // Example: with a base of 0.8, requests of 1.5 and then 1.25 give 1.2 and then 1.0, not
        // 1.5 as chaining would.
        m_baseFactor = m_carousel->carouselDelegateScaleFactor();
    }
    const double scaled = factor * m_baseFactor;
    m_carousel->setCarouselDelegateScaleFactor(scaled);
    Settings::guiProperties().setCarouselScale(pageType, scaled);
}

void CarouselResize::finish()
{
    if (!m_inProgress)
        return;
    m_inProgress = false;
    if (m_carousel)
        for (Gadgets::SvgControlObject* control : m_carousel->carouselControls())
            control->scaleHasFinishedChanging();
}

} // namespace Corvane::Sentrel
