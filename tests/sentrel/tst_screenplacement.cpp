/*
 * Tests how ScreenPlacement keeps a gadget's hot spot on the screens' available areas. Each test
 * builds a placement from a fixed two-screen layout and checks one of two queries. placed() moves
 * a window position so that position plus hot spot lands on the nearest available pixel. rescued()
 * gives a point only for a hot spot that lies off every available area.
 */
#include "windows/ScreenPlacement.h"

#include <QTest>

#include <optional>

using Corvane::Sentrel::ScreenPlacement;

// Lets std::optional<QPoint> serve as a QTest data column and be fetched and compared in
// hotSpotOffTheAvailableAreasIsRescued.
Q_DECLARE_METATYPE(std::optional<QPoint>)

// Two screens side by side: a taller one on the left with a 30-pixel panel
// along its top, and a shorter one on the right without panel. The gadget's
// hot spot lies 50 pixels right of and below its top-left.
class tst_ScreenPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hotSpotStaysOnTheAvailableArea_data();
    void hotSpotStaysOnTheAvailableArea();
    void hotSpotOffTheAvailableAreasIsRescued_data();
    void hotSpotOffTheAvailableAreasIsRescued();

private:
    static ScreenPlacement::ScreenGeometries twoScreens();
};

// The callable answers with the available areas when asked for them, else the full screen
// geometries; only the left screen differs, by its 30-pixel panel.
ScreenPlacement::ScreenGeometries tst_ScreenPlacement::twoScreens()
{
    return [](bool available) {
        return available ? QList<QRect>{QRect(0, 30, 1280, 994), QRect(1280, 0, 1024, 768)}
                         : QList<QRect>{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
    };
}

void tst_ScreenPlacement::hotSpotStaysOnTheAvailableArea_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("placed");

    // Each row gives a window position; the hot spot is that plus (50, 50). Example: (-51, 300)
    // puts the hot spot at (-1, 350), one pixel left of x 0, so it is pulled back to x 0 and the
    // position becomes (-50, 300).
    QTest::newRow("inside") << QPoint(200, 150) << QPoint(200, 150);
    QTest::newRow("hot spot on the left edge") << QPoint(-50, 300) << QPoint(-50, 300);
    QTest::newRow("a pixel beyond the left edge") << QPoint(-51, 300) << QPoint(-50, 300);
    QTest::newRow("far beyond the left edge") << QPoint(-5000, 300) << QPoint(-50, 300);
    QTest::newRow("hot spot on the panel's lower edge") << QPoint(100, -20) << QPoint(100, -20);
    QTest::newRow("a pixel into the panel") << QPoint(100, -21) << QPoint(100, -20);
    QTest::newRow("far above the panel") << QPoint(100, -5000) << QPoint(100, -20);
    QTest::newRow("hot spot on the bottom row") << QPoint(100, 973) << QPoint(100, 973);
    QTest::newRow("a pixel below the bottom row") << QPoint(100, 974) << QPoint(100, 973);
    QTest::newRow("hot spot on the right edge") << QPoint(2253, 300) << QPoint(2253, 300);
    QTest::newRow("a pixel beyond the right edge") << QPoint(2254, 300) << QPoint(2253, 300);
    // Hot spot (5050, 5050) is nearest the right screen's last pixel (2303, 767), so the position
    // becomes (2253, 717).
    QTest::newRow("far beyond the bottom right") << QPoint(5000, 5000) << QPoint(2253, 717);
    QTest::newRow("below the shorter screen, nearer to it") << QPoint(1500, 900) << QPoint(1500, 717);
    // Hot spot (1300, 1000) lies 233 pixels below the right screen but only 21 right of the left
    // screen's last column 1279, so the left screen wins and x becomes 1229.
    QTest::newRow("below the shorter screen, nearer to the taller") << QPoint(1250, 950) << QPoint(1229, 950);
}

void tst_ScreenPlacement::hotSpotStaysOnTheAvailableArea()
{
    QFETCH(QPoint, position);
    QFETCH(QPoint, placed);
    const ScreenPlacement placement(nullptr, twoScreens());
    QCOMPARE(placement.placed(position, QPoint(50, 50)), placed);
}

void tst_ScreenPlacement::hotSpotOffTheAvailableAreasIsRescued_data()
{
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<std::optional<QPoint>>("rescued");

    // Points on an available area, edges and corners included, give no rescue.
    QTest::newRow("on the panel's lower edge") << QPoint(100, 30) << std::optional<QPoint>();
    QTest::newRow("on the right screen's corner") << QPoint(2303, 767) << std::optional<QPoint>();
    // In these rows the rescue is the top-left of the nearest screen's available area: (0, 30)
    // below the panel, (1280, 0) for the right screen.
    QTest::newRow("under the panel") << QPoint(100, 29) << std::optional(QPoint(0, 30));
    QTest::newRow("beyond the right screen") << QPoint(2304, 100) << std::optional(QPoint(1280, 0));
    QTest::newRow("far beyond the left screen") << QPoint(-5000, 500) << std::optional(QPoint(0, 30));
}

void tst_ScreenPlacement::hotSpotOffTheAvailableAreasIsRescued()
{
    QFETCH(QPoint, hotSpot);
    QFETCH(std::optional<QPoint>, rescued);
    const ScreenPlacement placement(nullptr, twoScreens());
    QCOMPARE(placement.rescued(hotSpot), rescued);
}

QTEST_MAIN(tst_ScreenPlacement)
#include "tst_screenplacement.moc"
