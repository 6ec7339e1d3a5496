// The keyboard comes back when one of the program's windows that holds it
// closes: to the window it came from, else to the gadget's window. Run
// offscreen and under openbox (run-on-x11.sh), which focuses no window when
// the focused one goes.
#include "windows/FocusReturn.h"

#include "desktop/SceneWindowHints.h"
#include "utilities/WidgetUtilities.h"
#include "SentrelFixture.h"
#include "TestSceneWindow.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <memory>

using Corvane::Sentrel::FocusReturn;
using Corvane::Sentrel::SceneWindowHints;

class tst_FocusReturn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void closedWindowGivesTheKeyboardToTheGadget();
    void closedDialogGivesTheKeyboardToItsParent();
    void windowWithoutTheKeyboardChangesNothing();
    void hiddenGadgetIsNotShownForTheKeyboard();
    void sceneWindowMadeAnewKeepsTheKeyboard();

private:
    bool managed() const;
    static void showActive(QWidget* window);
    void verifyActive(QWidget* window) const;

    std::unique_ptr<QWidget> m_gadget;
    std::unique_ptr<QWidget> m_favorite;
};

bool tst_FocusReturn::managed() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !X11Desktop::windowManager().isEmpty();
}

void tst_FocusReturn::initTestCase()
{
    if (managed() && !X11Desktop::waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
}

void tst_FocusReturn::init()
{
    m_gadget = std::make_unique<QWidget>();
    m_gadget->setGeometry(100, 100, 200, 150);
    new FocusReturn(m_gadget.get());
    m_favorite = std::make_unique<QWidget>();
    m_favorite->setGeometry(400, 100, 200, 150);
    showActive(m_gadget.get());
    verifyActive(m_gadget.get());
}

void tst_FocusReturn::cleanup()
{
    m_favorite.reset();
    m_gadget.reset();
}

void tst_FocusReturn::showActive(QWidget* window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, X11Desktop::AnswerTimeoutMs));
    window->activateWindow();
    SceneWindowHints::activate(window);
}

void tst_FocusReturn::verifyActive(QWidget* window) const
{
    // And still once the window manager has caught up: it may pass the focus
    // through a window it mapped just before.
    if (managed())
        QVERIFY(X11Desktop::settles([&] { return X11Desktop::activeWindow() == X11Desktop::windowOf(window); }));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, X11Desktop::AnswerTimeoutMs);
    QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
}

// A favourite closed while it holds the keyboard, twice.
void tst_FocusReturn::closedWindowGivesTheKeyboardToTheGadget()
{
    for (int round = 1; round <= 2; ++round) {
        showActive(m_favorite.get());
        verifyActive(m_favorite.get());
        m_favorite->close();
        verifyActive(m_gadget.get());
    }
}

// A dialog of a favourite gives the keyboard back to the favourite; the
// favourite, closed next, to the gadget.
void tst_FocusReturn::closedDialogGivesTheKeyboardToItsParent()
{
    showActive(m_favorite.get());
    verifyActive(m_favorite.get());
    for (int round = 1; round <= 2; ++round) {
        QDialog dialog(m_favorite.get());
        dialog.setGeometry(450, 300, 150, 100);
        showActive(&dialog);
        verifyActive(&dialog);
        dialog.reject();
        verifyActive(m_favorite.get());
    }
    m_favorite->close();
    verifyActive(m_gadget.get());
}

// A window closed while another one holds the keyboard leaves it there.
void tst_FocusReturn::windowWithoutTheKeyboardChangesNothing()
{
    showActive(m_favorite.get());
    verifyActive(m_favorite.get());
    QWidget other;
    other.setGeometry(100, 400, 200, 150);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other, X11Desktop::AnswerTimeoutMs));
    showActive(m_favorite.get());
    verifyActive(m_favorite.get());
    other.close();
    // Once a later request has been taken in, the favourite still holds it.
    if (managed())
        QVERIFY(X11Desktop::windowManagerCaughtUp());
    QCoreApplication::processEvents();
    verifyActive(m_favorite.get());
}

// The gadget hidden (from the tray) stays hidden when the favourite that
// holds the keyboard closes.
void tst_FocusReturn::hiddenGadgetIsNotShownForTheKeyboard()
{
    showActive(m_favorite.get());
    verifyActive(m_favorite.get());
    m_gadget->hide();
    m_favorite->close();
    if (managed())
        QVERIFY(X11Desktop::windowManagerCaughtUp());
    QCoreApplication::processEvents();
    QVERIFY(!m_gadget->isVisible());
}

// A favourite that holds the keyboard is hidden and shown again as Qt
// makes its window anew for "Always on top" (on, off, on again): the
// keyboard is not handed to the gadget meanwhile. Offscreen: openbox and
// xfwm4 focus the gadget themselves as the old window goes (the program's
// way back to the favourite is in tst_scenewindowhints).
void tst_FocusReturn::sceneWindowMadeAnewKeepsTheKeyboard()
{
    if (managed())
        QSKIP("the window manager passes the focus on as the old window goes");
    SentrelFixture fixture;
    QStringList log;
    QPoint cursor;
    DiscWindow favorite(&log, &cursor);
    favorite.setMinScale(0.5);
    favorite.setMaxScale(1.5);
    favorite.setScale(50, true);
    favorite.moveTo(QPoint(400, 100));
    favorite.showTo();
    QVERIFY(QTest::qWaitForWindowExposed(&favorite, X11Desktop::AnswerTimeoutMs));
    favorite.activateWindow();
    SceneWindowHints::activate(&favorite);
    verifyActive(&favorite);
    for (const bool onTop : {true, false, true}) {
        Corvane::Utilities::WidgetUtilities::setWindgetOnTop(&favorite, onTop);
        QTRY_VERIFY_WITH_TIMEOUT(favorite.isVisible(), X11Desktop::AnswerTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(&favorite, X11Desktop::AnswerTimeoutMs));
        // Once the queued hand-overs have run.
        QCoreApplication::processEvents();
        QVERIFY2(QApplication::activeWindow() != m_gadget.get(), onTop ? "on top" : "not on top");
    }
}

QTEST_MAIN(tst_FocusReturn)
#include "tst_focusreturn.moc"
