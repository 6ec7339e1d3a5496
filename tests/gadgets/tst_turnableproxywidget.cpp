/*
 * Checks that TurnableProxyWidget draws its embedded spin box only inside the on-screen outline of
 * the proxy as a Y-axis rotation turns its face, and that it draws exactly like a plain
 * QGraphicsProxyWidget when the face is flat. TurningFace builds a scene from a face item, its
 * rotation and the proxy. Its draw renders the scene at a device pixel ratio, and its outline maps
 * the proxy rect to that picture's pixels. drawnPixels then measures where opaque pixels actually
 * landed, so each test compares what was drawn with where it should be.
 */
#include "text/TurnableProxyWidget.h"

#include <QGraphicsRectItem>
#include <QGraphicsRotation>
#include <QGraphicsScene>
#include <QPainter>
#include <QSpinBox>
#include <QTest>

using Corvane::Gadgets::TurnableProxyWidget;

namespace {

const QRectF FACE(0, 0, 300, 120);
const QRectF FIELD(40, 30, 120, 40);

// A face that turns about its vertical centre line, as a flipped card does,
// holding a spin box through a proxy.
struct TurningFace {
    explicit TurningFace(QGraphicsProxyWidget* proxy)
        : proxy(proxy)
    {
        // The face has no pen, so no outline of the face itself reaches the picture; the opaque
        // pixels come from the field.
        auto* face = new QGraphicsRectItem(FACE);
        face->setPen(Qt::NoPen);
        // The rotation is a child of owner, which deletes it. owner is declared before scene, so
        // it is destroyed after the scene and the items that use the rotation.
        rotation = new QGraphicsRotation(&owner);
        rotation->setAxis(Qt::YAxis);
        // The origin is the face's centre, (150, 60), so at 90 degrees the face is seen edge-on as
        // a vertical line at x = 150.
        rotation->setOrigin(QVector3D(float(FACE.center().x()), float(FACE.center().y()), 0.0f));
        face->setTransformations({rotation});
        scene.addItem(face);
        // The proxy is a child of the face, so the face's rotation also applies to the proxy's
        // scene transform.
        proxy->setParentItem(face);
        auto* field = new QSpinBox;
        field->setRange(0, 9999);
        field->setValue(2026);
        // The proxy takes ownership of the spin box.
        proxy->setWidget(field);
        proxy->setGeometry(FIELD);
    }

    QImage draw(qreal ratio) const
    {
        // The buffer is in device pixels. For example, ratio 1.25 gives 375x150, while painting
        // still uses the face's logical coordinates.
        QImage image((FACE.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Source and target are both FACE, so scene coordinates map one to one onto the logical
        // picture, and the device pixel ratio scales them.
        scene.render(&painter, FACE, FACE);
        return image;
    }

    // Where the field falls on the picture, in its pixels.
    QRectF outline(qreal ratio) const
    {
        // The proxy's local rect goes to scene coordinates, then to device pixels. Flat at ratio
        // 2, (0, 0, 120, 40) becomes (80, 60, 240, 80).
        const QTransform toPicture = proxy->sceneTransform() * QTransform::fromScale(ratio, ratio);
        // The rect is mapped as a polygon and bounded, because under a perspective turn its
        // corners no longer form an axis-aligned rectangle.
        return toPicture.map(QPolygonF(proxy->rect())).boundingRect();
    }

    QObject owner;
    mutable QGraphicsScene scene;
    QGraphicsRotation* rotation = nullptr;
    QGraphicsProxyWidget* proxy = nullptr;
};

// Returns the bounding box of every pixel with nonzero alpha, or an empty QRect when nothing was
// drawn. Uniting with the empty starting rect yields the first pixel's rect.
QRect drawnPixels(const QImage& image)
{
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

} // namespace

class tst_TurnableProxyWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnedFieldIsDrawnWithinItsTurnedOutline_data();
    void turnedFieldIsDrawnWithinItsTurnedOutline();
    void flatFieldIsDrawnAsQtDrawsIt_data();
    void flatFieldIsDrawnAsQtDrawsIt();
};

// The angles a turn's frames can land on, edge-on and the hair's breadths
// either side of it included: the field is drawn where its face falls and
// nowhere else, and drawing it holds nothing back when the face is a sliver.
void tst_TurnableProxyWidget::turnedFieldIsDrawnWithinItsTurnedOutline_data()
{
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<qreal>("ratio");

    // The angles close in on 90 from both sides, where the projected field shrinks to a sliver and
    // then flips over.
    for (const qreal ratio : {1.0, 1.25, 2.0})
        for (const qreal angle : {30.0, 80.0, 89.9, 89.99, 89.999, 89.9999, 90.0, 90.0001, 90.01, 150.0})
            QTest::addRow("%g degrees at %g", angle, ratio) << angle << ratio;
}

void tst_TurnableProxyWidget::turnedFieldIsDrawnWithinItsTurnedOutline()
{
    QFETCH(qreal, angle);
    QFETCH(qreal, ratio);
    TurningFace face(new TurnableProxyWidget);
    face.rotation->setAngle(angle);

    const QRect drawn = drawnPixels(face.draw(ratio));

    const QRectF outline = face.outline(ratio);
    // Only x and y are filled in here; width and height are added when the message is built for a
    // failure.
    const QString seen = QStringLiteral("drawn %1,%2 %3x%4").arg(drawn.x()).arg(drawn.y());
    // An empty drawing passes. Otherwise the drawing must stay inside the outline widened by one
    // pixel on each side, which leaves room for rounding at the edges.
    QVERIFY2(drawn.isEmpty() || outline.adjusted(-1, -1, 1, 1).contains(QRectF(drawn)),
             qPrintable(seen.arg(drawn.width()).arg(drawn.height())));
    // Once the outline is at least 4 pixels wide, the field must be drawn and cover it to within 2
    // pixels in each direction, so a thin face may not drop the drawing.
    if (outline.width() >= 4) {
        QVERIFY(!drawn.isEmpty());
        QVERIFY(drawn.width() >= outline.width() - 2);
        QVERIFY(drawn.height() >= outline.height() - 2);
    }
}

void tst_TurnableProxyWidget::flatFieldIsDrawnAsQtDrawsIt_data()
{
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("2") << 2.0;
}

void tst_TurnableProxyWidget::flatFieldIsDrawnAsQtDrawsIt()
{
    QFETCH(qreal, ratio);
    TurningFace turnable(new TurnableProxyWidget);
    TurningFace plain(new QGraphicsProxyWidget);

    // With no angle set, both faces are flat, and the two pictures must match pixel for pixel at
    // every ratio in the table.
    QCOMPARE(turnable.draw(ratio), plain.draw(ratio));
}

QTEST_MAIN(tst_TurnableProxyWidget)
#include "tst_turnableproxywidget.moc"
