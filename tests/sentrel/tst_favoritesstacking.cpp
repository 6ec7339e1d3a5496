#include "windows/FavoritesStacking.h"
#include "common/MessageBoxes.h"
#include "home/UserConfigurationController.h"
#include "home/ClosingHandshake.h"
#include "home/NavigationMenus.h"
#include "pagekit/BaseController.h"
#include "settings/LaterStartRequest.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "CarouselLookup.h"
#include "NavigationFixture.h"
#include "OwnXServer.h"
#include "SceneInput.h"
#include "SentrelFixture.h"
#include "X11Desktop.h"

#include "animation/FlipAnimator.h"
#include "controls/SvgButton.h"
#include "dialogs/UserConfigurationAreaDialog.h"
#include "navigation/InfoControl.h"
#include "navigation/NavigationContainer.h"
#include "controls/SvgContentButton.h"
#include "navigation/NavigationControl.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Corvane::Sentrel;
using namespace X11Desktop;
using Corvane::Sentrel::Controllers::BaseController;
using Corvane::Sentrel::Controllers::NavigationController;

namespace {

// Two scenarios of the demo project.
const int GOOD_MORNING = 13;
const int GOOD_NIGHT = 14;

// The gadget of the demo project with two favourites shown, and a later
// start of the program switching to another project and back.
class DemoWithFavourites
{
public:
    // launched: the gadget shows as the program's start shows it, after the
    // favourites. around: where the favourites lie side by side; by default
    // over the gadget's ring, where a click on the gadget leaves them.
    bool open(bool launched = false, std::optional<QPoint> around = std::nullopt)
    {
        SentrelFixture::useProgramTheme();
        m_fixture = std::make_unique<NavigationFixture>();
        if (withTray) {
            NavigationController::Seams seams = NavigationController::seams();
            seams.systemTrayAvailable = [] { return true; };
            NavigationController::setSeams(seams);
        }
        m_fixture->open(QStringLiteral(DEMO_PROJECT));
        if (!launched)
            gadget()->showTo();
        BaseController* scenarios = nullptr;
        for (BaseController* controller : navigation()->controllers())
            if (controller->controlledPageId() == BaseController::SCENARIOS_PAGE_ID)
                scenarios = controller;
        if (!scenarios)
            return false;
        const QPoint centre = around.value_or(gadget()->customRect().center() + QPoint(0, -100));
        for (const auto& [device, place] : {std::pair{GOOD_MORNING, centre + QPoint(-60, 0)},
                                            std::pair{GOOD_NIGHT, centre + QPoint(60, 0)}}) {
            FavoriteWindow* favourite = scenarios->addFavorite(device, 0, place, true, false, 50);
            if (!favourite)
                return false;
            favourite->showTo();
        }
        if (launched)
            gadget()->showAsLaunched();
        return true;
    }
    NavigationWindow* gadget() const { return m_fixture->window.get(); }
    // Set before open: the program finds a system tray and puts its icon
    // there.
    bool withTray = false;
    NavigationController* navigation() const { return m_fixture->navigation(); }
    QList<BaseSceneWindow*> favourites() const { return NavigationWindow::favoriteWindows(gadget()); }
    bool allShown() const
    {
        const QList<BaseSceneWindow*> all = favourites();
        return gadget()->isVisible() && all.size() == 2
               && std::all_of(all.begin(), all.end(), [](const BaseSceneWindow* f) { return f->isVisible(); });
    }
    void switchProject(const QString& project) { m_fixture->switchProject(project, AnswerTimeoutMs); }
    QString copyOfTheProject(const QString& name) const { return m_fixture->copyOfTheDemo(name); }

private:
    std::unique_ptr<NavigationFixture> m_fixture;
};

// The stacking orders the program has heard of.
class StackingNotices : public QAbstractNativeEventFilter
{
public:
    StackingNotices() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~StackingNotices() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            // A deletion is the played window manager of an earlier test
            // going.
            if (notify->window == root() && notify->atom == atom("_NET_CLIENT_LIST_STACKING")
                && notify->state == XCB_PROPERTY_NEW_VALUE) {
                ++count;
                if (onNotice)
                    onNotice();
            }
        }
        return false;
    }
    int count = 0;
    std::function<void()> onNotice;
};

// The test as the window manager, on a bare X server: it holds the root's
// redirection, marks the program's windows as shown, publishes stacking
// orders and takes in the program's restack requests.
class PlayedWindowManager
{
public:
    PlayedWindowManager()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        m_redirected = !xcb_request_check(
            m_connection, xcb_change_window_attributes_checked(m_connection, root(), XCB_CW_EVENT_MASK, &mask));
    }
    ~PlayedWindowManager()
    {
        // The published order goes with the window manager.
        xcb_delete_property(m_connection, root(), atom("_NET_CLIENT_LIST_STACKING"));
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        xcb_disconnect(m_connection);
    }
    bool isRedirected() const { return m_redirected; }
    void manage(const QList<xcb_window_t>& windows)
    {
        const uint32_t normal[2] = {1, 0};
        for (xcb_window_t window : windows)
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("WM_STATE"), atom("WM_STATE"), 32,
                                2, normal);
        xcb_flush(m_connection);
    }
    void publish(const QList<xcb_window_t>& order)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, root(), atom("_NET_CLIENT_LIST_STACKING"),
                            XCB_ATOM_WINDOW, 32, uint32_t(order.size()), order.constData());
        // Published once the server answers: the program reads no older one.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    // The restacks the program has asked for so far, each a window and the
    // sibling it is to go right above (it has asked for what it has sent
    // once its own connection got an answer after it).
    QList<std::pair<xcb_window_t, xcb_window_t>> takeRestackRequests()
    {
        const XcbReply<xcb_get_input_focus_reply_t> programSync(
            xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr), &std::free);
        const XcbReply<xcb_get_input_focus_reply_t> ownSync(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr), &std::free);
        QList<std::pair<xcb_window_t, xcb_window_t>> requests;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_CONFIGURE_REQUEST && (event->response_type & 0x80)
                && request->stack_mode == XCB_STACK_MODE_ABOVE)
                requests.append({request->window, request->sibling});
            std::free(event);
        }
        return requests;
    }
    // Whether the program asked for restacks of favourites right above the
    // gadget.
    bool favouritesAskedAbove(xcb_window_t gadget)
    {
        const auto requests = takeRestackRequests();
        return std::any_of(requests.begin(), requests.end(), [&](const auto& r) { return r.second == gadget; });
    }

