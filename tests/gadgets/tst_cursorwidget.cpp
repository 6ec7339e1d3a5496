#include "navigation/CursorWidget.h"

#include "DraggedIcons.h"

#include <QCursor>
#include <QPainter>
#include <QRadialGradient>
#include <QTest>
#include <QWindow>

#include <cmath>

using Corvane::Gadgets::Utilities::CursorWidget;
using Desktop = CursorWidget::Desktop;

namespace {

using DraggedIcons::fadedIcon;

// The light grey of the carousel's icon discs.
const QColor DISC_COLOUR(240, 238, 248);

// A dragged icon with a soft edge: a light disc faded to a third whose
// outer ring fades out, so that many faint pixels surround it, in device
// pixels at the given ratio.
QPixmap softEdgedIcon(qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(48, 48) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QRadialGradient fade(QPointF(24, 24), 17);
    fade.setColorAt(0.0, DISC_COLOUR);
    fade.setColorAt(0.75, DISC_COLOUR);
    QColor clear = DISC_COLOUR;
    clear.setAlpha(0);
    fade.setColorAt(1.0, clear);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setOpacity(0.33);
    painter.setBrush(fade);
    painter.drawEllipse(QRectF(7, 7, 34, 34));
    painter.end();
    return pixmap;
}

// The window's logical pixels that a device pixel lies on, in part or whole.
QRect logicalPixelsUnder(int x, int y, qreal ratio)
{
    const double slack = 1e-6;
    const QPoint first(int(std::floor(x / ratio + slack)), int(std::floor(y / ratio + slack)));
    const QPoint last(int(std::ceil((x + 1) / ratio - slack)) - 1, int(std::ceil((y + 1) / ratio - slack)) - 1);
    return QRect(first, last);
}

} // namespace

class tst_CursorWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isAFramelessTranslucentToolWindow();
    void centresOnThePointer_data();
    void centresOnThePointer();
    void followsThePointerOnlyWhileShown();
    void takesTheShapeOfItsIcon_data();
    void takesTheShapeOfItsIcon();
    void drawsOpaqueOnlyWhereTheDesktopDoesNotBlend_data();
    void drawsOpaqueOnlyWhereTheDesktopDoesNotBlend();
    void keepsTheIconsShapeAtEveryPixelRatio_data();
    void keepsTheIconsShapeAtEveryPixelRatio();
    void showsTheIconsOwnColourUpToItsEdge_data();
    void showsTheIconsOwnColourUpToItsEdge();
    void isADragWindowOnX11();
};

void tst_CursorWidget::isAFramelessTranslucentToolWindow()
{
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::red);
    CursorWidget widget(pixmap);
    QCOMPARE(widget.size(), QSize(40, 30));
    QVERIFY(widget.isWindow());
    QVERIFY(widget.windowFlags().testFlag(Qt::Tool));
    QVERIFY(widget.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(widget.testAttribute(Qt::WA_TranslucentBackground));
    // A shadow would darken the see-through icon from behind.
    QVERIFY(!widget.graphicsEffect());
}

void tst_CursorWidget::centresOnThePointer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("40 x 30") << QSize(40, 30) << QPoint(200, 150) << QPoint(180, 135);
    QTest::newRow("odd size rounds down") << QSize(41, 31) << QPoint(200, 150) << QPoint(180, 135);
    QTest::newRow("near the corner") << QSize(64, 64) << QPoint(10, 10) << QPoint(-22, -22);
}

void tst_CursorWidget::centresOnThePointer()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, topLeft);
    QPixmap pixmap(size);
    pixmap.fill(Qt::blue);
    CursorWidget widget(pixmap);
    QCursor::setPos(pointer);
    QCOMPARE(QCursor::pos(), pointer);
    widget.setCorrectPos();
    QCOMPARE(widget.pos(), topLeft);
}

void tst_CursorWidget::followsThePointerOnlyWhileShown()
{
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::green);
    CursorWidget widget(pixmap);
    QVERIFY(!widget.isFollowingPointer());
    QCursor::setPos(100, 100);
    widget.show();
    QVERIFY(widget.isFollowingPointer());
    QCOMPARE(widget.pos(), QPoint(80, 85));

    QCursor::setPos(300, 200);
    QTRY_COMPARE_WITH_TIMEOUT(widget.pos(), QPoint(280, 185), 1000);

    widget.hide();
    QVERIFY(!widget.isFollowingPointer());
}

void tst_CursorWidget::takesTheShapeOfItsIcon_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::newRow("desktop blends") << Desktop::Blends;
    QTest::newRow("opaque only") << Desktop::ShowsOpaqueOnly;
}

// Transparent pixels stay out of the window, which would show them black
// where no compositing manager blends them; nothing darkens the icon's
// surroundings.
void tst_CursorWidget::takesTheShapeOfItsIcon()
{
    QFETCH(Desktop, desktop);
    CursorWidget widget(fadedIcon(), nullptr, desktop);

    const QRegion shape = widget.mask();
    QVERIFY(shape.contains(QRect(12, 12, 24, 24)));
    for (const QPoint& outside : { QPoint(0, 0), QPoint(47, 47), QPoint(0, 47), QPoint(47, 0), QPoint(43, 43) })
        QVERIFY2(!shape.contains(outside), qPrintable(QStringLiteral("%1, %2").arg(outside.x()).arg(outside.y())));
}

