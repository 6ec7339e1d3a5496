// The keyboard on the carousel: Escape closes the inner ring, then the outer
// one, then goes back or home; Return clicks the selected icon or presses
// and releases the open ring's current button; the arrows turn the open
// ring, else the carousel.

#include "pagekit/NavigationKeys.h"

#include "SentrelFixture.h"

#include "commandcontrol/CommandControl.h"
#include "dropdown/SvgDropDown.h"
#include "label/Label.h"
#include "navigation/NavigationLabels.h"
#include "models/NavigationIcon.h"
#include "navigation/NavigationControl.h"
#include "theme/ThemeProvider.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Corvane::Gadgets::CommandControl;
using Corvane::Gadgets::NavigationControl;
using Corvane::Gadgets::ThemeProvider;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::Sentrel::Controllers::NavigationKeys;

namespace {

// Icon ids start here rather than at zero, so an id never equals its index: the third icon has
// index 2 but id 102, which lets returnClicksTheSelectedIcon tell the two signal arguments apart.
const int FIRST_ID = 100;

// Each call builds a new list, but every call gives the same name and id at each index, so a later
// icons(7).at(2) can stand for the carousel's third icon.
QList<NavigationIcon> icons(int count)
{
    QList<NavigationIcon> list;
    for (int i = 0; i < count; ++i)
        list << NavigationIcon(ThemeProvider::LIGHTS_SYSTEM, QStringLiteral("Light %1").arg(i), FIRST_ID + i);
    return list;
}

// Both buttons, ON and OFF, share one icon with id 1; the ring has no parent item, so the returned
// pointer alone owns it.
std::unique_ptr<CommandControl> ring(const QString& rendererName)
{
    auto control = std::make_unique<CommandControl>(ThemeProvider::getRendererFor(rendererName), QPointF(), nullptr);
    const NavigationIcon icon(ThemeProvider::LIGHTS_SYSTEM, QString(), 1);
    control->setActiveButtons({{icon, QStringLiteral("ON")}, {icon, QStringLiteral("OFF")}}, QPointF());
    return control;
}

// The carousel with seven icons in a scene, and its rings as the test opens
// them (they are made first so that they outlive the carousel).
struct Carousel
{
    // Adding the carousel to the scene makes the scene delete it when the fixture is destroyed,
    // which is why control is a plain pointer.
    Carousel()
        : control(new NavigationControl(ThemeProvider::getRendererFor(ThemeProvider::NAVIGATION)))
    {
        scene.addItem(control);
        control->setIcons(icons(7), true);
    }

    // A count of 0 opens nothing, 1 opens the outer ring, and 2 also opens the inner one, always
    // after the outer; animations are then run to their end so keys meet a settled carousel.
    void openRings(int count)
    {
        if (count > 0)
            control->setCommandControl1(outer.get(), 0);
        if (count > 1)
            control->setCommandControl2(inner.get());
        finishAnimations();
    }

    // Only animations that are children of the carousel are jumped to their last frame, so a test
    // never has to wait for one.
    void finishAnimations() const
    {
        for (QPropertyAnimation* animation : control->findChildren<QPropertyAnimation*>())
            animation->setCurrentTime(animation->duration());
    }

    // The event carries no modifiers and no text; autoRepeat marks the repeated presses a held key
    // sends.
    void press(int key, bool autoRepeat = false) const
    {
        const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        NavigationKeys::press(control, &event);
    }

    void release(int key, bool autoRepeat = false) const
    {
        const QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        NavigationKeys::release(control, &event);
    }

    // Members are destroyed in reverse order, so both rings are declared before the scene to be
    // destroyed after it and the carousel it deletes.
    std::unique_ptr<CommandControl> outer = ring(ThemeProvider::COMMAND_CONTROL);
    std::unique_ptr<CommandControl> inner = ring(ThemeProvider::COMMAND_CONTROL_2);
    QGraphicsScene scene;
    NavigationControl* control;
};

} // namespace

class tst_NavigationKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The program theme must be loaded before any renderer is fetched, including those the
    // fixture's rings request.
    void initTestCase() { SentrelFixture::useProgramTheme(); }
    void cleanupTestCase() { ThemeProvider::clear(); }

    void escapeStepsBack_data();
    void escapeStepsBack();
    void returnClicksTheSelectedIcon();
    void returnPressesTheRingsCurrentButton();
    void arrowsTurnTheOpenRingElseTheCarousel_data();
    void arrowsTurnTheOpenRingElseTheCarousel();
    void activeRingIsTheInnerOne();
};

// The first two columns set the state; the rest say which signal the single Escape should emit.
// With two rings only the inner closes, with one only the outer, with none the back button goes
// back if shown, else home; with a drop-down open no signal fires at all.
void tst_NavigationKeys::escapeStepsBack_data()
{
    QTest::addColumn<int>("rings");
    QTest::addColumn<bool>("backButton");
    QTest::addColumn<bool>("innerClosed");
    QTest::addColumn<bool>("outerClosed");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("home");
    QTest::addColumn<bool>("dropDownOpen");

    QTest::newRow("inner ring open") << 2 << true << true << false << false << false << false;
    QTest::newRow("outer ring open") << 1 << true << false << true << false << false << false;
    QTest::newRow("device page") << 0 << true << false << false << true << false << false;
    QTest::newRow("home page") << 0 << false << false << false << false << true << false;
    // An open drop-down of the labels closes first, alone.
    QTest::newRow("drop-down on a device page") << 0 << true << false << false << false << false << true;
    QTest::newRow("drop-down with a ring open") << 1 << true << false << false << false << false << true;
    QTest::newRow("drop-down on the home page") << 0 << false << false << false << false << false << true;
}

