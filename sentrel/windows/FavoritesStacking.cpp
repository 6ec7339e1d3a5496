#include "windows/FavoritesStacking.h"
#include "desktop/SceneWindowHints.h"
#include "desktop/StackingWatch.h"

#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "navigation/NavigationControl.h"
#include "utilities/WidgetUtilities.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <utility>

namespace Corvane::Sentrel {

namespace {

bool bypassesWindowManager(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

} // namespace

FavoritesStacking::FavoritesStacking(NavigationWindow* gadget)
    : QObject(gadget)
    , m_gadget(gadget)
    , m_watch(new StackingWatch(this))
{
    connect(m_watch, &StackingWatch::published, this, &FavoritesStacking::onPublished);
    if (Gadgets::NavigationControl* navigation = gadget->navigationControl())
        connect(navigation, &Gadgets::NavigationControl::commandRingsLaidOut, this,
                &FavoritesStacking::expectRestack);
    qApp->installEventFilter(this);
}

FavoritesStacking::~FavoritesStacking()
{
    qApp->removeEventFilter(this);
}

void FavoritesStacking::expectRestack()
{
    m_answered.clear();
    m_answersAgainLeft = ANSWERS_AGAIN_AT_MOST;
    m_answers = 0;
    m_publishedSinceRequest = true;
    scheduleCheck();
}

bool FavoritesStacking::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        if (!widget->isWindow())
            break;
        if (widget == m_gadget && bypassesWindowManager(widget))
            m_gadgetMappedUnmanaged = true;
        // The gadget shown, or a favourite (made, or shown again), or a
        // window to answer.
        if (widget == m_gadget || qobject_cast<BaseSceneWindow*>(widget))
            expectRestack();
        else if (widget->isModal())
            noteAnsweringWindow(widget, true);
        break;
    case QEvent::Hide:
        if (widget->isWindow())
            noteAnsweringWindow(widget, false);
        break;
    case QEvent::WindowActivate:
        if (widget == m_gadget)
            expectRestack();
        break;
    case QEvent::MouseButtonPress:
        // Window managers raise the window clicked.
        if (widget->window() == m_gadget)
            expectRestack();
        break;
    default:
        break;
    }
    return false;
}

// Orders published before the last request may reach the program after
// it: only those published once the X server took the request in count as
// the window manager's answer.
void FavoritesStacking::onPublished(quint32 sequence)
{
    if (StackingWatch::isPublishedSince(sequence, m_requestMark))
        m_publishedSinceRequest = true;
    scheduleCheck();
}

void FavoritesStacking::scheduleCheck()
{
    if (m_checkQueued)
        return;
    m_checkQueued = true;
    QMetaObject::invokeMethod(this, &FavoritesStacking::check, Qt::QueuedConnection);
}

QList<QWidget*> FavoritesStacking::shownFavorites() const
{
    QList<QWidget*> favorites;
    for (BaseSceneWindow* favorite : NavigationWindow::favoriteWindows(m_gadget))
        if (favorite->isVisible())
            favorites.append(favorite);
    return favorites;
}

QList<QWidget*> FavoritesStacking::shownAnsweringWindows() const
{
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& window : m_answering)
        if (window && window->isVisible() && window->isModal())
            windows.append(window);
    return windows;
}

// A window to answer shown, or one of the program's windows hidden: the
// windows to answer go above the favourites, or the favourites may go back
// above the gadget.
void FavoritesStacking::noteAnsweringWindow(QWidget* window, bool shown)
{
    m_answering.removeAll(nullptr);
    if (shown) {
        m_answering.removeAll(window);
        m_answering.append(window);
    } else if (m_answering.removeAll(window) == 0) {
        return;
    }
    m_lifted.remove(window);
    expectRestack();
}

// Window managers keep a window that is not "Always on top" under one that
// is: while the gadget is, its favourites and the windows to answer share
// its layer, and leave it with the gadget (those on top by their own
// setting stay).
void FavoritesStacking::shareTheGadgetsLayer(const QList<QWidget*>& windows)
{
    const bool onTop = Utilities::WidgetUtilities::isWidgetOnTop(m_gadget);
    for (QWidget* window : windows) {
        if (Utilities::WidgetUtilities::isWidgetOnTop(window))
            continue;
        const bool lifted = m_lifted.contains(window);
        if (onTop)
            m_lifted.insert(window);
        else
            m_lifted.remove(window);
        // A window shown anew maps in its own layer.
        if (onTop || lifted)
            SceneWindowHints::keepAbove(window, onTop);
    }
}

