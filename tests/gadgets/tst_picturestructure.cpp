#include "theme/PictureStructure.h"

#include "EmbeddedPictures.h"

#include <QImage>
#include <QTest>

using Corvane::Gadgets::PictureStructure;

namespace {

// The picture with bytes put in right after its start marker.
QByteArray afterStart(const QByteArray& jpeg, const QByteArray& bytes)
{
    return jpeg.left(2) + bytes + jpeg.mid(2);
}

// The picture with bytes put in right before its end marker.
QByteArray beforeEnd(const QByteArray& jpeg, const QByteArray& bytes)
{
    return jpeg.left(jpeg.size() - 2) + bytes + jpeg.right(2);
}

QString layoutProblem(const QString& fault, qsizetype at)
{
    return QString("holds a JPEG picture that is not laid out as encoders write it: %1 at byte %2").arg(fault).arg(at);
}

QString scansProblem(int scans)
{
    return QString("holds a JPEG picture of %1 scans, more than the %2 scans a picture may have")
        .arg(scans)
        .arg(PictureStructure::MAX_SCANS);
}

} // namespace

class tst_PictureStructure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jpegIsWalkedAsItsDecoderReadsIt_data();
    void jpegIsWalkedAsItsDecoderReadsIt();
    void decoderReadsOnAfterAShortLengthField_data();
    void decoderReadsOnAfterAShortLengthField();
};

// Pictures as encoders write them pass, up to the most scans; a picture
// laid out otherwise is refused where it leaves that layout, wherever the
// decoder could read it otherwise than the walk: a length field below its
// own two bytes, fill bytes or other bytes between segments, a restart
// marker outside a scan, a segment running past the end, a marker that
// begins no segment there.
void tst_PictureStructure::jpegIsWalkedAsItsDecoderReadsIt_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("problem");

    const QByteArray baseline = EmbeddedPictures::jpeg(QSize(15, 12));
    const QByteArray progressive = EmbeddedPictures::progressiveJpeg(QSize(16, 16));
    const QByteArray repeated = EmbeddedPictures::withScans(progressive, 5000);
    const QByteArray lengthZero("\xff\xef\x00\x00", 4);
    const QByteArray lengthOne("\xff\xef\x00\x01", 4);

    QTest::newRow("baseline, as an encoder writes it") << baseline << QString();
    QTest::newRow("progressive, as an encoder writes it") << progressive << QString();
    QTest::newRow("the most scans") << EmbeddedPictures::withScans(progressive, PictureStructure::MAX_SCANS)
                                    << QString();
    QTest::newRow("one scan more") << EmbeddedPictures::withScans(progressive, PictureStructure::MAX_SCANS + 1)
                                   << scansProblem(PictureStructure::MAX_SCANS + 1);
    QTest::newRow("empty comment, the shortest segment") << afterStart(progressive, QByteArray("\xff\xfe\x00\x02", 4))
                                                         << QString();
    QTest::newRow("5000 scans behind a segment of length 0")
        << afterStart(repeated, lengthZero)
        << layoutProblem("a marker segment shorter than its own length field", 2);
    QTest::newRow("5000 scans behind a segment of length 1")
        << afterStart(repeated, lengthOne) << layoutProblem("a marker segment shorter than its own length field", 2);
    QTest::newRow("segment of length 0 in a picture of few scans")
        << afterStart(progressive, lengthZero)
        << layoutProblem("a marker segment shorter than its own length field", 2);
    QTest::newRow("fill byte after the start") << afterStart(progressive, "\xff")
                                               << layoutProblem("fill bytes before a marker", 2);
    QTest::newRow("fill bytes before the end") << beforeEnd(progressive, "\xff\xff")
                                               << layoutProblem("fill bytes before a marker", progressive.size() - 2);
    QTest::newRow("byte between two segments") << afterStart(progressive, QByteArray(1, '\0'))
                                               << layoutProblem("bytes between two marker segments", 2);
    QTest::newRow("stuffed zero between two segments")
        << afterStart(progressive, QByteArray("\xff\x00", 2)) << layoutProblem("bytes between two marker segments", 2);
    QTest::newRow("restart marker outside a scan") << afterStart(progressive, "\xff\xd0")
                                                   << layoutProblem("a restart marker outside a scan", 2);
    QTest::newRow("restart marker in a scan's data") << beforeEnd(progressive, "\xff\xd0") << QString();
    QTest::newRow("second start marker") << afterStart(progressive, "\xff\xd8")
                                         << layoutProblem("a marker that has no place there", 2);
    QTest::newRow("marker of no segment") << afterStart(progressive, "\xff\x01")
                                          << layoutProblem("a marker that has no place there", 2);
    // The first segment after the start marker, as encoders write it, is
    // the application segment of 16 bytes.
    QTest::newRow("segment cut short") << progressive.left(10) << layoutProblem("a marker segment cut short", 2);
    QTest::newRow("length field cut short") << progressive.left(5) << layoutProblem("a marker segment cut short", 2);
    QTest::newRow("marker cut short") << progressive.left(3) << layoutProblem("a marker segment cut short", 2);
    QTest::newRow("segment running past the end") << afterStart(progressive.left(20), "\xff\xfe\x7f\xff")
                                                  << layoutProblem("a marker segment cut short", 2);
    // Where the decoder meets the end of the data too, and stops.
    QTest::newRow("ending in a scan's data") << progressive.left(progressive.size() - 2) << QString();
    QTest::newRow("ending between two segments") << progressive.left(2 + 2 + 16) << QString();
}

void tst_PictureStructure::jpegIsWalkedAsItsDecoderReadsIt()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, problem);

    QCOMPARE(PictureStructure::problemOf(picture, "jpeg"), problem);
}

// Why a segment shorter than its length field is refused: the decoder
// takes the two bytes of its length and reads on from there, through every
// scan after it.
void tst_PictureStructure::decoderReadsOnAfterAShortLengthField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("length 0") << QByteArray("\xff\xef\x00\x00", 4);
    QTest::newRow("length 1") << QByteArray("\xff\xef\x00\x01", 4);
}

void tst_PictureStructure::decoderReadsOnAfterAShortLengthField()
{
    QFETCH(QByteArray, field);

    const QByteArray picture = afterStart(EmbeddedPictures::progressiveJpeg(QSize(16, 16)), field);
    const QImage image = QImage::fromData(picture, "JPEG");
    QCOMPARE(image.size(), QSize(16, 16));
    QCOMPARE(image.pixel(8, 8), QImage::fromData(EmbeddedPictures::progressiveJpeg(QSize(16, 16))).pixel(8, 8));
    QVERIFY(!PictureStructure::problemOf(picture, "jpeg").isEmpty());
}

QTEST_GUILESS_MAIN(tst_PictureStructure)
#include "tst_picturestructure.moc"
