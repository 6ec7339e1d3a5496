/*
 * Tests DeviceIcons, a page's ordered list of navigation icons, on books built from bare ids with
 * no devices behind them. Book declares the page and its FavoriteWindows before the DeviceIcons
 * built from them, so both exist first in declaration order. TestPage answers favourites from a
 * set the test fills and gives fixed answers to everything else. The cases cover lookup by id,
 * reordering, per-icon changes by id, favourite indicators on returned copies, and stored names.
 */
#include "pagekit/DeviceIcons.h"

#include "pagekit/FavoriteWindows.h"
#include "SentrelFixture.h"

#include "controls/IconRenderer.h"
#include "theme/ThemeProvider.h"

#include <QSet>
#include <QTest>

using Corvane::Gadgets::ThemeProvider;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::Gadgets::Utilities::IconRenderer;
using Corvane::Gadgets::Utilities::RendererContainer;
using Corvane::Sentrel::Controllers::DeviceIcons;
using Corvane::Sentrel::Controllers::FavoriteWindows;

namespace {

// A page off the carousel whose favourites are the ids the test names.
class TestPage : public DeviceIcons::Page
{
public:
    // Every answer but hasFavoriteFor is fixed: the page is never current, has no favourite
    // renderer and finds no device.
    bool isCurrentPage() const override { return false; }
    bool hasFavoriteFor(int uniqueId) const override { return favorites.contains(uniqueId); }
    RendererContainer* favoriteIconRenderer() const override { return nullptr; }
    Corvane::Devices::BaseDevice* getDeviceById(int) const override { return nullptr; }

    QSet<int> favorites;
};

// A book of icons with the given ids, in that order.
struct Book
{
    // Every icon shares the lights renderer and gets the tooltip "icon <id>". The stored-name test
    // expects icon 1 to keep that tooltip.
    explicit Book(const QList<int>& ids)
    {
        for (int id : ids)
            icons.append(NavigationIcon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::LIGHTS), {}),
                                        QStringLiteral("icon %1").arg(id), id));
    }

    // Gives the ids in the book's current order, so reorder results can be compared as plain
    // lists.
    QList<int> ids() const
    {
        QList<int> result;
        for (const NavigationIcon& icon : icons.all())
            result.append(icon.id());
        return result;
    }

    TestPage page;
    FavoriteWindows favorites;
    DeviceIcons icons {page, nullptr, favorites};
};

// Counts how often the favourite indicator appears among the icon's overlays, so a mark added
// twice would count 2.
int indicatorCount(const NavigationIcon& icon)
{
    return int(icon.renderer().overlays().count(ThemeProvider::getRendererFor(ThemeProvider::FAVORITE_INDICATOR)));
}

} // namespace

class tst_DeviceIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SentrelFixture::useProgramTheme(); }
    void findById_data();
    void findById();
    void reorder_data();
    void reorder();
    void changeReachesOnlyItsIcon_data();
    void changeReachesOnlyItsIcon();
    void favoriteIndicators_data();
    void favoriteIndicators();
    void storedNameKeepsEverythingElse();
};

void tst_DeviceIcons::findById_data()
{
    QTest::addColumn<QList<int>>("book");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("position");

    // -1 means not found. A repeated id resolves to its first position, and negative ids are
    // looked up like any other.
    QTest::newRow("empty book") << QList<int>{} << 1 << -1;
    QTest::newRow("first") << QList<int>{5, 6, 7} << 5 << 0;
    QTest::newRow("last") << QList<int>{5, 6, 7} << 7 << 2;
    QTest::newRow("missing") << QList<int>{5, 6, 7} << 8 << -1;
    QTest::newRow("a twice-used id finds the first") << QList<int>{5, 6, 5} << 5 << 0;
    QTest::newRow("negative page id") << QList<int>{-10, -20} << -20 << 1;
}

void tst_DeviceIcons::findById()
{
    QFETCH(QList<int>, book);
    QFETCH(int, id);
    QFETCH(int, position);

    Book icons(book);

    QCOMPARE(icons.icons.indexOf(id), position);
    // at(-1) is expected to give a default NavigationIcon rather than fail, so its id must equal
    // NavigationIcon().id().
    QCOMPARE(icons.icons.at(position).id(), position < 0 ? NavigationIcon().id() : id);
}

