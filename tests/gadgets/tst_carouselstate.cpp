// The carousel's shared state: which icon each segment shows on the circular
// list (the last entry of a long list being the empty gap), and the
// exchanges and turns of the list a drag makes.

#include "controls/IconRenderer.h"
#include "models/NavigationIcon.h"
#include "navigation/CarouselState.h"

#include <QTest>

using namespace Corvane::Gadgets;
using Models::NavigationIcon;

namespace {

// Icons with the ids 1 .. count, followed by the gap when asked for.
QList<NavigationIcon> iconList(int count, bool withGap)
{
    QList<NavigationIcon> list;
    for (int id = 1; id <= count; ++id)
        list << NavigationIcon(Utilities::IconRenderer(), QStringLiteral("Device %1").arg(id), id);
    if (withGap)
        list << NavigationIcon();
    return list;
}

QList<int> idsOf(const QList<NavigationIcon>& icons)
{
    QList<int> ids;
    for (const NavigationIcon& icon : icons)
        ids << icon.id();
    return ids;
}

} // namespace

class tst_CarouselState : public QObject
{
    Q_OBJECT

private slots:
    void segmentShowsIconOfCircle_data();
    void segmentShowsIconOfCircle();
    void swapIconsWrapsIndexes_data();
    void swapIconsWrapsIndexes();
    void rotateIconsPutsIconFirst();
};

void tst_CarouselState::segmentShowsIconOfCircle_data()
{
    QTest::addColumn<int>("icons");
    QTest::addColumn<bool>("withGap");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("iconIndex");
    QTest::addColumn<bool>("gap");
    QTest::addColumn<int>("restingState");

    // Resting states are compared as plain ints because the column is declared as int.
    const int normal = SvgButton::Normal;
    const int disabled = SvgButton::Disabled;
    QTest::newRow("empty list") << 0 << false << 0 << 0 << -1 << false << disabled;
    QTest::newRow("short list, first segment") << 3 << false << 0 << 0 << 0 << false << normal;
    QTest::newRow("short list, last icon") << 3 << false << 0 << 2 << 2 << false << normal;
    // A short list without a gap does not wrap: segment 3 of three icons maps to no icon and rests
    // disabled.
    QTest::newRow("short list, beyond its end") << 3 << false << 0 << 3 << -1 << false << disabled;
    QTest::newRow("before segment 0") << 3 << false << 0 << -1 << -1 << false << disabled;
    // Eight icons plus the gap make a circle of nine entries; first index 2 plus segment 3 gives
    // index 5.
    QTest::newRow("long list, within") << 8 << true << 2 << 3 << 5 << false << normal;
    // 5 + 3 = 8 lands on the gap entry, which reports showsGap and rests disabled.
    QTest::newRow("long list, the gap") << 8 << true << 5 << 3 << 8 << true << disabled;
    // 5 + 4 = 9 wraps modulo nine to index 0.
    QTest::newRow("long list, past the gap") << 8 << true << 5 << 4 << 0 << false << normal;
    // 8 + 8 = 16 wraps to 7, the last real icon.
    QTest::newRow("long list, last entry") << 8 << true << 8 << 8 << 7 << false << normal;
    // A segment equal to the circle's size of nine, like segment -1, maps to no icon and rests
    // disabled.
    QTest::newRow("long list, segment at its size") << 8 << true << 0 << 9 << -1 << false << disabled;
}

void tst_CarouselState::segmentShowsIconOfCircle()
{
    QFETCH(int, icons);
    QFETCH(bool, withGap);
    QFETCH(int, first);
    QFETCH(int, segment);
    QFETCH(int, iconIndex);
    QFETCH(bool, gap);
    QFETCH(int, restingState);

    CarouselState state;
    state.setIcons(iconList(icons, withGap));
    state.setFirstIconIndex(first);

    QCOMPARE(state.iconIndexBySegment(segment), iconIndex);
    QCOMPARE(state.showsGap(segment), gap);
    QCOMPARE(int(state.restingSegmentState(segment)), restingState);
    // The icon check runs only when a segment maps to an entry, so an index of -1 never reaches
    // at().
    if (iconIndex >= 0)
        QCOMPARE(state.iconOnSegment(segment).id(), state.icons().at(iconIndex).id());
}

void tst_CarouselState::swapIconsWrapsIndexes_data()
{
    QTest::addColumn<int>("icons");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QList<int>>("ids");

    // Swapping in an empty list must leave it empty rather than fail.
    QTest::newRow("empty list") << 0 << 0 << 1 << QList<int>();
    QTest::newRow("neighbours") << 4 << 1 << 2 << QList<int>{1, 3, 2, 4};
    // Index 4 wraps to 0 in a four-icon list, so the first and last ids trade places.
    QTest::newRow("last with one past it") << 4 << 3 << 4 << QList<int>{4, 2, 3, 1};
    // -1 wraps to 3, giving the same result as the row above.
    QTest::newRow("first with one before it") << 4 << 0 << -1 << QList<int>{4, 2, 3, 1};
    // 5 and 6 lie one full turn past 1 and 2, so they match the neighbours row.
    QTest::newRow("a whole turn on") << 4 << 5 << 6 << QList<int>{1, 3, 2, 4};
}

void tst_CarouselState::swapIconsWrapsIndexes()
{
    QFETCH(int, icons);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QList<int>, ids);

    CarouselState state;
    // Swap rows use no gap, so indexes wrap by the icon count alone.
    state.setIcons(iconList(icons, false));
    state.swapIcons(a, b);

    QCOMPARE(idsOf(state.icons()), ids);
}

void tst_CarouselState::rotateIconsPutsIconFirst()
{
    CarouselState state;
    state.setIcons(iconList(5, false));
    // Rotating by 2 brings the icon at index 2, id 3, to the front and keeps the rest in circular
    // order.
    state.rotateIcons(2);
    QCOMPARE(idsOf(state.icons()), (QList<int>{3, 4, 5, 1, 2}));
}

QTEST_GUILESS_MAIN(tst_CarouselState)
#include "tst_carouselstate.moc"
