// The view of a scene window lets go of the pointer when its window hides:
// a button that hid its own window comes back in its normal look, however
// the user left it (hovered, pressed and released, the press's release
// never heard), and the pointer lights it and leaves it as before. Played
// with the user's presses and releases on the real program's view.
#include "CarouselJourney.h"

#include "home/NavigationMenus.h"
#include "windows/SceneView.h"

#include "controls/SvgButton.h"
#include "energy/EnergyDataContainer.h"
#include "navigation/NavigationContainer.h"

#include <QApplication>
#include <QSystemTrayIcon>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Gadgets::EnergyDataContainer;
using Corvane::Gadgets::SvgButton;
using Corvane::Gadgets::SvgElement;

namespace {

const int MAIN_METER = 33;

enum class Closing { FullScreenClose, GadgetClose, DataWindowClose };

} // namespace

Q_DECLARE_METATYPE(Closing)

class tst_SceneView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buttonThatHidItsWindowComesBackInItsNormalLook_data();
    void buttonThatHidItsWindowComesBackInItsNormalLook();

private:
    QWidget* viewport() const { return m_journey->window()->view()->viewport(); }
    // The button the closing is made with, as it is shown now.
    SvgButton* closeButton(Closing closing) const;
    // The window, or the data window, shown again as the user shows it.
    void showAgain(Closing closing, QSystemTrayIcon* tray);
    bool shown(Closing closing) const;

    std::unique_ptr<CarouselJourney> m_journey;
};

void tst_SceneView::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

SvgButton* tst_SceneView::closeButton(Closing closing) const
{
    NavigationWindow* window = m_journey->window();
    switch (closing) {
    case Closing::FullScreenClose:
        return window->navigationContainer()->fullScreenCloseButton();
    case Closing::GadgetClose:
        return window->navigationControl()->closeButton();
    case Closing::DataWindowClose:
        break;
    }
    auto* data = dynamic_cast<EnergyDataContainer*>(window->carouselController()->currentControl());
    return data ? data->energyDataViewFrame()->closeButton() : nullptr;
}

bool tst_SceneView::shown(Closing closing) const
{
    NavigationWindow* window = m_journey->window();
    if (closing == Closing::DataWindowClose)
        return window->carouselController()->isCarouselVisible();
    return window->isVisible();
}

void tst_SceneView::showAgain(Closing closing, QSystemTrayIcon* tray)
{
    if (closing == Closing::DataWindowClose) {
        m_journey->clickIcon(MAIN_METER);
        return;
    }
    // A left click on the tray icon.
    emit tray->activated(QSystemTrayIcon::Trigger);
}

void tst_SceneView::buttonThatHidItsWindowComesBackInItsNormalLook_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("full-screen close") << Closing::FullScreenClose;
    QTest::newRow("gadget's close") << Closing::GadgetClose;
    QTest::newRow("data window's close") << Closing::DataWindowClose;
}

void tst_SceneView::buttonThatHidItsWindowComesBackInItsNormalLook()
{
    QFETCH(Closing, closing);
    m_journey = std::make_unique<CarouselJourney>();
    NavigationController::Seams seams = NavigationController::seams();
    seams.systemTrayAvailable = [] { return true; };
    NavigationController::setSeams(seams);
    m_journey->start(0, CarouselJourney::Centred);
    NavigationWindow* window = m_journey->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSystemTrayIcon* tray = m_journey->navigation()->menus()->trayIcon();
    QVERIFY(tray);
    if (closing == Closing::DataWindowClose) {
        m_journey->openPage(BaseController::ENERGY_DATA_PAGE_ID);
        m_journey->clickIcon(MAIN_METER);
    } else if (closing == Closing::FullScreenClose) {
        QTest::keyClick(viewport(), Qt::Key_F11);
        QTRY_VERIFY(window->isInFullScreenMode());
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    for (int round = 1; round <= 2; ++round) {
        m_journey->settle();
        SvgButton* button = closeButton(closing);
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->state(), SvgButton::Normal);
        // The pointer comes onto the button and presses it there.
        const QPoint onButton = SceneInput::viewportPoint(window, SceneInput::hitPoint(button));
        QTest::mouseMove(viewport(), onButton);
        QCOMPARE(button->state(), SvgButton::Hover);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, onButton);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, onButton);
        QTRY_VERIFY2(!shown(closing), qPrintable(QStringLiteral("round %1").arg(round)));

        showAgain(closing, tray);
        QTRY_VERIFY(shown(closing));
        m_journey->settle();
        button = closeButton(closing);
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->state(), SvgButton::Normal);
        QCOMPARE(button->currentElementId(), button->baseId() + SvgButton::DEFAULT_SUFFIX);
        // The pointer lights it again, and leaves it unlit.
        QTest::mouseMove(viewport(), QPoint(2, 2));
        QTest::mouseMove(viewport(), onButton);
        QCOMPARE(button->state(), SvgButton::Hover);
        QTest::mouseMove(viewport(), QPoint(2, 2));
        QCOMPARE(button->state(), SvgButton::Normal);
    }
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tst_SceneView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sceneview.moc"
