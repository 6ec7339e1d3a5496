/*
 * Maps key presses and releases on the carousel to actions on the navigation control and its open
 * command ring. press picks the step by key: turn, moveSlider, enter or escape. release finishes
 * what a press began, releasing the ring's pressed button or applying the slider's value. Both do
 * nothing for a null navigation, and every step goes through activeCommandControl, so the inner
 * ring, when open, takes the keys before the outer one.
 */
#include "pagekit/NavigationKeys.h"

#include "commandcontrol/CommandControl.h"
#include "dropdown/SvgDropDown.h"
#include "label/Label.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"

#include <QKeyEvent>

namespace Corvane::Sentrel::Controllers {

using Gadgets::CommandControl;
using Gadgets::NavigationControl;

Gadgets::CommandControl* NavigationKeys::activeCommandControl(const NavigationControl* navigation)
{
    if (!navigation)
        return nullptr;
    // commandControl2 is checked first, so with both rings open the inner one takes the keys; with
    // neither open, null sends the keys to the carousel itself.
    return navigation->commandControl2() ? navigation->commandControl2() : navigation->commandControl1();
}

void NavigationKeys::press(NavigationControl* navigation, const QKeyEvent* event)
{
    if (!navigation)
        return;
    const int key = event->key();
    // Left passes previous as true and Right as false; Down passes down as true. Any key not
    // listed here does nothing.
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        turn(navigation, key == Qt::Key_Left);
    else if (key == Qt::Key_Down || key == Qt::Key_Up)
        moveSlider(navigation, key == Qt::Key_Down);
    else if (isReturnOrEnter(key))
        enter(navigation, event);
    else if (key == Qt::Key_Escape)
        escape(navigation);
}

void NavigationKeys::release(NavigationControl* navigation, const QKeyEvent* event)
{
    // Qt marks the releases sent while a key is held as auto-repeated; only the real release ends
    // the press, so a held Return keeps the ring's button pressed.
    if (!navigation || event->isAutoRepeat())
        return;
    const int key = event->key();
    if (isReturnOrEnter(key)) {
        if (CommandControl* ring = activeCommandControl(navigation))
            ring->releaseCurrent();
    } else if (key == Qt::Key_Down || key == Qt::Key_Up) {
        Gadgets::NavigationLabels* labels = navigation->labels();
        // The slider moved by each press is applied only here, with the segment selected at
        // release, so holding Up or Down moves it several steps before one value is applied.
        if (labels && labels->isVisible())
            labels->applyCurrentValue(navigation->selectedSegmentIndex());
    }
}

bool NavigationKeys::isReturnOrEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void NavigationKeys::turn(NavigationControl* navigation, bool previous)
{
    if (CommandControl* ring = activeCommandControl(navigation))
        previous ? ring->selectPrevious() : ring->selectNext();
    else
        previous ? navigation->goAndRotatePrevious() : navigation->goAndRotateNext();
}

void NavigationKeys::moveSlider(NavigationControl* navigation, bool down)
{
    Gadgets::NavigationLabels* labels = navigation->labels();
    const int selected = navigation->selectedSegmentIndex();
    if (labels && labels->isVisible())
        down ? labels->moveSliderDown(selected) : labels->moveSliderUp(selected);
}

void NavigationKeys::enter(NavigationControl* navigation, const QKeyEvent* event)
{
    if (CommandControl* ring = activeCommandControl(navigation)) {
        // Repeated presses of a held key are skipped, so pressCurrent runs once before release
        // calls releaseCurrent.
        if (!event->isAutoRepeat())
            ring->pressCurrent();
    } else if (navigation->hasSelectedIcon()) {
        // With no ring open, Enter clicks the selected icon; QList::value gives a default icon
        // when the selected index is out of range.
        navigation->notifyNavigationIconClicked(navigation->icons().value(navigation->selectedIconIndex()),
                                                navigation->selectedSegmentIndex(), false);
    }
}

void NavigationKeys::escape(NavigationControl* navigation)
{
    // Escape closes one layer at a time: when any drop-down was closed, the rings stay as they
    // are.
    if (closeDropDowns(navigation))
        return;
    // Only the inner ring is closed when it is open; clearCommandControls is reached only when the
    // outer ring is the last one open.
    if (navigation->commandControl2())
        navigation->closeCommandControl2();
    else if (navigation->commandControl1())
        navigation->clearCommandControls();
    else if (navigation->showBackButton())
        navigation->notifyBackButtonClicked();
    else
        navigation->notifyHomeButtonClicked();
}

bool NavigationKeys::closeDropDowns(NavigationControl* navigation)
{
    const Gadgets::NavigationLabels* labels = navigation->labels();
    if (!labels)
        return false;
    bool closed = false;
    // Every open drop-down is closed by the same Escape, not just the first one found.
    for (int index = 0; index < labels->count(); ++index) {
        Gadgets::Label* label = labels->labelAt(index);
        // A label without a created drop-down is skipped before row2DropDown is called.
        if (!label || !label->isRow2DropDownCreated() || !label->row2DropDown()->isExpanded())
            continue;
        label->row2DropDown()->setExpanded(false);
        closed = true;
    }
    return closed;
}

} // namespace Corvane::Sentrel::Controllers