private:
    xcb_connection_t* m_connection;
    bool m_redirected = false;
};

// The order published now, bottom first, read on a connection of its own.
QList<uint32_t> publishedOrder(xcb_connection_t* from)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(from,
                               xcb_get_property(from, 0, xcb_setup_roots_iterator(xcb_get_setup(from)).data->root,
                                                XcbAtom::of(from, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0,
                                                4096),
                               nullptr),
        &std::free);
    QList<uint32_t> order;
    if (reply && reply->format == 32) {
        const auto* windows = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        order = QList<uint32_t>(windows, windows + xcb_get_property_value_length(reply.get()) / 4);
    }
    return order;
}

// Counts the paints of a window.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget* window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;

private:
    QWidget* m_window;
};

// Waits until the gadget has painted and the program has done what it does
// on the gadget's first paint (the favourites raised again): nothing of the
// program's own then checks the order while the test plays the window
// manager (a check run between a played order and its notice answers it
// ahead of the test's count).
void settleFirstPaint(QWidget* gadget)
{
    PaintCount paints(gadget);
    gadget->update();
    QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, AnswerTimeoutMs);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

bool publishedAbove(const QList<uint32_t>& order, xcb_window_t upper, xcb_window_t lower)
{
    return order.contains(upper) && order.indexOf(upper) > order.indexOf(lower);
}

} // namespace

// The gadget's favourites stay above it whatever order and timing the window
// manager raises windows in, and the gadget keeps the keyboard. Run on Xvfb
// under each window manager and without one (run-on-x11.sh).
class tst_FavoritesStacking : public QObject
{
    Q_OBJECT

public:
    static void initMain() { OwnXServer::ensure(RUN_ON_X11); }

private Q_SLOTS:
    void init();
    void cleanup();
    void playedOrdersAreAnswered_data();
    void playedOrdersAreAnswered();
    void orderPublishedBeforeARequestIsNoAnswer();
    void gadgetRaisedRightAfterTheFavourites();
    void switchWithFavouritesLeavesTheKeyboardOnTheGadget();
    void launchedGadgetTakesTheKeyboardFromTheRoot();
    void firstClickOnAFavouriteAfterTheStartTakesTheKeyboard();
    void favouriteFocusedWhileAButtonIsDownKeepsTheKeyboard();
    void openRingIsNotCoveredByTheFavourites();
    void favouritesShareTheLayerOfAGadgetOnTop();
    void unmanagedFavouritesGoAboveTheGadget();
    void windowsToAnswerStayAboveTheFavourites_data();
    void windowsToAnswerStayAboveTheFavourites();
    void trayBringsTheGadgetFromAnotherWorkspace_data();
    void trayBringsTheGadgetFromAnotherWorkspace();

private:
    bool gadgetAtWorkUnderItsFavourites() const;
    bool favouritesAboveTheGadget() const;
    bool clickConfigure();
    void answerAboveTheFavourites(QWidget* window);

    std::unique_ptr<DemoWithFavourites> m_demo;
};

// The gadget holds the keyboard (and is the active window, where a window
// manager tells one), and each favourite shows above it without asking for
// attention.
bool tst_FavoritesStacking::gadgetAtWorkUnderItsFavourites() const
{
    const NavigationWindow* gadget = m_demo->gadget();
    const bool managed = !windowManager().isEmpty();
    const QList<BaseSceneWindow*> favourites = m_demo->favourites();
    if (!m_demo->allShown() || inputFocus() != windowOf(gadget) || (managed && activeWindow() != windowOf(gadget)))
        return false;
    return std::all_of(favourites.begin(), favourites.end(), [&](const BaseSceneWindow* f) {
        const xcb_window_t window = windowOf(f);
        return (!managed || wmState(window) == 1u) && isStackedAbove(window, windowOf(gadget))
               && !atoms(window, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_DEMANDS_ATTENTION"));
    });
}

void tst_FavoritesStacking::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh)");
    if (!windowManager().isEmpty() && !waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
}

void tst_FavoritesStacking::cleanup()
{
    m_demo.reset();
}

using PlayedStep = std::pair<QStringList, bool>;

void tst_FavoritesStacking::playedOrdersAreAnswered_data()
{
    // Each step: the orders published back to back before the program
    // reads one (bottom first: g the gadget, 1 and 2 the favourites), and
    // whether the program answers with restacks.
    QTest::addColumn<QList<PlayedStep>>("steps");
    const QStringList raisedThenCovered{QStringLiteral("g12"), QStringLiteral("12g")};
    QTest::newRow("favourites under the gadget")
        << QList<PlayedStep>{{{QStringLiteral("12g")}, true}, {{QStringLiteral("g12")}, false}};
    QTest::newRow("at rest above the gadget")
        << QList<PlayedStep>{{{QStringLiteral("g12")}, false}, {{QStringLiteral("g12")}, false}};
    QTest::newRow("raised, then the gadget raised again, read as one")
        << QList<PlayedStep>{{{QStringLiteral("12g")}, true}, {raisedThenCovered, true}, {raisedThenCovered, true}};
    QTest::newRow("one favourite raised, then covered by a new order")
        << QList<PlayedStep>{{{QStringLiteral("12g")}, true}, {{QStringLiteral("2g1")}, true},
                             {{QStringLiteral("g12"), QStringLiteral("1g2")}, true}};
    // A window manager that undoes each answer at once, or refuses it and
    // publishes the same order again: answered a few times, then left.
    QList<PlayedStep> undone{{{QStringLiteral("12g")}, true}};
    QList<PlayedStep> refused{{{QStringLiteral("12g")}, true}};
    for (int again = 0; again < FavoritesStacking::ANSWERS_AGAIN_AT_MOST; ++again) {
        undone.append({raisedThenCovered, true});
        refused.append({{QStringLiteral("12g")}, true});
    }
    for (int more = 0; more < 3; ++more) {
        undone.append({raisedThenCovered, false});
        refused.append({{QStringLiteral("12g")}, false});
    }
    QTest::newRow("undone at once every time") << undone;
    QTest::newRow("refused every time") << refused;
    // One that carries each answer out where the program sees it, then
    // undoes it: answered every time, up to a bound.
    QList<PlayedStep> fought;
    for (int answer = 0; answer < FavoritesStacking::ANSWERS_AT_MOST; ++answer) {
        fought.append({{QStringLiteral("12g")}, true});
        fought.append({{QStringLiteral("g12")}, false});
    }
    fought.append({{QStringLiteral("12g")}, false});
    QTest::newRow("carried out, then undone, every time") << fought;
}

