/*
 * Fills the carousel's segment buttons, their expand indicators and the labels from the icons held
 * in CarouselState. showOnSegments refreshes every segment at once, showOnSegmentsOf only the
 * segments that show one changed icon, and showInLabels and showInLabel touch only the labels.
 * showInLabels remembers the first index it showed and does nothing when asked for it again unless
 * forced.
 */
#include "navigation/NavigationSegmentContent.h"

#include "controls/SvgContentButton.h"
#include "models/NavigationIcon.h"
#include "navigation/CarouselState.h"
#include "navigation/NavigationCommandRings.h"
#include "navigation/NavigationIconCircle.h"
#include "navigation/NavigationLabels.h"

namespace Corvane::Gadgets {

using Models::NavigationIcon;

NavigationSegmentContent::NavigationSegmentContent(CarouselState& state, const NavigationCommandRings& rings)
    : m_state(state)
    , m_rings(rings)
{
}

void NavigationSegmentContent::showOnSegments()
{
    // All slider texts are hidden first; describeInLabel shows them again only for icons that
    // support a value.
    m_state.labels()->hideAllSlidersTexts();
    const int n = m_state.iconCount();
    for (int i = 0; i < m_state.segmentCount(); ++i) {
        SvgContentButton* segment = m_state.segments().at(i);
        // Segments beyond the icon count are disabled with their indicator hidden; their labels
        // are not touched.
        if (i >= n) {
            segment->setState(SvgButton::Disabled);
            m_state.expandIndicators().at(i)->hide();
            continue;
        }
        // A gap segment is disabled and loses the selection; a segment is re-enabled only when it
        // was disabled, so any other state it has is kept.
        if (m_state.showsGap(i)) {
            segment->setState(SvgButton::Disabled);
            if (i == m_state.selectedSegment())
                m_state.setSelectedSegment(-1);
        } else if (segment->state() == SvgButton::Disabled) {
            segment->setState(SvgButton::Normal);
        }
        // Gap segments still get their content shown.
        showOnSegment(i, m_state.iconOnSegment(i));
    }
}

void NavigationSegmentContent::showOnSegmentsOf(int iconIndex, const NavigationIcon& previous)
{
    const NavigationIcon& icon = m_state.icons().at(iconIndex);
    // Bounded by both counts, since either may be the smaller.
    for (int i = 0; i < m_state.segmentCount() && i < m_state.iconCount(); ++i) {
        if (m_state.showsGap(i) || m_state.iconIndexBySegment(i) != iconIndex)
            continue;
        SvgContentButton* button = m_state.segments().at(i);
        button->setIconRenderer(icon.renderer());
        // Texts are laid out again only when they change; setting the
        // label's text would also end an edit of it.
        if (icon.text() != previous.text())
            button->setText(icon.text());
        button->setIconElement(NavigationIcon::getElementIdForState(icon.state()));
        button->setIconOpacity(1.0, 1.0, 1.0);
        m_state.expandIndicators().at(i)->setVisible(showsExpandIndicator(i, icon));
        NavigationLabels* labels = m_state.labels();
        if (icon.tooltip() != previous.tooltip())
            labels->setText(i, icon.tooltip());
        labels->setSupportsExtendedMode(i, icon.supportsExtendedInfo());
        labels->setExtendedModeDropDownModel(i, icon.dropDownModel());
        labels->setSliderTextVisible(i, icon.supportsValue());
        if (icon.supportsValue())
            setSliderValue(i, icon);
    }
}

void NavigationSegmentContent::showOnSegment(int segment, const NavigationIcon& icon)
{
    SvgContentButton* button = m_state.segments().at(segment);
    button->setIconRenderer(icon.renderer());
    button->setText(icon.text());
    button->setIconElement(NavigationIcon::getElementIdForState(icon.state()));
    button->setIconOpacity(1.0, 1.0, 1.0);
    m_state.expandIndicators().at(segment)->setVisible(showsExpandIndicator(segment, icon));
    describeInLabel(segment, icon);
    if (icon.supportsValue())
        setSliderValue(segment, icon);
}

bool NavigationSegmentContent::showsExpandIndicator(int segment, const NavigationIcon& icon) const
{
    // Icons that will expand show the indicator on every segment except the one the command rings
    // report.
    return icon.willExpand() && segment != m_rings.segment();
}

void NavigationSegmentContent::showInLabels(int first, bool force)
{
    // The same first index is shown again only when forced.
    if (!force && first == m_labelsFirstIndex)
        return;
    m_labelsFirstIndex = first;
    const QList<NavigationIcon>& icons = m_state.icons();
    const int n = m_state.iconCount();
    const int segments = m_state.segmentCount();
    for (int i = 0; i < segments; ++i) {
        int k = first + i;
        // Wrapping happens only when the icons outnumber the segments: with 8 icons, 5 segments
        // and first = 6 the labels show 6, 7, 0, 1, 2; with 3 icons and 5 segments labels 3 and 4
        // are hidden.
        if (n > segments)
            k = NavigationIconCircle::wrap(k, n);
        if (k >= 0 && k < n)
            showInLabel(i, icons.at(k));
        else
            m_state.labels()->setVisibleAt(i, false);
    }
}

// The label learns what it shows before it shows: a value text that it
// does not show is then never laid out.
void NavigationSegmentContent::showInLabel(int segment, const NavigationIcon& icon)
{
    describeInLabel(segment, icon);
    // The slider bounds and value are set whether or not the icon supports a value.
    setSliderValue(segment, icon);
    // An empty icon leaves its label hidden.
    m_state.labels()->setVisibleAt(segment, !icon.isEmpty());
}

void NavigationSegmentContent::describeInLabel(int segment, const NavigationIcon& icon)
{
    NavigationLabels* labels = m_state.labels();
    labels->setText(segment, icon.tooltip());
    labels->setSupportsExtendedMode(segment, icon.supportsExtendedInfo());
    labels->setExtendedModeDropDownModel(segment, icon.dropDownModel());
    labels->setSliderTextVisible(segment, icon.supportsValue());
}

void NavigationSegmentContent::setSliderValue(int segment, const NavigationIcon& icon)
{
    NavigationLabels* labels = m_state.labels();
    labels->setSliderValueBounds(segment, icon.minValue(), icon.maxValue(), icon.valueStep());
    labels->setSliderInvalidValueSteps(segment, icon.invalidValueSteps());
    labels->setSliderValue(segment, icon.value());
    labels->setSliderValueFormat(segment, icon.valueFormat());
    labels->setSliderValuePrecision(segment, icon.valuePrecision());
}

} // namespace Corvane::Gadgets