void tst_NavigationKeys::escapeStepsBack()
{
    QFETCH(int, rings);
    QFETCH(bool, backButton);
    QFETCH(bool, dropDownOpen);
    Carousel carousel;
    carousel.openRings(rings);
    carousel.control->setShowBackButton(backButton);
    // The second label's row-2 drop-down stands for any open drop-down of the labels.
    Corvane::Gadgets::SvgDropDown* dropDown = carousel.control->labels()->labelAt(1)->row2DropDown();
    dropDown->setExpanded(dropDownOpen);
    QSignalSpy innerClosed(carousel.control, &NavigationControl::commandControl2Closed);
    QSignalSpy outerClosed(carousel.control, &NavigationControl::commandControl1Closed);
    QSignalSpy back(carousel.control, &NavigationControl::backButtonClicked);
    QSignalSpy home(carousel.control, &NavigationControl::homeButtonClicked);

    carousel.press(Qt::Key_Escape);
    // Closing may animate, so animations are finished before the spies are read.
    carousel.finishAnimations();

    QTEST(!innerClosed.isEmpty(), "innerClosed");
    QTEST(!outerClosed.isEmpty(), "outerClosed");
    QTEST(!back.isEmpty(), "back");
    QTEST(!home.isEmpty(), "home");
    // Every row must end with the drop-down collapsed, whether it started open or not.
    QVERIFY(!dropDown->isExpanded());
}

// With nothing selected Return emits nothing; once the third icon is selected, the keypad Enter
// key acts like Return and sends its icon, its segment index and false.
void tst_NavigationKeys::returnClicksTheSelectedIcon()
{
    Carousel carousel;
    QSignalSpy clicked(carousel.control, &NavigationControl::navigationIconClicked);
    carousel.press(Qt::Key_Return);
    QVERIFY(clicked.isEmpty());

    QVERIFY(carousel.control->setSelectedIcon(icons(7).at(2), false));
    carousel.press(Qt::Key_Enter);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(0).value<NavigationIcon>().id(), FIRST_ID + 2);
    QCOMPARE(clicked.first().at(1).toInt(), carousel.control->selectedSegmentIndex());
    QCOMPARE(clicked.first().at(2).toBool(), false);
}

// selectNext gives the outer ring a current button. Only the first press counts and the
// auto-repeated one is ignored; likewise only the real release clicks, with the same argument the
// press sent, and the carousel sees no icon click.
void tst_NavigationKeys::returnPressesTheRingsCurrentButton()
{
    Carousel carousel;
    carousel.openRings(1);
    carousel.outer->selectNext();
    QVERIFY(carousel.outer->selectedIndex() >= 0);
    QSignalSpy pressed(carousel.outer.get(), &CommandControl::elementPress);
    QSignalSpy clicked(carousel.outer.get(), &CommandControl::elementClick);
    QSignalSpy iconClicked(carousel.control, &NavigationControl::navigationIconClicked);

    carousel.press(Qt::Key_Return);
    carousel.press(Qt::Key_Return, true);
    QCOMPARE(pressed.size(), 1);
    QVERIFY(clicked.isEmpty());

    carousel.release(Qt::Key_Return, true);
    QVERIFY(clicked.isEmpty());
    carousel.release(Qt::Key_Return);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(0), pressed.first().at(0));
    QVERIFY(iconClicked.isEmpty());
}

void tst_NavigationKeys::arrowsTurnTheOpenRingElseTheCarousel_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("left") << int(Qt::Key_Left);
    QTest::newRow("right") << int(Qt::Key_Right);
}

// The first press, with no ring open, selects a carousel segment; once the outer ring is open the
// same key turns the ring and the carousel keeps its segment.
void tst_NavigationKeys::arrowsTurnTheOpenRingElseTheCarousel()
{
    QFETCH(int, key);
    Carousel carousel;
    carousel.press(key);
    const int selected = carousel.control->selectedSegmentIndex();
    QVERIFY(selected >= 0);

    carousel.openRings(1);
    carousel.press(key);
    QVERIFY(carousel.outer->selectedIndex() >= 0);
    QCOMPARE(carousel.control->selectedSegmentIndex(), selected);
}

// A null carousel or one without rings gives null; with one ring the outer is active, and with two
// the inner.
void tst_NavigationKeys::activeRingIsTheInnerOne()
{
    Carousel carousel;
    QCOMPARE(NavigationKeys::activeCommandControl(nullptr), nullptr);
    QCOMPARE(NavigationKeys::activeCommandControl(carousel.control), nullptr);
    carousel.openRings(1);
    QCOMPARE(NavigationKeys::activeCommandControl(carousel.control), carousel.outer.get());
    carousel.control->setCommandControl2(carousel.inner.get());
    QCOMPARE(NavigationKeys::activeCommandControl(carousel.control), carousel.inner.get());
}

// The .moc include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(tst_NavigationKeys)
#include "tst_navigationkeys.moc"