// Played by the test as the window manager, without one: each order the
// program takes in, in one step or several, is answered by the rule and
// not by whether it looks new.
void tst_FavoritesStacking::playedOrdersAreAnswered()
{
    QFETCH(QList<PlayedStep>, steps);
    if (!windowManager().isEmpty())
        QSKIP("the test plays the window manager: runs without one");
    m_demo = std::make_unique<DemoWithFavourites>();
    QVERIFY(m_demo->open());
    QTRY_VERIFY(m_demo->allShown());
    const xcb_window_t gadget = windowOf(m_demo->gadget());
    const xcb_window_t first = windowOf(m_demo->favourites().at(0));
    const xcb_window_t second = windowOf(m_demo->favourites().at(1));
    // The keyboard on the gadget for good: no activation comes later, and
    // what the program does on the activation is done.
    xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_PARENT, gadget, XCB_CURRENT_TIME);
    QTRY_VERIFY(m_demo->gadget()->isActiveWindow());
    settleFirstPaint(m_demo->gadget());
    if (QTest::currentTestFailed())
        return;
    PlayedWindowManager manager;
    QVERIFY(manager.isRedirected());
    manager.manage({gadget, first, second});
    StackingNotices notices;
    manager.takeRestackRequests();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const auto& [orders, answered] = steps.at(i);
        const QByteArray name = "step " + QByteArray::number(i + 1) + ": " + orders.join(QLatin1Char(' ')).toUtf8();
        const int before = notices.count;
        for (const QString& order : orders) {
            QList<xcb_window_t> windows;
            for (const QChar c : order)
                windows.append(c == u'g' ? gadget : c == u'1' ? first : second);
            manager.publish(windows);
        }
        QTRY_VERIFY2(notices.count == before + orders.size(), name + " seen " + QByteArray::number(notices.count - before));
        // The program's answer, queued as it heard of the orders.
        QCoreApplication::sendPostedEvents();
        QVERIFY2(manager.favouritesAskedAbove(gadget) == answered, name);
    }
}

// Played by the test as the window manager, without one. It refuses the
// program's restack and publishes the same order again; before the
// program reads that order, something else makes it ask again (the user
// clicks the gadget). The order read then was published before that
// request, whatever the clock says (the X server's time is as like as not
// the same millisecond): it is no answer to it, and the program waits for
// the window manager's, which carries the request out. Forty times: in
// one of five or so, the publication and the request share their
// millisecond.
void tst_FavoritesStacking::orderPublishedBeforeARequestIsNoAnswer()
{
    if (!windowManager().isEmpty())
        QSKIP("the test plays the window manager: runs without one");
    m_demo = std::make_unique<DemoWithFavourites>();
    QVERIFY(m_demo->open());
    QTRY_VERIFY(m_demo->allShown());
    const xcb_window_t gadget = windowOf(m_demo->gadget());
    const xcb_window_t first = windowOf(m_demo->favourites().at(0));
    const xcb_window_t second = windowOf(m_demo->favourites().at(1));
    auto* stacking = m_demo->gadget()->findChild<FavoritesStacking*>();
    QVERIFY(stacking);
    xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_PARENT, gadget, XCB_CURRENT_TIME);
    QTRY_VERIFY(m_demo->gadget()->isActiveWindow());
    settleFirstPaint(m_demo->gadget());
    if (QTest::currentTestFailed())
        return;
    PlayedWindowManager manager;
    QVERIFY(manager.isRedirected());
    manager.manage({gadget, first, second});
    StackingNotices notices;
    // Publishes an order and lets the program read it and answer.
    const auto played = [&](const QList<xcb_window_t>& order) {
        const int before = notices.count;
        manager.publish(order);
        QTRY_COMPARE(notices.count, before + 1);
        QCoreApplication::sendPostedEvents();
    };
    played({gadget, first, second});
    manager.takeRestackRequests();
    for (int round = 1; round <= 40; ++round) {
        const QByteArray name = "round " + QByteArray::number(round);
        played({first, second, gadget});
        QVERIFY2(manager.favouritesAskedAbove(gadget), name + ": under the gadget");
        // Refused: the same order again, not yet read by the program when
        // it asks again.
        const int before = notices.count;
        manager.publish({first, second, gadget});
        stacking->expectRestack();
        QCoreApplication::sendPostedEvents(stacking, QEvent::MetaCall);
        QVERIFY2(manager.favouritesAskedAbove(gadget), name + ": asked again");
        QTRY_COMPARE(notices.count, before + 1);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(!manager.favouritesAskedAbove(gadget), name + ": an order published before the request");
        played({gadget, first, second});
        QVERIFY2(!manager.favouritesAskedAbove(gadget), name + ": carried out");
    }
}