void tst_DeviceIcons::reorder_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("expected");

    // Each position in the order takes the listed icon, and the rest of the book follows in its
    // old order. A position holding an unknown id keeps whatever icon was there. For {9, 4}: slot
    // 0 keeps 1, slot 1 gets 4, then 2 and 3 follow. Ids beyond the book's size change nothing.
    QTest::newRow("no order") << QList<int>{} << QList<int>{1, 2, 3, 4};
    QTest::newRow("reversed") << QList<int>{4, 3, 2, 1} << QList<int>{4, 3, 2, 1};
    QTest::newRow("part of the page") << QList<int>{3, 1} << QList<int>{3, 1, 2, 4};
    QTest::newRow("unknown ids leave their places alone") << QList<int>{9, 4} << QList<int>{1, 4, 2, 3};
    QTest::newRow("longer than the book") << QList<int>{2, 1, 4, 3, 5, 6} << QList<int>{2, 1, 4, 3};
}

void tst_DeviceIcons::reorder()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, expected);

    Book icons({1, 2, 3, 4});
    icons.icons.reorder(order);

    QCOMPARE(icons.ids(), expected);
}

void tst_DeviceIcons::changeReachesOnlyItsIcon_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("active");

    QTest::newRow("known icon") << 2 << QList<int>{2};
    // An unknown id must leave every icon untouched, as seen through both state and slider value.
    QTest::newRow("unknown icon changes nothing") << 9 << QList<int>{};
}

void tst_DeviceIcons::changeReachesOnlyItsIcon()
{
    QFETCH(int, id);
    QFETCH(QList<int>, active);

    Book icons({1, 2, 3});
    icons.icons.setIconState(id, NavigationIcon::Active);
    icons.icons.setIconSupportsValue(id, true);
    icons.icons.setSliderValue(id, 42.0);

    // An icon's state and value must change exactly when it is the target, so a change leaking to
    // a neighbour fails.
    for (const NavigationIcon& icon : icons.icons.all()) {
        const bool changed = active.contains(icon.id());
        QCOMPARE(icon.state() == NavigationIcon::Active, changed);
        QCOMPARE(icon.value() == 42.0, changed);
    }
}

void tst_DeviceIcons::favoriteIndicators_data()
{
    QTest::addColumn<QList<int>>("favorites");
    QTest::addColumn<bool>("alreadyMarked");
    QTest::addColumn<QList<int>>("indicators");

    // indicators gives the indicator count for icons 1, 2 and 3. A favourite marked beforehand
    // must still show one mark, and a favourite id that is not in the book marks nothing.
    QTest::newRow("no favourite") << QList<int>{} << false << QList<int>{0, 0, 0};
    QTest::newRow("one favourite") << QList<int>{2} << false << QList<int>{0, 1, 0};
    QTest::newRow("every icon") << QList<int>{1, 2, 3} << false << QList<int>{1, 1, 1};
    QTest::newRow("a marked icon is marked once") << QList<int>{2} << true << QList<int>{0, 1, 0};
    QTest::newRow("a favourite of another page") << QList<int>{7} << false << QList<int>{0, 0, 0};
}

void tst_DeviceIcons::favoriteIndicators()
{
    QFETCH(QList<int>, favorites);
    QFETCH(bool, alreadyMarked);
    QFETCH(QList<int>, indicators);

    Book icons({1, 2, 3});
    icons.page.favorites = QSet<int>(favorites.cbegin(), favorites.cend());
    // Marks icon 2 in the book itself before withFavoriteIndicators runs, to check that the mark
    // is not added a second time.
    if (alreadyMarked)
        icons.icons.addRemoveIconIndicator(2, ThemeProvider::FAVORITE_INDICATOR, true);

    // Marks the icons of the list it is given and returns them; the book's own icons 1 and 3 are
    // checked afterwards for no indicator.
    const QList<NavigationIcon> marked = icons.icons.withFavoriteIndicators(icons.icons.all());

    QList<int> counts;
    for (const NavigationIcon& icon : marked)
        counts.append(indicatorCount(icon));
    QCOMPARE(counts, indicators);
    // The book itself keeps its icons as they were.
    QCOMPARE(indicatorCount(icons.icons.at(0)) + indicatorCount(icons.icons.at(2)), 0);
}

void tst_DeviceIcons::storedNameKeepsEverythingElse()
{
    Book icons({1, 2});
    icons.icons.setIconState(2, NavigationIcon::Active);

    // Renaming the unknown id 9 must do nothing. The known icon changes only its tooltip and keeps
    // its state, its place and the other icon's name.
    icons.icons.setStoredIconName(2, QStringLiteral("Porch"));
    icons.icons.setStoredIconName(9, QStringLiteral("Nowhere"));

    QCOMPARE(icons.icons.at(1).tooltip(), QStringLiteral("Porch"));
    QCOMPARE(icons.icons.at(1).state(), NavigationIcon::Active);
    QCOMPARE(icons.icons.at(0).tooltip(), QStringLiteral("icon 1"));
    QCOMPARE(icons.ids(), (QList<int>{1, 2}));
}

QTEST_MAIN(tst_DeviceIcons)
#include "tst_deviceicons.moc"
