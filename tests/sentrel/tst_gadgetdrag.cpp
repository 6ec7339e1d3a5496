/*
 * Checks the arithmetic of a gadget drag begun with start(press, hot spot, gadget position,
 * scale). scalePercent turns the cursor's distance from the hot spot into a percent of the given
 * scale range, and position moves the gadget by the cursor's offset from the press. Each row
 * builds a fresh GadgetDrag, starts it and asks one question, so no state passes between rows.
 */
#include "windows/GadgetDrag.h"

#include <QTest>

#include <optional>

using Corvane::Sentrel::GadgetDrag;

// Lets a QTest data column and QFETCH hold std::optional<int>, where an empty value means the
// cursor gives no resize.
Q_DECLARE_METATYPE(std::optional<int>)

// The resize and move drags measured against the press: the hot spot at
// (100, 100), pressed 40 pixels to its right, over a scale of 0.5 to 1.5.
class tst_GadgetDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleFollowsTheDistanceFromTheHotSpot_data();
    void scaleFollowsTheDistanceFromTheHotSpot();
    void pressOnTheHotSpotResizesNothing();
    void moveRoundsHalvesUpwards_data();
    void moveRoundsHalvesUpwards();
};

void tst_GadgetDrag::scaleFollowsTheDistanceFromTheHotSpot_data()
{
    QTest::addColumn<double>("scaleAtPress");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<std::optional<int>>("percent");

    QTest::newRow("at the press") << 1.0 << QPoint(140, 100) << std::optional(50);
    // The scale follows the ratio to the press distance of 40: at 30 pixels, 1.0 × 30/40 = 0.75,
    // which is (0.75 − 0.5)/(1.5 − 0.5) = 25 percent; 60 pixels gives 1.5, 100 percent, and
    // farther or nearer rows are held at 100 or 0.
    QTest::newRow("three quarters of the way") << 1.0 << QPoint(130, 100) << std::optional(25);
    QTest::newRow("to the largest") << 1.0 << QPoint(160, 100) << std::optional(100);
    QTest::newRow("beyond the largest") << 1.0 << QPoint(4000, 100) << std::optional(100);
    QTest::newRow("to the smallest") << 1.0 << QPoint(120, 100) << std::optional(0);
    QTest::newRow("nearer than the smallest") << 1.0 << QPoint(101, 100) << std::optional(0);
    QTest::newRow("on the hot spot") << 1.0 << QPoint(100, 100) << std::optional(0);
    // Distance is straight-line, not along the press direction: 40 pixels below the hot spot gives
    // the same 50 as 40 to its right.
    QTest::newRow("at right angles, as far") << 1.0 << QPoint(100, 140) << std::optional(50);
    // Once the cursor is past the hot spot on the side away from the press, even by one pixel, the
    // test expects no percent.
    QTest::newRow("just across the hot spot") << 1.0 << QPoint(99, 100) << std::optional<int>();
    QTest::newRow("far across the hot spot") << 1.0 << QPoint(-200, 100) << std::optional<int>();
    // With 0.75 at the press, 80 pixels is twice the press distance, so 0.75 × 2 = 1.5, the top of
    // the range.
    QTest::newRow("smaller at the press, twice as far") << 0.75 << QPoint(180, 100) << std::optional(100);
    QTest::newRow("smaller at the press, at the press") << 0.75 << QPoint(140, 100) << std::optional(25);
}

void tst_GadgetDrag::scaleFollowsTheDistanceFromTheHotSpot()
{
    QFETCH(double, scaleAtPress);
    QFETCH(QPoint, cursor);
    QFETCH(std::optional<int>, percent);
    GadgetDrag drag;
    drag.start(QPoint(140, 100), QPoint(100, 100), QPointF(50, 50), scaleAtPress);
    QCOMPARE(drag.scalePercent(cursor, 0.5, 1.5), percent);
}

void tst_GadgetDrag::pressOnTheHotSpotResizesNothing()
{
    GadgetDrag drag;
    // The press distance is zero here, and the test expects no percent for any cursor, including
    // one on the hot spot.
    drag.start(QPoint(100, 100), QPoint(100, 100), QPointF(50, 50), 1.0);
    for (const QPoint& cursor : {QPoint(100, 100), QPoint(101, 100), QPoint(500, 500)})
        QCOMPARE(drag.scalePercent(cursor, 0.5, 1.5), std::optional<int>());
}

void tst_GadgetDrag::moveRoundsHalvesUpwards_data()
{
    QTest::addColumn<QPointF>("gadgetAtPress");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("position");

    // The gadget moves by the cursor's offset from the press at (140, 100): (150, 90) is (+10,
    // −10), so (50, 50) goes to (60, 40).
    QTest::newRow("whole pixels") << QPointF(50, 50) << QPoint(150, 90) << QPoint(60, 40);
    QTest::newRow("halves") << QPointF(50.5, 50.5) << QPoint(140, 100) << QPoint(51, 51);
    // Halves round towards larger values even below zero: −10.5 gives −10 and −0.5 gives 0.
    QTest::newRow("halves left of and above the desktop")
        << QPointF(-10.5, -0.5) << QPoint(140, 100) << QPoint(-10, 0);
    // Other fractions round to the nearest: 50.25 + 1 = 51.25 gives 51, and −3.75 − 1 = −4.75
    // gives −5.
    QTest::newRow("less than halves") << QPointF(50.25, -3.75) << QPoint(141, 99) << QPoint(51, -5);
}

void tst_GadgetDrag::moveRoundsHalvesUpwards()
{
    QFETCH(QPointF, gadgetAtPress);
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, position);
    GadgetDrag drag;
    drag.start(QPoint(140, 100), QPoint(100, 100), gadgetAtPress, 1.0);
    QCOMPARE(drag.position(cursor), position);
}

QTEST_GUILESS_MAIN(tst_GadgetDrag)
#include "tst_gadgetdrag.moc"