// Under a window manager: the program raises the favourites, the window
// manager carries that out and then raises the gadget again (a start's
// activation), all before the program reads the order: the program hears
// of two orders and reads the second, the one it answered before. The
// favourites end above the gadget, twice.
void tst_FavoritesStacking::gadgetRaisedRightAfterTheFavourites()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    m_demo = std::make_unique<DemoWithFavourites>();
    QVERIFY(m_demo->open());
    NavigationWindow* gadget = m_demo->gadget();
    const auto favouritesAbove = [&] {
        const QList<BaseSceneWindow*> favourites = m_demo->favourites();
        return m_demo->allShown() && std::all_of(favourites.begin(), favourites.end(), [&](BaseSceneWindow* f) {
                   return wmState(windowOf(f)) == 1u && isStackedAbove(windowOf(f), windowOf(gadget));
               });
    };
    gadget->bringToFront();
    QVERIFY(settles([&] { return favouritesAbove() && activeWindow() == windowOf(gadget); }));

    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    const auto published = [&](bool favouritesOnTop) {
        const QList<uint32_t> order = publishedOrder(other);
        const QList<BaseSceneWindow*> favourites = m_demo->favourites();
        return std::all_of(favourites.begin(), favourites.end(), [&](BaseSceneWindow* f) {
            return publishedAbove(order, windowOf(f), windowOf(gadget)) == favouritesOnTop;
        });
    };
    // Waits on the test's own connection: the program reads nothing meanwhile.
    const auto waitUntilPublished = [&](bool favouritesOnTop) {
        QDeadlineTimer deadline(AnswerTimeoutMs);
        while (!published(favouritesOnTop) && !deadline.hasExpired())
            QThread::msleep(2);
        return published(favouritesOnTop);
    };
    StackingNotices notices;
    bool armed = false;
    bool played = false;
    notices.onNotice = [&] {
        if (!armed || !published(true))
            return;
        armed = false;
        requestActivation(other, windowOf(gadget));
        played = waitUntilPublished(false);
    };
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = "round " + QByteArray::number(round);
        played = false;
        // The gadget raised over its favourites: the program answers, and
        // the window manager raises the gadget again right after.
        requestActivation(other, windowOf(gadget));
        QVERIFY2(waitUntilPublished(false), name);
        armed = true;
        QTRY_VERIFY2_WITH_TIMEOUT(played, name, AnswerTimeoutMs);
        QVERIFY2(settles(favouritesAbove), name);
    }
    xcb_disconnect(other);
}

// A later start of the program switching to a project with favourites and
// back: the favourites made again take no keyboard and ask for no
// attention; the gadget ends with the keyboard and its favourites above
// it; twice.
void tst_FavoritesStacking::switchWithFavouritesLeavesTheKeyboardOnTheGadget()
{
    m_demo = std::make_unique<DemoWithFavourites>();
    QVERIFY(m_demo->open());
    NavigationWindow* gadget = m_demo->gadget();
    const QString other = m_demo->copyOfTheProject(QStringLiteral("other.vtprj"));
    QVERIFY(!other.isEmpty());
    const auto settled = [&] { return gadgetAtWorkUnderItsFavourites(); };
    gadget->bringToFront();
    QVERIFY(settles(settled));
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = "round " + QByteArray::number(round);
        m_demo->switchProject(other);
        QVERIFY2(settles(settled), name + " switched");
        m_demo->switchProject(QStringLiteral(DEMO_PROJECT));
        QVERIFY2(settles(settled), name + " switched back");
    }
}

// The program's start shows the favourites, then the gadget, which takes
// the keyboard: also from the root, where the window of an earlier run of
// the program left it as it quit (a bare X server gives it to nobody else),
// and from a favourite the window manager focuses after the gadget (xfwm4
// with its compositing manager, now and then). Ten starts in a row.
void tst_FavoritesStacking::launchedGadgetTakesTheKeyboardFromTheRoot()
{
    for (int start = 1; start <= 10; ++start) {
        m_demo.reset();
        if (windowManager().isEmpty())
            xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, root(), XCB_CURRENT_TIME);
        m_demo = std::make_unique<DemoWithFavourites>();
        QVERIFY(m_demo->open(true));
        QVERIFY2(settles([&] { return gadgetAtWorkUnderItsFavourites(); }),
                 QByteArray("start " + QByteArray::number(start) + ": keyboard on "
                            + QByteArray::number(inputFocus(), 16) + ", gadget "
                            + QByteArray::number(windowOf(m_demo->gadget()), 16)));
    }
}

namespace {

// A click of the user's on an element of the gadget, as its scene takes it.
void clickOn(NavigationWindow* gadget, Corvane::Gadgets::SvgElement* element)
{
    const QPointF point = SceneInput::hitPoint(element);
    const QPoint global = gadget->mapSceneToGlobal(point).toPoint();
    QCursor::setPos(global);
    for (const QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        event.setScenePos(point);
        event.setScreenPos(global);
        QCoreApplication::sendEvent(gadget->graphicsScene(), &event);
    }
}

// The user's clicks on the gadget: the icon, turning the carousel until it
// shows; the rings and icons shown at once.
void clickIcon(NavigationWindow* gadget, int id)
{
    Corvane::Gadgets::NavigationControl* carousel = gadget->navigationControl();
    carousel->setSegmentIconsOpacity(0.0);
    carousel->setSegmentIconsOpacity(1.0);
    for (int turns = 0; CarouselLookup::segmentOf(carousel, id) < 0 && turns < carousel->icons().size(); ++turns) {
        clickOn(gadget, carousel->nextButton());
        QTRY_VERIFY(!carousel->isAnimating());
    }
    const int segment = CarouselLookup::segmentOf(carousel, id);
    QVERIFY(segment >= 0);
    clickOn(gadget, carousel->segments().at(segment));
    carousel->setSegmentIconsOpacity(1.0);
    if (carousel->commandControl1())
        carousel->setCommandControl1ShowProgress(1.0);
}

} // namespace

