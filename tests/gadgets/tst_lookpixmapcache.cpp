/*
 * Checks a cache that keeps pictures keyed by a content and a look index. Each content holds one
 * picture per look, and contents that differ in any one of four fields are told apart. At most
 * MAX_CONTENTS contents stay, and the one used longest ago is dropped first; a find counts as a
 * use. Setting a different device scale empties the cache, while setting the same one again keeps
 * it. Every test sets a device scale before its first insert.
 */
#include "controls/LookPixmapCache.h"

#include <QSvgRenderer>
#include <QTest>

using Corvane::Gadgets::Utilities::LookPixmapCache;

namespace {

// Two look indices, used as the second half of each key.
const int NORMAL = 0;
const int PRESSED = 1;

// Sets only iconElement, to "icon_<index>". Calls with the same index give equal contents, and
// different indices give contents that differ in that one field.
LookPixmapCache::Content content(int index)
{
    LookPixmapCache::Content c;
    c.iconElement = QStringLiteral("icon_%1").arg(index);
    return c;
}

// The side of the picture tells which insert a find returned: the tests compare width() against
// the side they inserted.
QPixmap picture(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::red);
    return pixmap;
}

} // namespace

class tst_LookPixmapCache : public QObject
{
    Q_OBJECT

private slots:
    void keepsEachLookPerContent();
    void contentsDifferInEveryField_data();
    void contentsDifferInEveryField();
    void keepsTheContentsUsedLast_data();
    void keepsTheContentsUsedLast();
    void aContentFoundIsKeptLongest();
    void anotherScaleDropsEverything();
};

void tst_LookPixmapCache::keepsEachLookPerContent()
{
    LookPixmapCache cache;
    cache.useDeviceScale(2.0);
    // An empty cache finds nothing.
    QVERIFY(!cache.find(content(0), NORMAL));
    cache.insert(content(0), NORMAL, picture(10));
    cache.insert(content(0), PRESSED, picture(11));
    cache.insert(content(1), NORMAL, picture(12));
    QCOMPARE(cache.contentCount(), 2);
    QCOMPARE(cache.find(content(0), NORMAL)->width(), 10);
    QCOMPARE(cache.find(content(0), PRESSED)->width(), 11);
    QCOMPARE(cache.find(content(1), NORMAL)->width(), 12);
    QVERIFY(!cache.find(content(1), PRESSED));
    // Setting the scale it already has keeps both contents; anotherScaleDropsEverything covers a
    // change.
    cache.useDeviceScale(2.0);
    QCOMPARE(cache.contentCount(), 2);
}

void tst_LookPixmapCache::contentsDifferInEveryField_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("icon") << 0;
    QTest::newRow("overlays") << 1;
    QTest::newRow("icon element") << 2;
    QTest::newRow("text") << 3;
}

void tst_LookPixmapCache::contentsDifferInEveryField()
{
    QFETCH(int, field);
    QSvgRenderer renderer;
    LookPixmapCache::Content other = content(0);
    // Each row moves a single field away from content(0). The find with it must miss while
    // content(0) still hits, so the key compares all four fields.
    switch (field) {
    case 0:
        other.icon = &renderer;
        break;
    case 1:
        other.overlays << &renderer;
        break;
    case 2:
        other.iconElement += QLatin1Char('x');
        break;
    default:
        other.text = QStringLiteral("Kitchen");
    }
    LookPixmapCache cache;
    cache.useDeviceScale(1.0);
    cache.insert(content(0), NORMAL, picture(10));
    QVERIFY(!cache.find(other, NORMAL));
    QVERIFY(cache.find(content(0), NORMAL));
}

// The bound from both sides: MAX_CONTENTS contents all stay, one more drops
// the one used longest ago and nothing else.
void tst_LookPixmapCache::keepsTheContentsUsedLast_data()
{
    QTest::addColumn<int>("contents");
    QTest::newRow("one") << 1;
    QTest::newRow("the most kept") << LookPixmapCache::MAX_CONTENTS;
    QTest::newRow("one more") << LookPixmapCache::MAX_CONTENTS + 1;
    QTest::newRow("twice as many") << 2 * LookPixmapCache::MAX_CONTENTS;
}

void tst_LookPixmapCache::keepsTheContentsUsedLast()
{
    QFETCH(int, contents);
    LookPixmapCache cache;
    cache.useDeviceScale(1.5);
    for (int i = 0; i < contents; ++i)
        cache.insert(content(i), NORMAL, picture(i + 1));
    QCOMPARE(cache.contentCount(), std::min(contents, LookPixmapCache::MAX_CONTENTS));
    // Worked example: with MAX_CONTENTS + 1 contents, firstKept is 1. Only content(0), inserted
    // first and never found since, is dropped.
    const int firstKept = std::max(0, contents - LookPixmapCache::MAX_CONTENTS);
    for (int i = 0; i < contents; ++i) {
        const QPixmap* kept = cache.find(content(i), NORMAL);
        QCOMPARE(kept != nullptr, i >= firstKept);
        if (kept)
            QCOMPARE(kept->width(), i + 1);
    }
}

void tst_LookPixmapCache::aContentFoundIsKeptLongest()
{
    LookPixmapCache cache;
    cache.useDeviceScale(1.0);
    for (int i = 0; i < LookPixmapCache::MAX_CONTENTS; ++i)
        cache.insert(content(i), NORMAL, picture(i + 1));
    // This find makes content(0) the content used last. The insert one past the bound then drops
    // content(1), the oldest left.
    QVERIFY(cache.find(content(0), NORMAL));
    cache.insert(content(LookPixmapCache::MAX_CONTENTS), NORMAL, picture(1));
    QVERIFY(cache.find(content(0), NORMAL));
    QVERIFY(!cache.find(content(1), NORMAL));
}

void tst_LookPixmapCache::anotherScaleDropsEverything()
{
    LookPixmapCache cache;
    cache.useDeviceScale(1.0);
    cache.insert(content(0), NORMAL, picture(10));
    cache.useDeviceScale(2.0);
    QCOMPARE(cache.contentCount(), 0);
    QVERIFY(!cache.find(content(0), NORMAL));
}

QTEST_MAIN(tst_LookPixmapCache)
#include "tst_lookpixmapcache.moc"
