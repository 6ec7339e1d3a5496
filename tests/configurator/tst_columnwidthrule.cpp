/*
 * Checks ColumnWidthRule::widths, which turns each column's needed width, its title width and the
 * table width into one width per column. widths_data fixes exact results for small cases that can
 * be traced by hand. sweep walks every table width from 1400 down to 0. At each width it checks
 * properties that must hold, and between neighbouring widths it checks how the columns may change,
 * using sum to total a row of widths.
 */
#include "pages/ColumnWidthRule.h"

#include <QTest>

#include <algorithm>
#include <numeric>

using Corvane::Configurator::ColumnWidthRule;
using Widths = QList<int>;

namespace {

// Totals a list of widths; an empty list gives 0.
int sum(const Widths& widths)
{
    return std::accumulate(widths.cbegin(), widths.cend(), 0);
}

} // namespace

class tst_ColumnWidthRule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widths_data();
    void widths();
    void sweep_data();
    void sweep();
};

void tst_ColumnWidthRule::widths_data()
{
    QTest::addColumn<Widths>("needs");
    QTest::addColumn<Widths>("titles");
    QTest::addColumn<int>("tableWidth");
    QTest::addColumn<Widths>("expected");

    // The needs total 180, exactly the table width, so each column gets its need unchanged.
    QTest::newRow("needs fit exactly") << Widths{100, 50, 30} << Widths{40, 40, 30} << 180 << Widths{100, 50, 30};
    // 188 - 180 leaves 8 spare pixels: 2 go to each of the three columns and the 2 left over go to
    // the first two, giving 103, 53, 32.
    QTest::newRow("room shared out, odd pixels first")
        << Widths{100, 50, 30} << Widths{40, 40, 30} << 188 << Widths{103, 53, 32};
    // Only one pixel is missing, so only the widest column, 100, drops to 99.
    QTest::newRow("one pixel short: the widest gives it")
        << Widths{100, 50, 30} << Widths{40, 40, 30} << 179 << Widths{99, 50, 30};
    // 400 left for two long columns after the short one keeps its need.
    QTest::newRow("two long columns share what is left")
        << Widths{600, 300, 60} << Widths{80, 60, 40} << 460 << Widths{200, 200, 60};
    // 500 minus the short columns' 60 + 70 + 50 leaves 320 for the long one.
    QTest::newRow("a long column takes what the others leave")
        << Widths{900, 60, 70, 50} << Widths{90, 40, 60, 40} << 500 << Widths{320, 60, 70, 50};
    // 461 - 60 leaves 401 for the two long columns: 200 each, and the odd pixel goes to the first.
    QTest::newRow("odd pixel to the first column cut")
        << Widths{600, 300, 60} << Widths{80, 60, 40} << 461 << Widths{201, 200, 60};
    // The level is 30: the first title keeps more than the level.
    QTest::newRow("a title wider than the level stays whole")
        << Widths{400, 400, 400} << Widths{100, 20, 20} << 160 << Widths{100, 30, 30};
    // The titles total 100 + 20 + 20 = 140, the table width, so each column stops at its title.
    QTest::newRow("titles just fit") << Widths{400, 400, 400} << Widths{100, 20, 20} << 140 << Widths{100, 20, 20};
    // At 120 the titles no longer fit; they come back as they are, and their total exceeds the
    // table.
    QTest::newRow("titles do not fit: they stay, the table scrolls")
        << Widths{400, 400, 400} << Widths{100, 20, 20} << 120 << Widths{100, 20, 20};
    // The 300 title is wider than the 200 table, so that column is held to the table width while
    // the other keeps 50.
    QTest::newRow("a title wider than the table") << Widths{300, 50} << Widths{300, 50} << 200 << Widths{200, 50};
    // A lone column gets the whole width whether its need is above it (900 here) or below it (90
    // in the next row).
    QTest::newRow("one column takes the table") << Widths{900} << Widths{60} << 300 << Widths{300};
    QTest::newRow("one short column takes the table") << Widths{90} << Widths{60} << 300 << Widths{300};
    QTest::newRow("no columns") << Widths{} << Widths{} << 300 << Widths{};
    // A zero table width gives every column 0, even with needs of 90 and 10.
    QTest::newRow("no table width") << Widths{90, 10} << Widths{0, 0} << 0 << Widths{0, 0};
}

