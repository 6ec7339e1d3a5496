#include "theme/SkinAcceptance.h"

#include "ZipBuilder.h"

#include "theme/SkinFileCheck.h"
#include "theme/SkinSnapshot.h"
#include "theme/SkinTrial.h"
#include "theme/SkinVerdicts.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeResourceValidator.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

using namespace Corvane::Gadgets;

Q_DECLARE_METATYPE(SkinTrialOutcome)

namespace {

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(::crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
                          crc.data());
    return chunk + typed + crc;
}

// Raw deflate of data, ended at a byte boundary with the compressor's state
// reset, so that such pieces follow one another in one stream.
QByteArray deflated(const QByteArray& data, int flush)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray packed;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    char out[1 << 16];
    do {
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof out;
        deflate(&stream, flush);
        packed.append(out, qsizetype(sizeof out - stream.avail_out));
    } while (stream.avail_out == 0);
    deflateEnd(&stream);
    return packed;
}

// A 16 x 16 PNG picture whose image data goes on after its rows with
// blocks x 16 MiB of zeros: its decoder inflates them all, though they draw
// nothing. One deflated block of zeros, repeated, stands for them all.
QByteArray pictureInflatingZeros(int blocks)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(16, header.data());
    qToBigEndian<quint32>(16, header.data() + 4);
    header[8] = 8; // bits a channel
    header[9] = 6; // RGBA
    // Each row: its filter (none), then its grey pixels.
    QByteArray rows;
    for (int row = 0; row < 16; ++row)
        rows += '\0' + QByteArray(16 * 4, '\x7f');
    const QByteArray zeros(16 * 1024 * 1024, '\0');
    const QByteArray zerosPacked = deflated(zeros, Z_FULL_FLUSH);
    QByteArray stream("\x78\xda", 2);
    stream += deflated(rows, Z_FULL_FLUSH);
    uLong adler = ::adler32(::adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.constData()),
                            uInt(rows.size()));
    const uLong zerosAdler =
        ::adler32(::adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.constData()), uInt(zeros.size()));
    for (int i = 0; i < blocks; ++i) {
        stream += zerosPacked;
        adler = ::adler32_combine(adler, zerosAdler, z_off_t(zeros.size()));
    }
    stream += deflated(QByteArray(), Z_FINISH);
    QByteArray trailer(4, '\0');
    qToBigEndian<quint32>(quint32(adler), trailer.data());
    stream += trailer;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", stream)
           + pngChunk("IEND", QByteArray());
}

} // namespace

// A skin file is judged in this process only by what decodes and draws
// nothing: the verdict kept for its bytes first, else the checks of its
// structure, and the rest in its trial.
class tst_SkinAcceptance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        ThemeProvider::initResources();
        ThemeProvider::DefaultThemeFolder = QStringLiteral(":/TalveraTheme");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("cache"))));
        QVERIFY(QFile::exists(SkinTrial::defaultProgram()));
    }

    void init()
    {
        QFile::remove(SkinVerdicts::defaultFilePath());
        SkinTrial::setBounds(SkinTrialWatch::defaultBounds());
        SkinTrial::enable();
    }

    void cleanup()
    {
        SkinTrial::disable();
        ThemeProvider::setThemeFile(QString());
    }

    // A picture that would keep its decoder busy for seconds costs the
    // first start its trial, stopped at the trial's bound, and every later
    // start no trial at all: it is never decoded here.
    void pictureThatKeepsItsDecoderBusyIsDecodedOnlyInTheTrial()
    {
        const QString path = m_work.filePath(QStringLiteral("Busy.zip"));
        const QString background = QStringLiteral("fullScreenBackground.png");
        // The picture is whole: its decoder reads it, zeros and all.
        QCOMPARE(QImage::fromData(pictureInflatingZeros(1)).size(), QSize(16, 16));
        QVERIFY(ZipBuilder()
                    .addFolder(ThemeProvider::DefaultThemeFolder, {background})
                    .add(background, pictureInflatingZeros(256))
                    .write(path));
        const qint64 decoded = SkinFileCheck::decodedBitmaps();
        const qint64 decodingChecks = ThemeResourceValidator::decodingChecks();
        const int trials = SkinTrial::startedCount();
        for (int start = 0; start < 2; ++start) {
            ThemeProvider::setThemeFile(QString());
            ThemeProvider::setThemeFile(path);
            QCOMPARE(ThemeProvider::themeFile(), QString());
            QVERIFY(!ThemeProvider::refusalOfAskedTheme().isEmpty());
            QCOMPARE(SkinFileCheck::decodedBitmaps(), decoded);
            QCOMPARE(ThemeResourceValidator::decodingChecks(), decodingChecks);
            QCOMPARE(SkinTrial::startedCount(), trials + 1);
        }
    }

    // The verdict kept for the bytes stands without any check: a skin that
    // the checks would refuse at once is taken or refused as its trial was.
    void keptVerdictStandsWithoutAnyCheck_data()
    {
        QTest::addColumn<SkinTrialOutcome>("kept");
        QTest::newRow("drawn") << SkinTrialOutcome::Drawn;
        QTest::newRow("took too long") << SkinTrialOutcome::TimedOut;
    }

    void keptVerdictStandsWithoutAnyCheck()
    {
        QFETCH(SkinTrialOutcome, kept);
        const QString path = m_work.filePath(QStringLiteral("Incomplete.zip"));
        QVERIFY(ZipBuilder().addFolder(ThemeProvider::DefaultThemeFolder, {QStringLiteral("navigation.svg")})
                    .write(path));
        const SkinSnapshot snapshot = SkinSnapshot::read(path);
        QVERIFY(SkinAcceptance::refusalOf(snapshot).contains(QStringLiteral("navigation.svg")));
        QVERIFY(SkinVerdicts().store(snapshot, kept));
        const int trials = SkinTrial::startedCount();
        QCOMPARE(SkinAcceptance::refusalOf(snapshot), SkinTrial::refusal(kept, path));
        QCOMPARE(SkinTrial::startedCount(), trials);
    }

private:
    QTemporaryDir m_work;
};

QTEST_MAIN(tst_SkinAcceptance)
#include "tst_skinacceptance.moc"