// The user opens a command ring on the gadget where its favourites lie: the
// gadget goes above them while the ring is open, and they go back above it
// once the ring closes (the user goes home); twice. Played by the test as
// the window manager, which carries each restack out.
void tst_FavoritesStacking::openRingIsNotCoveredByTheFavourites()
{
    if (!windowManager().isEmpty())
        QSKIP("the test plays the window manager: runs without one");
    m_demo = std::make_unique<DemoWithFavourites>();
    QVERIFY(m_demo->open());
    QTRY_VERIFY(m_demo->allShown());
    NavigationWindow* gadget = m_demo->gadget();
    const xcb_window_t gadgetWindow = windowOf(gadget);
    const xcb_window_t first = windowOf(m_demo->favourites().at(0));
    const xcb_window_t second = windowOf(m_demo->favourites().at(1));
    xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_PARENT, gadgetWindow, XCB_CURRENT_TIME);
    QTRY_VERIFY(gadget->isActiveWindow());
    settleFirstPaint(gadget);
    if (QTest::currentTestFailed())
        return;
    PlayedWindowManager manager;
    QVERIFY(manager.isRedirected());
    manager.manage({gadgetWindow, first, second});
    manager.publish({gadgetWindow, first, second});
    manager.takeRestackRequests();
    Corvane::Gadgets::NavigationControl* carousel = gadget->navigationControl();
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = "round " + QByteArray::number(round);
        clickIcon(gadget, BaseController::SCENARIOS_PAGE_ID);
        clickIcon(gadget, GOOD_MORNING);
        QVERIFY2(!carousel->openCommandRingsArea().isEmpty(), name);
        QList<std::pair<xcb_window_t, xcb_window_t>> requests;
        QTRY_VERIFY2(!(requests += manager.takeRestackRequests()).isEmpty(), name);
        QCOMPARE(requests.first().first, gadgetWindow);
        QVERIFY2(requests.first().second == first || requests.first().second == second, name);
        manager.publish({first, second, gadgetWindow});
        QCoreApplication::processEvents();
        QVERIFY2(manager.takeRestackRequests().isEmpty(), name + " carried out");

        clickOn(gadget, carousel->homeButton());
        bool askedAbove = false;
        QTRY_VERIFY2((askedAbove = askedAbove || manager.favouritesAskedAbove(gadgetWindow)), name + " closed");
        manager.publish({gadgetWindow, first, second});
    }
}

// "Always on top" chosen on the gadget, and chosen off again: the
// favourites (not on top by their own setting) stay above the gadget,
// sharing its layer while it holds it and leaving it with it; twice.
void tst_FavoritesStacking::favouritesShareTheLayerOfAGadgetOnTop()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    m_demo = std::make_unique<DemoWithFavourites>();
    QVERIFY(m_demo->open());
    NavigationWindow* gadget = m_demo->gadget();
    QAction* onTop = m_demo->navigation()->menus()->onTopAction();
    QVERIFY(onTop);
    const auto endsAs = [&](bool gadgetOnTop) {
        const QList<BaseSceneWindow*> favourites = m_demo->favourites();
        const xcb_atom_t above = atom("_NET_WM_STATE_ABOVE");
        return m_demo->allShown() && atoms(windowOf(gadget), "_NET_WM_STATE").contains(above) == gadgetOnTop
               && std::all_of(favourites.begin(), favourites.end(), [&](BaseSceneWindow* f) {
                      return isStackedAbove(windowOf(f), windowOf(gadget))
                             && atoms(windowOf(f), "_NET_WM_STATE").contains(above) == gadgetOnTop;
                  });
    };
    QVERIFY(settles([&] { return endsAs(false); }));
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = "round " + QByteArray::number(round);
        onTop->trigger();
        QVERIFY2(settles([&] { return endsAs(true); }), name + " on top");
        onTop->trigger();
        QVERIFY2(settles([&] { return endsAs(false); }), name + " back");
    }
}

namespace {

// The maps of the root's children as the X server carries them out, heard
// on a connection of the test's own.
class MapOrder
{
public:
    MapOrder()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    ~MapOrder() { xcb_disconnect(m_connection); }
    // Whether upper was last mapped after lower, as far as the X server
    // has told; false while either has not been mapped since the watch
    // began.
    bool mappedAfter(xcb_window_t upper, xcb_window_t lower)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                m_maps.append(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
            std::free(event);
        }
        return m_maps.contains(upper) && m_maps.lastIndexOf(upper) > m_maps.lastIndexOf(lower);
    }

private:
    xcb_connection_t* m_connection;
    QList<xcb_window_t> m_maps;
};

} // namespace

// Where the windows are left unmanaged (override-redirect, as the program
// keeps them under Weston's XWayland window manager), the gadget shown
// after its favourites lies over them until the program restacks them:
// they end above it, also after it is shown again. Weston shows such
// windows in the order they were mapped, whatever the X server's stacking:
// the favourites end mapped after the gadget too.
void tst_FavoritesStacking::unmanagedFavouritesGoAboveTheGadget()
{
    // Another program's window, which a window manager that publishes its
    // order names there (the order is not empty).
    const OtherProgramWindow other(QRect(0, 0, 40, 40), OtherProgramWindow::Kind::NoKeyboard);
    if (!windowManager().isEmpty())
        static_cast<void>(QTest::qWaitFor([&] { return !publishedOrder(connection()).isEmpty(); }, AnswerTimeoutMs));
    m_demo = std::make_unique<DemoWithFavourites>();
    QVERIFY(m_demo->open());
    NavigationWindow* gadget = m_demo->gadget();
    QList<BaseSceneWindow*> windows = m_demo->favourites();
    windows.append(gadget);
    for (BaseSceneWindow* window : std::as_const(windows)) {
        window->hide();
        window->setWindowFlag(Qt::X11BypassWindowManagerHint);
    }
    MapOrder maps;
    for (BaseSceneWindow* window : std::as_const(windows))
        window->show();
    const auto favouritesAbove = [&] {
        const QList<BaseSceneWindow*> favourites = m_demo->favourites();
        return m_demo->allShown() && std::all_of(favourites.begin(), favourites.end(), [&](BaseSceneWindow* f) {
                   return isViewable(windowOf(f)) && isStackedAbove(windowOf(f), windowOf(gadget))
                          && maps.mappedAfter(windowOf(f), windowOf(gadget));
               });
    };
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = "round " + QByteArray::number(round);
        QVERIFY2(QTest::qWaitFor(favouritesAbove, AnswerTimeoutMs), name);
        QVERIFY2(programCaughtUp(gadget) && favouritesAbove(), name);
        gadget->hide();
        gadget->show();
    }
}