void tst_CursorWidget::drawsOpaqueOnlyWhereTheDesktopDoesNotBlend_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<bool>("haloShown");
    QTest::addColumn<bool>("iconOpaque");
    QTest::newRow("desktop blends") << Desktop::Blends << true << false;
    QTest::newRow("opaque only") << Desktop::ShowsOpaqueOnly << false << true;
}

// Without blending the faded icon shows in its own colour, opaque, and its
// faint halo is left out: no dark disc larger than the icon.
void tst_CursorWidget::drawsOpaqueOnlyWhereTheDesktopDoesNotBlend()
{
    QFETCH(Desktop, desktop);
    QFETCH(bool, haloShown);
    QFETCH(bool, iconOpaque);
    CursorWidget widget(fadedIcon(), nullptr, desktop);

    const QImage drawn = widget.grab().toImage();
    const QColor centre = drawn.pixelColor(24, 24);
    QCOMPARE(centre.alpha() == 255, iconOpaque);
    QCOMPARE(centre.red(), 255);
    QCOMPARE(centre.green(), 0);
    QCOMPARE(drawn.pixelColor(5, 24).alpha() > 0, haloShown);
    QCOMPARE(widget.mask().contains(QPoint(5, 24)), haloShown);
}

void tst_CursorWidget::keepsTheIconsShapeAtEveryPixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Desktop>("desktop");
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QTest::addRow("ratio %.1f, desktop blends", ratio) << ratio << Desktop::Blends;
        QTest::addRow("ratio %.1f, opaque only", ratio) << ratio << Desktop::ShowsOpaqueOnly;
    }
}

// A picture rendered at the screen's device pixels makes a window of its
// logical size, shaped like the icon in logical pixels, showing the whole
// icon.
void tst_CursorWidget::keepsTheIconsShapeAtEveryPixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(Desktop, desktop);
    CursorWidget widget(fadedIcon(ratio), nullptr, desktop);
    QCOMPARE(widget.size(), QSize(48, 48));

    const QRegion shape = widget.mask();
    QVERIFY(shape.contains(QRect(12, 12, 24, 24)));
    for (const QPoint& outside : { QPoint(0, 0), QPoint(47, 47), QPoint(0, 47), QPoint(47, 0), QPoint(43, 43) })
        QVERIFY2(!shape.contains(outside), qPrintable(QStringLiteral("%1, %2").arg(outside.x()).arg(outside.y())));

    const QImage drawn = widget.grab().toImage();
    const qreal drawnRatio = drawn.devicePixelRatio();
    // The icon's centre and its far side, not only its top-left quarter.
    for (const QPoint& inside : { QPoint(24, 24), QPoint(34, 24), QPoint(24, 34), QPoint(34, 34) }) {
        const QColor colour = drawn.pixelColor(inside * drawnRatio);
        QVERIFY2(colour.alpha() > 0 && colour.red() > 0 && colour.green() == 0,
                 qPrintable(QStringLiteral("%1, %2: %3").arg(inside.x()).arg(inside.y()).arg(colour.name(QColor::HexArgb))));
    }
    QCOMPARE(drawn.pixelColor(QPoint(1, 1)).alpha(), 0);
}

void tst_CursorWidget::showsTheIconsOwnColourUpToItsEdge_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.5, 2.0})
        QTest::addRow("ratio %.1f", ratio) << ratio;
}

// Without blending the screen shows the colour channels of every device
// pixel inside the window's shape as they are: a transparent one shows
// black. Each device pixel on the shape is opaque in the icon's own light
// colour, with no dark ring around the disc, and every other one is clear.
void tst_CursorWidget::showsTheIconsOwnColourUpToItsEdge()
{
    QFETCH(qreal, ratio);
    CursorWidget widget(softEdgedIcon(ratio), nullptr, Desktop::ShowsOpaqueOnly);
    const QRegion shape = widget.mask();
    QVERIFY(shape.contains(QRect(12, 12, 24, 24)));
    QVERIFY(!shape.contains(QPoint(5, 24)));

    const QImage picture = widget.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(picture.size(), QSize(48, 48) * ratio);
    const int darkest = qGray(DISC_COLOUR.rgb()) - 24;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb shown = picture.pixel(x, y);
            const QString where = QStringLiteral("device pixel %1, %2: %3")
                                      .arg(x).arg(y).arg(QColor::fromRgba(shown).name(QColor::HexArgb));
            if (!shape.intersects(logicalPixelsUnder(x, y, ratio))) {
                QVERIFY2(qAlpha(shown) == 0, qPrintable(where));
                continue;
            }
            QVERIFY2(qAlpha(shown) == 255, qPrintable(where));
            QVERIFY2(qGray(shown) >= darkest, qPrintable(where));
        }
    }
}

// Compositing managers cast no shadow on a drag-and-drop window.
void tst_CursorWidget::isADragWindowOnX11()
{
    CursorWidget widget(fadedIcon());
    QVERIFY(widget.windowHandle());
    QCOMPARE(widget.windowHandle()->property("_q_xcb_wm_window_type").toInt(), 0x002000);
    QVERIFY(widget.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

QTEST_MAIN(tst_CursorWidget)
#include "tst_cursorwidget.moc"