void tst_ColumnWidthRule::widths()
{
    QFETCH(Widths, needs);
    QFETCH(Widths, titles);
    QFETCH(int, tableWidth);
    QFETCH(Widths, expected);

    QCOMPARE(ColumnWidthRule::widths(needs, titles, tableWidth), expected);
}

void tst_ColumnWidthRule::sweep_data()
{
    QTest::addColumn<Widths>("needs");
    QTest::addColumn<Widths>("titles");

    QTest::newRow("a long description") << Widths{760, 130, 70, 60, 80} << Widths{95, 45, 70, 40, 60};
    QTest::newRow("two long columns") << Widths{300, 125, 420, 90, 250} << Widths{95, 45, 70, 40, 120};
    QTest::newRow("short columns") << Widths{120, 90, 60} << Widths{95, 45, 60};
    QTest::newRow("equal needs") << Widths{200, 200, 200, 200} << Widths{50, 50, 50, 50};
}

// From far wider than the needs down to below the titles, pixel by pixel:
// the columns fill the table while the titles fit, none wider than the
// table; a column narrows by a pixel at most per pixel; none is cut while
// another keeps more than it needs or more than the widest cut one.
void tst_ColumnWidthRule::sweep()
{
    QFETCH(Widths, needs);
    QFETCH(Widths, titles);

    Widths before;
    // 1400 is above every needs total in sweep_data (the largest is 1185), and 0 is below every
    // titles total. Each run therefore passes through spare room, cut columns and overflowing
    // titles.
    for (int width = 1400; width >= 0; --width) {
        const Widths widths = ColumnWidthRule::widths(needs, titles, width);
        // Labels each failure with the width it happened at.
        const QByteArray at = QByteArray::number(width) + " px";
        QCOMPARE(widths.size(), needs.size());
        // While the titles fit, the columns fill the table exactly. Once they do not, either the
        // titles come back unchanged or no column is wider than the table.
        if (sum(titles) <= width)
            QVERIFY2(sum(widths) == width, at);
        else
            QVERIFY2(widths == titles || *std::max_element(widths.cbegin(), widths.cend()) <= width, at);
        int widestCut = 0;
        bool cut = false;
        for (int column = 0; column < widths.size(); ++column) {
            // Each column keeps at least its title, or the whole table when that is narrower, and
            // never exceeds the larger of the table width and its title.
            QVERIFY2(widths.at(column) >= std::min(titles.at(column), width), at);
            QVERIFY2(widths.at(column) <= std::max(width, titles.at(column)), at);
            // A column counts as cut when it gets less than its need; the widest cut width then
            // bounds the other columns.
            if (widths.at(column) < needs.at(column)) {
                cut = true;
                widestCut = std::max(widestCut, widths.at(column));
            }
            // One pixel narrower, each column keeps its width or loses exactly one pixel. The
            // check is skipped at the first width, when there is no earlier row.
            if (!before.isEmpty())
                QVERIFY2(before.at(column) - widths.at(column) >= 0 && before.at(column) - widths.at(column) <= 1, at);
        }
        // Only checked when some column is cut: no column then exceeds its need, and a column more
        // than a pixel wider than the widest cut one must sit exactly at its title or its need.
        for (int column = 0; cut && column < widths.size(); ++column) {
            QVERIFY2(widths.at(column) <= needs.at(column), at);
            // A column keeping more than a cut one does for its title.
            QVERIFY2(widths.at(column) <= widestCut + 1 || widths.at(column) == titles.at(column)
                         || widths.at(column) == needs.at(column),
                     at);
        }
        // The widths at this pixel become the reference for the next, narrower one.
        before = widths;
    }
}

QTEST_GUILESS_MAIN(tst_ColumnWidthRule)
#include "tst_columnwidthrule.moc"