namespace {

// The window's place on the screen, as the X server holds it.
QPoint placeOnScreen(xcb_window_t window)
{
    const XcbReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection(),
                                        xcb_translate_coordinates(connection(), window, root(), 0, 0), nullptr),
        &std::free);
    return place ? QPoint(place->dst_x, place->dst_y) : QPoint();
}

// A click of the user's at a point of the screen, through the X server and
// the window manager, as xdotool makes it.
bool clickAt(const QPoint& point)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                              QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")})
           == 0;
}

// Counts the presses that a window of the program takes in (any of them,
// without one), once each, as the window takes it before handing it on to
// its widgets; names the windows that took the others.
class Presses : public QObject
{
public:
    explicit Presses(const QWidget* window)
        : m_window(window ? window->windowHandle() : nullptr)
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWindowType())
            return false;
        if (!m_window || watched == m_window)
            ++count;
        else
            elsewhere.append(static_cast<QWindow*>(watched)->title().toUtf8());
        return false;
    }
    int count = 0;
    QByteArrayList elsewhere;

private:
    const QWindow* m_window;
};

} // namespace

// Where the favourites take clicks, on the screen, once their shapes are
// set: X gives a window the clicks where both its input and its bounding
// shape hold (the program sets one of them).
QRegion favouritesInput(const QList<BaseSceneWindow*>& favourites)
{
    QRegion input;
    for (const BaseSceneWindow* favourite : favourites) {
        const xcb_window_t window = windowOf(favourite);
        const auto takesClicks = [&] { return inputShape(window) & boundingShape(window); };
        if (!QTest::qWaitFor([&] { return takesClicks().boundingRect().size() != geometryOf(window).size(); },
                             AnswerTimeoutMs))
            return {};
        input += takesClicks().translated(placeOnScreen(window));
    }
    return input;
}

// The user turns the gadget to its information face, and clicks its
// configure button through the X server (the window manager raises the
// gadget) where no favourite lies over it.
bool tst_FavoritesStacking::clickConfigure()
{
    NavigationWindow* gadget = m_demo->gadget();
    Corvane::Gadgets::NavigationContainer* container = gadget->navigationContainer();
    if (!container->isInfoControlCreated() || !container->infoControl()->isVisible()) {
        auto* flip = container->findChild<Corvane::Gadgets::Utilities::FlipAnimator*>();
        if (!flip)
            return false;
        QSignalSpy turned(flip, &Corvane::Gadgets::Utilities::FlipAnimator::turnFinished);
        Q_EMIT gadget->navigationControl()->infoButtonClicked();
        if (!turned.wait(AnswerTimeoutMs))
            return false;
    }
    const QRegion favourites = favouritesInput(m_demo->favourites());
    Corvane::Gadgets::SvgElement* configure = container->infoControl()->configureButton();
    const QRectF area = configure->sceneBoundingRect();
    for (qreal y = area.top() + 2; y < area.bottom(); y += 2)
        for (qreal x = area.left() + 2; x < area.right(); x += 2) {
            const QPoint global = gadget->mapSceneToGlobal(QPointF(x, y)).toPoint();
            if (!favourites.isEmpty() && configure->hitTest(QPointF(x, y)) && !favourites.contains(global))
                return clickAt(global);
        }
    return false;
}

bool tst_FavoritesStacking::favouritesAboveTheGadget() const
{
    const QList<BaseSceneWindow*> favourites = m_demo->favourites();
    const xcb_window_t gadget = windowOf(m_demo->gadget());
    const bool managed = !windowManager().isEmpty();
    return m_demo->allShown() && std::all_of(favourites.begin(), favourites.end(), [&](const BaseSceneWindow* f) {
               return (!managed || wmState(windowOf(f)) == 1u) && isStackedAbove(windowOf(f), gadget);
           });
}

// The window to answer ends above the gadget and both favourites, and a
// click at a point of it that a favourite covers reaches it, not the
// favourite.
void tst_FavoritesStacking::answerAboveTheFavourites(QWidget* window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window, AnswerTimeoutMs));
    const xcb_window_t answer = windowOf(window);
    const QList<BaseSceneWindow*> favourites = m_demo->favourites();
    QVERIFY(settles([&] {
        return isViewable(answer) && isStackedAbove(answer, windowOf(m_demo->gadget()))
               && std::all_of(favourites.begin(), favourites.end(),
                              [&](const BaseSceneWindow* f) { return isStackedAbove(answer, windowOf(f)); });
    }));
    // A point of the window where the first favourite takes clicks: the
    // middle of the largest part of its input shape over the window.
    const QRect onScreen(placeOnScreen(answer), geometryOf(answer).size());
    const QRegion covered = favouritesInput({favourites.first()}) & onScreen;
    QVERIFY2(!covered.isEmpty(), "the favourite lies beside the window");
    const QRect largest = *std::max_element(covered.begin(), covered.end(), [](const QRect& a, const QRect& b) {
        return a.width() * a.height() < b.width() * b.height();
    });
    const QPoint point = largest.center();
    Presses presses(window);
    QVERIFY(clickAt(point));
    // The click may close the window (a message box's button).
    QVERIFY(programCaughtUp(m_demo->gadget()));
    QTRY_VERIFY2_WITH_TIMEOUT(presses.count == 1,
                              "presses taken " + QByteArray::number(presses.count) + ", elsewhere: "
                                  + presses.elsewhere.join(", "),
                              AnswerTimeoutMs);
}

