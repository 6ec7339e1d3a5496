/*
 * Checks ContentPixmapCache against direct painting with SvgContentButton::paintContent. The tests
 * compare alpha pixel by pixel at several painter scales and device pixel ratios, check which
 * draws add cache entries, check that the entry count stays within MAX_ENTRIES, and check that a
 * widget painting through the cache lands on its target when rendered into an image. init loads
 * the theme before each test so the LIGHTS renderer is available, and cleanupTestCase clears it at
 * the end.
 */
#include "SceneTestHelpers.h"
#include "controls/ContentPixmapCache.h"
#include "controls/IconRenderer.h"
#include "controls/SvgContentButton.h"
#include "controls/TextPaintData.h"
#include "theme/ThemeProvider.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

using namespace Corvane::Gadgets;
using Models::TextPaintData;
using Utilities::ContentPixmapCache;
using Utilities::IconRenderer;

class tst_ContentPixmapCache : public QObject
{
    Q_OBJECT

private slots:
    void init() { SceneTestHelpers::useTheme(QStringLiteral(":/CorvaneTheme")); }
    void cleanupTestCase() { ThemeProvider::clear(); }

    void drawsWhatPaintContentDraws_data();
    void drawsWhatPaintContentDraws();
    void paintsOncePerLook();
    void keepsAtMostMaxEntries();
    void widgetRenderedIntoAnImage_data();
    void widgetRenderedIntoAnImage();

private:
    // The icon renderer for the lights theme element, with an empty second argument.
    static IconRenderer light() { return IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::LIGHTS), {}); }
    static TextPaintData text(const QString& text, double opacity = 1.0)
    {
        // White, 10 pt, centred text at the given opacity; an empty string gives an icon with no
        // label.
        return TextPaintData(text, QString(), 10, QFont::Normal, Qt::white, Qt::white, Qt::AlignCenter, opacity);
    }
    // A canvas of 80 x 80 items scaled by scale in all, ratio of which is
    // the device pixel ratio (a HiDPI screen) and the rest the painter's.
    static QImage canvas(qreal scale, qreal ratio = 1.0)
    {
        // Physical pixels are 80 x scale, so scale 1.5 gives 120 x 120, and with ratio 1.5 that is
        // 80 x 80 logical. The transparent fill makes alpha alone show what was drawn.
        QImage image(QSize(80, 80) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        return image;
    }
};

void tst_ContentPixmapCache::drawsWhatPaintContentDraws_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("label");
    QTest::newRow("icon at 1.0") << 1.0 << 1.0 << QString();
    QTest::newRow("icon at 2.0") << 2.0 << 1.0 << QString();
    QTest::newRow("icon at 1.5") << 1.5 << 1.0 << QString();
    // A text beside the icon shifts it left, beyond the target.
    QTest::newRow("icon and text at 1.5") << 1.5 << 1.0 << QStringLiteral("Hall");
    QTest::newRow("icon at 2.0 on a screen of ratio 2") << 2.0 << 2.0 << QString();
    QTest::newRow("icon at 1.5 on a screen of ratio 1.5") << 1.5 << 1.5 << QString();
    // The painter supplies scale / ratio = 2 and the device supplies the other 1.5.
    QTest::newRow("icon at 3.0 on a screen of ratio 1.5") << 3.0 << 1.5 << QString();
}

// Drawn at whole device pixels, the cached copy matches a direct painting.
void tst_ContentPixmapCache::drawsWhatPaintContentDraws()
{
    QFETCH(qreal, scale);
    QFETCH(qreal, ratio);
    QFETCH(QString, label);
    const QRectF target(10, 12, 48, 48);

    QImage direct = canvas(scale, ratio);
    QPainter directPainter(&direct);
    directPainter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                                 QPainter::TextAntialiasing);
    // The device pixel ratio already applies ratio, so the painter adds only the remaining part of
    // scale.
    directPainter.scale(scale / ratio, scale / ratio);
    directPainter.translate(target.topLeft());
    SvgContentButton::paintContent(&directPainter, light(), QStringLiteral("active"),
                                   QRectF(QPointF(0, 0), target.size()), 1.0, text(label), SvgButton::Normal, 1.0,
                                   true, Qt::Horizontal, QString());
    directPainter.end();

    QImage cached = canvas(scale, ratio);
    QPainter cachedPainter(&cached);
    cachedPainter.scale(scale / ratio, scale / ratio);
    ContentPixmapCache cache;
    cache.draw(&cachedPainter, light(), QStringLiteral("active"), text(label), target);
    cachedPainter.end();

    int differing = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            differing += qAbs(qAlpha(direct.pixel(x, y)) - qAlpha(cached.pixel(x, y))) > 8 ? 1 : 0;
    // Fewer than 0.5% of the pixels may differ; at scale 1 that is fewer than 32 of 6400.
    QVERIFY2(differing < direct.width() * direct.height() / 200, qPrintable(QString::number(differing)));
    // The target centre (34, 36) scaled to physical pixels, for example (51, 54) at scale 1.5,
    // must not be empty.
    QVERIFY(qAlpha(cached.pixel(QPointF(target.center() * scale).toPoint())) > 0);
}