// Weston's XWayland shows the windows that bypass the window manager in the
// order they were mapped: each favourite that bypasses it too is mapped
// again after the gadget, the way the X server stacks them once raised.
void FavoritesStacking::mapAgainAfterTheGadget(const QList<QWidget*>& favorites)
{
    if (!std::exchange(m_gadgetMappedUnmanaged, false))
        return;
    for (QWidget* favorite : favorites) {
        if (!bypassesWindowManager(favorite))
            continue;
        favorite->hide();
        favorite->show();
    }
}

QList<QWidget*> FavoritesStacking::favoritesOverRing(const QList<QWidget*>& favorites) const
{
    Gadgets::NavigationControl* navigation = m_gadget->navigationControl();
    const QRectF area = navigation ? navigation->openCommandRingsArea() : QRectF();
    if (area.isEmpty())
        return {};
    const QRect ring = m_gadget->mapSceneToGlobal(navigation->mapRectToScene(area)).toAlignedRect();
    QList<QWidget*> over;
    for (QWidget* widget : favorites) {
        const auto* favorite = qobject_cast<FavoriteWindow*>(widget);
        const QRect extent =
            favorite ? favorite->extentOnDesktop() : static_cast<BaseSceneWindow*>(widget)->customRect();
        if (extent.intersects(ring))
            over.append(widget);
    }
    return over;
}

// The rule: each favourite above the gadget, but those over an open ring
// under it. The gadget goes above the highest of those first; the others
// then go right above it. While a window to answer is shown, the rule is
// that window above them all.
void FavoritesStacking::check()
{
    m_checkQueued = false;
    if (!m_gadget->isVisible() || m_gadget->isInFullScreenMode())
        return;
    const QList<QWidget*> favorites = shownFavorites();
    if (favorites.isEmpty())
        return;
    mapAgainAfterTheGadget(favorites);
    const QList<QWidget*> answering = shownAnsweringWindows();
    shareTheGadgetsLayer(favorites + answering);
    if (!answering.isEmpty()) {
        keepAboveAll(answering, favorites);
        return;
    }
    const QList<QWidget*> overRing = favoritesOverRing(favorites);
    QList<QWidget*> aboveGadget = favorites;
    for (QWidget* favorite : overRing)
        aboveGadget.removeAll(favorite);
    QWidget* highestOverRing = SceneWindowHints::topmostOf(overRing);
    const bool ringCovered =
        highestOverRing && !SceneWindowHints::stackedBelow({m_gadget}, highestOverRing).isEmpty();
    const QList<QWidget*> below = SceneWindowHints::stackedBelow(aboveGadget, m_gadget);
    if (!ringCovered && below.isEmpty()) {
        settled();
        return;
    }
    if (!startAnswer())
        return;
    if (ringCovered)
        SceneWindowHints::raiseAbove({m_gadget}, highestOverRing);
    if (!below.isEmpty())
        SceneWindowHints::raiseAbove(below, m_gadget);
}

// Window managers move a dialog together with the window it belongs to
// (openbox raises the gadget with its dialog, over the favourites): while
// a window to answer is shown, the favourites are left where they are,
// and the windows to answer go above the highest of them and the gadget.
void FavoritesStacking::keepAboveAll(const QList<QWidget*>& answering, const QList<QWidget*>& favorites)
{
    QWidget* highest = SceneWindowHints::topmostOf(QList<QWidget*>(favorites) << m_gadget);
    const QList<QWidget*> covered = highest ? SceneWindowHints::stackedBelow(answering, highest) : QList<QWidget*>();
    if (covered.isEmpty()) {
        settled();
        return;
    }
    if (startAnswer())
        SceneWindowHints::raiseAbove(covered, highest);
}

// The orders answered before may come back (the gadget raised again by the
// window manager).
void FavoritesStacking::settled()
{
    m_answersAgainLeft = ANSWERS_AGAIN_AT_MOST;
}

// Whether the order read is to be answered; if so, the restacks that
// answer it are to follow at once. The mark goes out right ahead of them,
// on their connection, and with them (they are flushed as they are sent; a
// window raised as usual, by Qt's flush): every order the window manager
// publishes in answer comes after it.
bool FavoritesStacking::startAnswer()
{
    if (!mayAnswer())
        return false;
    m_publishedSinceRequest = false;
    m_requestMark = m_watch->markRequests();
    return true;
}

// An order not answered since something last happened is answered; one
// answered before only once the window manager has published again after
// the last request (it may have carried the request out, then raised the
// gadget again), a few times at most before the order is seen settled.
bool FavoritesStacking::mayAnswer()
{
    if (m_answers >= ANSWERS_AT_MOST)
        return false;
    const QList<xcb_window_t> order = m_watch->order();
    if (!m_answered.contains(order)) {
        m_answered.insert(order);
    } else {
        if (!m_publishedSinceRequest || m_answersAgainLeft == 0)
            return false;
        --m_answersAgainLeft;
    }
    ++m_answers;
    return true;
}

} // namespace Corvane::Sentrel