// The user's first click on a favourite after the program's start gives
// that favourite the keyboard: a window manager that focuses a window for
// a click before handing the press on (openbox) makes the favourite active
// before the press comes, which must not count as the window manager's own
// focusing that the start takes back for the gadget; mutter even lets the
// press go to the gadget if the gadget is raised meanwhile. The click is made
// while the program goes on taking in events, so that the focusing and the
// press may come apart. Five starts, clicking each favourite in turn.
void tst_FavoritesStacking::firstClickOnAFavouriteAfterTheStartTakesTheKeyboard()
{
    if (windowManager().isEmpty())
        QSKIP("a window manager's focusing on a click");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    for (int start = 1; start <= 5; ++start) {
        const QByteArray name = "start " + QByteArray::number(start);
        m_demo.reset();
        m_demo = std::make_unique<DemoWithFavourites>();
        QVERIFY(m_demo->open(true));
        QVERIFY2(settles([&] { return gadgetAtWorkUnderItsFavourites(); }), name);
        const QList<BaseSceneWindow*> favourites = m_demo->favourites();
        BaseSceneWindow* clicked = favourites.at(start % favourites.size());
        // The middle of the largest part of the favourite's input shape
        // where the other favourite does not lie over it.
        QRegion input = favouritesInput({clicked});
        for (BaseSceneWindow* other : favourites)
            if (other != clicked && isStackedAbove(windowOf(other), windowOf(clicked)))
                input -= favouritesInput({other});
        QVERIFY2(!input.isEmpty(), name);
        const QRect largest = *std::max_element(input.begin(), input.end(), [](const QRect& a, const QRect& b) {
            return a.width() * a.height() < b.width() * b.height();
        });
        QProcess click;
        QSignalSpy finished(&click, &QProcess::finished);
        click.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(largest.center().x()),
                                                QString::number(largest.center().y()), QStringLiteral("click"),
                                                QStringLiteral("1")});
        QVERIFY2(finished.wait(AnswerTimeoutMs), name);
        QVERIFY2(settles([&] { return inputFocus() == windowOf(clicked); }),
                 name + ": keyboard on " + QByteArray::number(inputFocus(), 16) + ", gadget "
                     + QByteArray::number(windowOf(m_demo->gadget()), 16) + ", clicked favourite "
                     + QByteArray::number(windowOf(clicked), 16));
    }
}

// Played by the test as the window manager, without one: it focuses a
// favourite after the start, as xfwm4 does as it maps one, and as mutter
// and openbox do for a click while they hold its press. With a button down
// (the test holds one on the bare desktop, where no window of the program
// takes it) the favourite keeps the keyboard; once the button is up, the
// other favourite focused hands the keyboard to the gadget: the start still
// waits for the user's first press. Two starts, each favourite in turn
// focused during the click.
void tst_FavoritesStacking::favouriteFocusedWhileAButtonIsDownKeepsTheKeyboard()
{
    if (!windowManager().isEmpty())
        QSKIP("the test plays the window manager: runs without one");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint bareDesktop(screen.left() + 1, screen.bottom() - 1);
    // The button goes down on the bare desktop (the X server takes the
    // move and the press in order) and up where it went down.
    const auto button = [&](bool down) {
        QStringList arguments{QStringLiteral("mouseup"), QStringLiteral("1")};
        if (down)
            arguments = {QStringLiteral("mousemove"), QString::number(bareDesktop.x()), QString::number(bareDesktop.y()),
                         QStringLiteral("mousedown"), QStringLiteral("1")};
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    };
    const auto focus = [](const QWidget* window) {
        xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_PARENT, windowOf(window), XCB_CURRENT_TIME);
        xcb_flush(connection());
    };
    for (int start = 1; start <= 2; ++start) {
        const QByteArray name = "start " + QByteArray::number(start);
        m_demo.reset();
        m_demo = std::make_unique<DemoWithFavourites>();
        QVERIFY(m_demo->open(true));
        NavigationWindow* gadget = m_demo->gadget();
        QVERIFY2(settles([&] { return gadgetAtWorkUnderItsFavourites(); }), name);
        const QList<BaseSceneWindow*> favourites = m_demo->favourites();
        BaseSceneWindow* clicked = favourites.at(start % 2);
        BaseSceneWindow* other = favourites.at((start + 1) % 2);
        QVERIFY2(!favouritesInput(favourites).contains(bareDesktop), name);

        Presses presses(nullptr);
        QVERIFY2(button(true), name);
        auto release = qScopeGuard([&] { button(false); });
        focus(clicked);
        QTRY_VERIFY2(clicked->isActiveWindow(), name);
        // The program's answer to the activation, queued as it came.
        QVERIFY2(programCaughtUp(gadget) && programCaughtUp(gadget), name);
        QVERIFY2(inputFocus() == windowOf(clicked), name + ": handed over during the click");
        QVERIFY2(button(false), name);
        release.dismiss();
        QVERIFY2(presses.count == 0, name + ": the held press reached the program");

        focus(other);
        QVERIFY2(settles([&] { return inputFocus() == windowOf(gadget) && gadget->isActiveWindow(); }),
                 name + ": not handed over once the button was up");
    }
}

void tst_FavoritesStacking::windowsToAnswerStayAboveTheFavourites_data()
{
    QTest::addColumn<bool>("messageBox");
    QTest::newRow("settings dialog") << false;
    QTest::newRow("message box") << true;
}