void tst_ContentPixmapCache::paintsOncePerLook()
{
    ContentPixmapCache cache;
    QImage image = canvas(1.0);
    QPainter painter(&image);
    const QRectF target(0, 0, 48, 48);
    cache.draw(&painter, light(), QStringLiteral("active"), text(QString()), target);
    // A fractional offset of (7.5, 3) reuses the same entry, so position alone adds nothing.
    cache.draw(&painter, light(), QStringLiteral("active"), text(QString()), target.translated(7.5, 3));
    QCOMPARE(cache.size(), 1);

    cache.draw(&painter, light(), QStringLiteral("inactive"), text(QString()), target);
    QCOMPARE(cache.size(), 2);
    cache.draw(&painter, light(), QStringLiteral("active"), text(QStringLiteral("Hall")), target);
    // A different label adds no entry here.
    QCOMPARE(cache.size(), 2);

    painter.scale(2, 2);
    // A painter scale of 2 creates a new entry.
    cache.draw(&painter, light(), QStringLiteral("active"), text(QString()), target);
    QCOMPARE(cache.size(), 3);

    cache.clear();
    QCOMPARE(cache.size(), 0);
}

void tst_ContentPixmapCache::keepsAtMostMaxEntries()
{
    ContentPixmapCache cache;
    QImage image = canvas(1.0);
    QPainter painter(&image);
    for (int i = 0; i < ContentPixmapCache::MAX_ENTRIES + 5; ++i)
        cache.draw(&painter, light(), QStringLiteral("active"), text(QString()), QRectF(0, 0, 40 + i, 40 + i));
    QCOMPARE(cache.size(), ContentPixmapCache::MAX_ENTRIES);
}

namespace {

// A widget that draws the light icon through the cache.
class CachedIconWidget : public QWidget
{
public:
    CachedIconWidget() { resize(80, 80); }
    // The same target the direct-drawing test uses.
    static constexpr QRectF TARGET{10, 12, 48, 48};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_cache.draw(&painter, IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::LIGHTS), {}),
                     QStringLiteral("active"),
                     TextPaintData(QString(), QString(), 10, QFont::Normal, Qt::white, Qt::white, Qt::AlignCenter, 1.0),
                     TARGET);
    }

private:
    ContentPixmapCache m_cache;
};

} // namespace

void tst_ContentPixmapCache::widgetRenderedIntoAnImage_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("image of ratio 1") << 1.0;
    QTest::newRow("image of ratio 2") << 2.0;
    QTest::newRow("image of ratio 1.5") << 1.5;
}

// A widget rendered into an image (as for the click-through shape) paints
// at the image's pixel ratio, whatever the screen's: the picture lands on
// its target, not beside it.
void tst_ContentPixmapCache::widgetRenderedIntoAnImage()
{
    QFETCH(qreal, ratio);
    CachedIconWidget widget;
    // An image of 80 x ratio physical pixels whose pixel ratio keeps it 80 x 80 logical, like the
    // widget.
    QImage image = canvas(ratio, ratio);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The bounding box of all pixels with non-zero alpha, in physical pixels.
    const QRect drawn = QRegion(QBitmap::fromImage(image.createAlphaMask())).boundingRect();
    const QRect target = QRectF(CachedIconWidget::TARGET.topLeft() * ratio, CachedIconWidget::TARGET.size() * ratio)
                             .toAlignedRect();
    // One pixel of slack on each side allows for antialiased edges.
    QVERIFY2(target.adjusted(-1, -1, 1, 1).contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(drawn.x())
        .arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
    // The picture must fill more than half the target's width, so it was drawn at the image's
    // ratio and not shrunk.
    QVERIFY(drawn.width() > target.width() / 2);
}

QTEST_MAIN(tst_ContentPixmapCache)
#include "tst_contentpixmapcache.moc"
