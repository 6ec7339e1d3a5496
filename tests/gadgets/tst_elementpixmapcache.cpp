#include "controls/ElementPixmapCache.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using Corvane::Gadgets::Utilities::ElementPixmapCache;

namespace {

// A theme's border piece at its simplest: one opaque rectangle filling the
// element's bounds.
const QByteArray SOLID_SVG = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                             "<rect id='piece' x='0' y='0' width='10' height='10' fill='#3050a0'/></svg>";

// Three pieces of a window's frame from one item position across, each
// starting where the one before it ends: a left border, the content and a
// right border of fractional item sizes, as a theme's elements have them.
QList<QRectF> piecesAcross(qreal x, qreal y)
{
    const QList<qreal> widths{7.4, 131.3, 6.6};
    QList<QRectF> pieces;
    for (const qreal width : widths) {
        pieces << QRectF(x, y, width, 60.7);
        x += width;
    }
    return pieces;
}

} // namespace

class tst_ElementPixmapCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void piecesEdgeToEdgeShareTheirDeviceEdge_data();
    void piecesEdgeToEdgeShareTheirDeviceEdge();
    void piecesEdgeToEdgeLeaveNoPixelUnpainted_data();
    void piecesEdgeToEdgeLeaveNoPixelUnpainted();
    void pictureIsCopiedOntoTheDevicePixelsItCovers();

private:
    static void addRatiosAndPositions();
};

// Device pixel ratios of common scaled screens, and item positions whose
// device positions fall on, before, at and past half a device pixel.
void tst_ElementPixmapCache::addRatiosAndPositions()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("position");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.6, 1.75, 2.0})
        for (const qreal x : {0.0, 0.1, 0.27, 0.3, 0.4, 0.5, 0.6, 0.7, 0.9, 635.35})
            QTest::addRow("ratio %g at %g", ratio, x) << ratio << QPointF(x, x / 2);
}

void tst_ElementPixmapCache::piecesEdgeToEdgeShareTheirDeviceEdge_data()
{
    addRatiosAndPositions();
}

void tst_ElementPixmapCache::piecesEdgeToEdgeShareTheirDeviceEdge()
{
    QFETCH(qreal, ratio);
    QFETCH(QPointF, position);
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    const QList<QRectF> pieces = piecesAcross(position.x(), position.y());
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QRect before = ElementPixmapCache::devicePixelRect(toDevice, pieces.at(i - 1));
        const QRect after = ElementPixmapCache::devicePixelRect(toDevice, pieces.at(i));
        QCOMPARE(after.left(), before.right() + 1);
        // The pieces' shared top and bottom edges land alike.
        QCOMPARE(after.top(), before.top());
        QCOMPARE(after.bottom(), before.bottom());
    }
    // Laid top to bottom, too.
    const QRectF top(position, QSizeF(40.0, 7.4));
    const QRectF below(top.bottomLeft(), QSizeF(40.0, 52.3));
    QCOMPARE(ElementPixmapCache::devicePixelRect(toDevice, below).top(),
             ElementPixmapCache::devicePixelRect(toDevice, top).bottom() + 1);
}

void tst_ElementPixmapCache::piecesEdgeToEdgeLeaveNoPixelUnpainted_data()
{
    addRatiosAndPositions();
}

// Drawn as a scaled screen draws them, the pieces cover every device pixel
// between the outer edges of the first and the last one.
void tst_ElementPixmapCache::piecesEdgeToEdgeLeaveNoPixelUnpainted()
{
    QFETCH(qreal, ratio);
    QFETCH(QPointF, position);
    QSvgRenderer renderer(SOLID_SVG);
    QVERIFY(renderer.isValid());
    // Within the picture: the position's device pixel fraction is what counts.
    const QList<QRectF> pieces =
        piecesAcross(position.x() - std::floor(position.x()), position.y() - std::floor(position.y()));
    QImage image(QSize(180, 80) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QList<ElementPixmapCache> caches(pieces.size());
    {
        QPainter painter(&image);
        for (qsizetype i = 0; i < pieces.size(); ++i)
            caches[i].draw(&painter, &renderer, QStringLiteral("piece"), pieces.at(i));
    }
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    const QRect covered = ElementPixmapCache::devicePixelRect(toDevice, pieces.first())
        | ElementPixmapCache::devicePixelRect(toDevice, pieces.last());
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 255, qPrintable(QStringLiteral("%1, %2 unpainted").arg(x).arg(y)));
}

// The picture is made at the size of the device pixels it lands on, so it is
// a copy, not stretched by a pixel: its pixels end exactly at its edges.
void tst_ElementPixmapCache::pictureIsCopiedOntoTheDevicePixelsItCovers()
{
    QSvgRenderer renderer(SOLID_SVG);
    const qreal ratio = 1.5;
    QImage image(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const QRectF target(0.4, 0.4, 7.4, 7.4);
    ElementPixmapCache cache;
    {
        QPainter painter(&image);
        cache.draw(&painter, &renderer, QStringLiteral("piece"), target);
    }
    const QRect pixels = ElementPixmapCache::devicePixelRect(QTransform::fromScale(ratio, ratio), target);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)) == 255, pixels.contains(x, y));
}

QTEST_MAIN(tst_ElementPixmapCache)
#include "tst_elementpixmapcache.moc"