// The favourites lie where the program's windows to answer open: the
// settings dialog, in the middle of the screen (where the X server holds
// it at each opening), and the message box that
// tells the user a favourite dragged out of the carousel is there already,
// over the gadget's middle. Each ends above them, taking the clicks made
// where they lie, and the favourites go back above the gadget once it
// closes; three times.
void tst_FavoritesStacking::windowsToAnswerStayAboveTheFavourites()
{
    QFETCH(bool, messageBox);
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
        QSKIP("needs xdotool");
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    m_demo = std::make_unique<DemoWithFavourites>();
    QVERIFY(m_demo->open(false, middle));
    NavigationWindow* gadget = m_demo->gadget();
    gadget->bringToFront();
    QVERIFY(settles([&] { return favouritesAboveTheGadget(); }));
    if (messageBox) {
        // The program's own message boxes, not the fixture's recorder.
        MessageBoxes::setInstance(nullptr);
        clickIcon(gadget, BaseController::SCENARIOS_PAGE_ID);
        QTRY_COMPARE(CarouselLookup::shownIcon(gadget->navigationControl(), GOOD_MORNING).id(), GOOD_MORNING);
    }
    for (int round = 1; round <= 3; ++round) {
        const QByteArray name = "round " + QByteArray::number(round);
        if (messageBox) {
            bool answered = false;
            QTimer::singleShot(0, gadget, [&] {
                const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                const auto close = qScopeGuard([&] {
                    if (box)
                        box->done(QMessageBox::Ok);
                });
                QVERIFY(box);
                QVERIFY(box->text().contains(QStringLiteral("already a favorite")));
                answerAboveTheFavourites(box);
                answered = !QTest::currentTestFailed();
            });
            // Dragged out of the carousel once more.
            Corvane::Gadgets::NavigationControl* carousel = gadget->navigationControl();
            Q_EMIT carousel->requestShortcut(CarouselLookup::shownIcon(carousel, GOOD_MORNING));
            QVERIFY2(answered, name);
        } else {
            QVERIFY2(clickConfigure(), name);
            const auto* settings = m_demo->navigation()->userConfigurationController();
            QTRY_VERIFY2_WITH_TIMEOUT(settings->dialog(), name, AnswerTimeoutMs);
            QPointer<Corvane::Gadgets::UserConfigurationAreaDialog> dialog = settings->dialog();
            // In the middle of the gadget's screen, never at its corner.
            const QPoint place = middle - QPoint(dialog->width() / 2, dialog->height() / 2);
            QVERIFY2(QTest::qWaitForWindowExposed(dialog, AnswerTimeoutMs), name);
            QVERIFY2(settles([&] { return dialog && placeOnScreen(windowOf(dialog)) == place; }), name);
            answerAboveTheFavourites(dialog);
            if (dialog)
                dialog->close();
            QVERIFY2(!QTest::currentTestFailed(), name);
            QTRY_VERIFY2(dialog.isNull(), name);
        }
        QVERIFY2(settles([&] { return favouritesAboveTheGadget(); }), name + " closed");
    }
}

namespace {

uint32_t currentWorkspace()
{
    return cardinals(root(), "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL).value(0, 0);
}

// Switches to a workspace as a pager asks (EWMH); false when the window
// manager never does.
bool switchToWorkspace(uint32_t workspace)
{
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = root();
    request.type = atom("_NET_CURRENT_DESKTOP");
    request.data.data32[0] = workspace;
    request.data.data32[1] = serverTime();
    xcb_send_event(connection(), 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection());
    return QTest::qWaitFor([workspace] { return currentWorkspace() == workspace; }, AnswerTimeoutMs);
}

bool isOnWorkspace(const QWidget* window, uint32_t workspace)
{
    return cardinals(windowOf(window), "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL).value(0, 0) == workspace;
}

} // namespace

void tst_FavoritesStacking::trayBringsTheGadgetFromAnotherWorkspace_data()
{
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("tray click") << false;
    QTest::newRow("tray menu") << true;
}

// The gadget and its favourites shown on one workspace, the user on
// another: the tray's left click, or its menu's show or hide, brings the
// gadget with all its favourites to the user's workspace, where the gadget
// takes the keyboard, and the user stays there; the next one hides it.
// Twice, each time from another workspace.
void tst_FavoritesStacking::trayBringsTheGadgetFromAnotherWorkspace()
{
    QFETCH(bool, fromTheMenu);
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    if (cardinals(root(), "_NET_NUMBER_OF_DESKTOPS", XCB_ATOM_CARDINAL).value(0, 0) < 3)
        QSKIP("the window manager has fewer than three workspaces");
    QVERIFY(switchToWorkspace(0));
    m_demo = std::make_unique<DemoWithFavourites>();
    m_demo->withTray = true;
    QVERIFY(m_demo->open());
    NavigationWindow* gadget = m_demo->gadget();
    QSystemTrayIcon* tray = m_demo->navigation()->menus()->trayIcon();
    QVERIFY(tray);
    const auto clickTray = [&] {
        if (fromTheMenu)
            m_demo->navigation()->menus()->trayShowHideAction()->trigger();
        else
            emit tray->activated(QSystemTrayIcon::Trigger);
    };
    gadget->bringToFront();
    QVERIFY(settles([&] { return gadgetAtWorkUnderItsFavourites(); }));
    for (const uint32_t workspace : {1u, 2u}) {
        const QByteArray name = "to workspace " + QByteArray::number(workspace);
        QVERIFY2(switchToWorkspace(workspace), name);
        QVERIFY2(windowManagerCaughtUp(), name);
        clickTray();
        const auto broughtHere = [&] {
            QList<BaseSceneWindow*> windows = m_demo->favourites();
            windows.append(gadget);
            return std::all_of(windows.begin(), windows.end(),
                               [&](const BaseSceneWindow* w) {
                                   return isOnWorkspace(w, workspace) && isViewable(windowOf(w));
                               })
                   && gadgetAtWorkUnderItsFavourites();
        };
        const auto seen = [&] {
            QByteArray text = name + ": keyboard on " + QByteArray::number(inputFocus(), 16);
            QList<BaseSceneWindow*> windows = m_demo->favourites();
            windows.append(gadget);
            for (const BaseSceneWindow* w : windows)
                text += ", " + QByteArray::number(windowOf(w), 16) + " on "
                        + QByteArray::number(cardinals(windowOf(w), "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL).value(0, 0))
                        + (isViewable(windowOf(w)) ? " mapped" : " unmapped");
            return text;
        };
        QVERIFY2(settles(broughtHere), seen());
        QCOMPARE(currentWorkspace(), workspace);

        clickTray();
        QVERIFY2(!gadget->isShownOrShowing(), name);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(gadget)), 0u, AnswerTimeoutMs);
        clickTray();
        QVERIFY2(settles([&] { return gadgetAtWorkUnderItsFavourites(); }), name + " shown again");
        QCOMPARE(currentWorkspace(), workspace);
    }
}

QTEST_MAIN(tst_FavoritesStacking)
#include "tst_favoritesstacking.moc"
