/*
 * Tests the web server information face. Each test builds a fresh face from the web server view
 * renderer, feeds it values through its setters, and reads back which rows are visible, their
 * label texts and their positions. visibleRows turns the per-row visibility into a list of row
 * indices, so layout expectations compare as one list. Several tests change the default locale and
 * call retranslateUi to check that every figure is rewritten in the new language's digits.
 */
#include "FaceFixtures.h"
#include "TestLocale.h"

#include "energy/WebServerDataControl.h"
#include "scroll/ScrollArea.h"
#include "scroll/Scroller.h"
#include "text/TextLabel.h"
#include "theme/ThemeProvider.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace Corvane::Gadgets;
using Face = WebServerDataControl;

namespace {

std::unique_ptr<Face> newFace()
{
    return std::make_unique<Face>(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW), nullptr);
}

// Checks every index from 0 up to ROWS_COUNT - 1 and returns the visible ones in ascending order.
QList<int> visibleRows(const Face& face)
{
    QList<int> rows;
    for (int row = 0; row < Face::ROWS_COUNT; ++row) {
        if (face.isPropertyVisible(Face::WebConfigLabel(row)))
            rows << row;
    }
    return rows;
}

} // namespace

class tst_WebServerDataControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SceneTestHelpers::useTheme(QStringLiteral(":/CorvaneTheme")); }

    void shownRowsArePackedFromTheTop();
    void allRowsScrollOnlyVertically();
    void addressTypeAndUnivocalCode_data();
    void addressTypeAndUnivocalCode();
    void uptime_data();
    void uptime();
    void invalidDateAndTimeHideTheirRows();
    void figuresFollowTheLanguage();
    void titleAndCaptions();
    void hostileValuesStayInside();
};

void tst_WebServerDataControl::shownRowsArePackedFromTheTop()
{
    auto face = newFace();
    face->setFirmwareVersion("3.1.4");
    face->setIPAddress("192.168.1.35");
    // Only the two rows given values show, at indices 1 and 4. They stack from the top, the second
    // placed one row height plus a gap of 5 below the first, with the time label's text height
    // used as the row height; each caption shares its value's y.
    QCOMPARE(visibleRows(*face), QList<int>({1, 4}));
    const QRectF first = face->valueLabel(Face::FirmwareVersion)->textBounds();
    const QRectF second = face->valueLabel(Face::IpAddress)->textBounds();
    QCOMPARE(first.y(), 0.0);
    QCOMPARE(second.y(), first.y() + face->timeLabel()->textBounds().height() + 5);
    QCOMPARE(face->captionLabel(Face::IpAddress)->textBounds().y(), second.y());
    QVERIFY(face->captionLabel(Face::IpAddress)->isVisible());
    QVERIFY(!face->captionLabel(Face::DeviceCode)->isVisible());
    QCOMPARE(face->valueLabel(Face::IpAddress)->text(), QString("192.168.1.35"));
    face->setFirmwareVersion("");
    // Clearing the firmware hides its row and moves the IP row up to y = 0.
    QCOMPARE(face->valueLabel(Face::IpAddress)->textBounds().y(), 0.0);
}

void tst_WebServerDataControl::allRowsScrollOnlyVertically()
{
    auto face = newFace();
    face->setDeviceArticle("CV-GW 4110");
    face->setFirmwareVersion("3.1.4");
    face->setAddressType(Face::Automatic);
    face->setUnivocalCode(25);
    face->setIPAddress("192.168.1.35");
    face->setSubNetMask("255.255.255.0");
    face->setMacAddress("00:1A:2B:3C:4D:5E");
    face->setUptimeSecs(93784);
    face->setTime(QTime(18, 40));
    face->setDate(QDate(2024, 6, 15));
    face->setLinkWeb("http://192.168.1.35");
    // With every setter given a value, all rows show; the vertical scroller appears and the
    // horizontal one does not.
    QCOMPARE(visibleRows(*face).size(), Face::ROWS_COUNT);
    QVERIFY(face->scrollArea()->verticalScroller()->isVisible());
    QVERIFY(!face->scrollArea()->horizontalScroller()->isVisible());
}

void tst_WebServerDataControl::addressTypeAndUnivocalCode_data()
{
    QTest::addColumn<bool>("codeFirst");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rowShown");
    QTest::addColumn<QString>("value");

    // codeFirst runs the same pair of setters in both orders, so the code row must not depend on
    // which comes first. Fixed IP hides the code row, while automatic with code 0 still shows it,
    // but empty.
    QTest::newRow("automatic, then code") << false << 1 << 25 << true << "25";
    QTest::newRow("code, then automatic") << true << 1 << 25 << true << "25";
    QTest::newRow("fixed IP") << false << 0 << 25 << false << "";
    QTest::newRow("automatic without a code") << false << 1 << 0 << true << "";
}

void tst_WebServerDataControl::addressTypeAndUnivocalCode()
{
    QFETCH(bool, codeFirst);
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(bool, rowShown);
    QFETCH(QString, value);

    auto face = newFace();
    if (codeFirst)
        face->setUnivocalCode(code);
    face->setAddressType(Face::AddressType(type));
    // With code 0 the setter is skipped entirely, so the row shows whatever the face starts with.
    if (!codeFirst && code)
        face->setUnivocalCode(code);
    QCOMPARE(face->valueLabel(Face::AddressTypeRow)->text(), type == 1 ? QString("Automatic") : QString("Fixed IP"));
    QCOMPARE(face->isPropertyVisible(Face::UnivocalCode), rowShown);
    if (rowShown)
        QCOMPARE(face->valueLabel(Face::UnivocalCode)->text(), value);
}

void tst_WebServerDataControl::uptime_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    const QLocale c = QLocale::c();
    const int largest = std::numeric_limits<int>::max();
    // 93784 seconds is one day (86400) plus 7384, and 7384 is 2 hours (7200), 3 minutes (180) and
    // 4 seconds. The largest int, 2147483647, is 24855 days (2147472000) plus 11647 seconds, which
    // is 3 hours, 14 minutes and 7 seconds.
    QTest::newRow("a day and more") << c << 93784 << "1d 02h 03m 04s";
    QTest::newRow("no full day") << c << 59 << "0d 00h 00m 59s";
    QTest::newRow("largest") << c << largest << "24855d 03h 14m 07s";
    // A negative uptime hides the row; the empty expected text marks that case.
    QTest::newRow("negative") << c << -1 << "";
    // Locales that use a thousands separator must still write the day count as plain digits.
    QTest::newRow("English, no group mark") << QLocale(QLocale::English, QLocale::UnitedStates) << largest
                                            << "24855d 03h 14m 07s";
    QTest::newRow("German, no group mark") << QLocale(QLocale::German, QLocale::Germany) << largest
                                           << "24855d 03h 14m 07s";
    // This is the same 93784 seconds as the first row, written in the locale's own digits with the
    // same zero padding.
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << 93784
                                   << QString::fromUtf8("\u0661d \u0660\u0662h \u0660\u0663m \u0660\u0664s");
}

void tst_WebServerDataControl::uptime()
{
    QFETCH(QLocale, locale);
    QFETCH(int, seconds);
    QFETCH(QString, text);

    // The returned value is held for the whole test, so the locale stays in force while the face
    // is built and filled.
    const auto language = TestLocale::use(locale);
    auto face = newFace();
    face->setUptimeSecs(seconds);
    QCOMPARE(face->isPropertyVisible(Face::Uptime), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(face->valueLabel(Face::Uptime)->text(), text);
}

void tst_WebServerDataControl::invalidDateAndTimeHideTheirRows()
{
    // The date reads in the locale's form.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto face = newFace();
    // 29 February 2024 is a valid leap day, which British English writes as 29/02/2024.
    face->setDate(QDate(2024, 2, 29));
    face->setTime(QTime(13, 5, 9));
    QCOMPARE(face->dateLabel()->text(), QString("29/02/2024"));
    QCOMPARE(face->timeLabel()->text(), QString("13:05:09"));
    // An invalid date and 25:00 hide their rows, but the labels keep the last valid texts.
    face->setDate(QDate());
    face->setTime(QTime(25, 0));
    QVERIFY(!face->isPropertyVisible(Face::DateRow));
    QVERIFY(!face->isPropertyVisible(Face::TimeRow));
    QCOMPARE(face->dateLabel()->text(), QString("29/02/2024"));
    QCOMPARE(face->timeLabel()->text(), QString("13:05:09"));
    // These indices are passed to the setters only to see that the calls return; nothing is
    // compared after them.
    face->setContentLabelText(Face::WebConfigLabel(11), "ignored");
    face->setPropertyVisible(Face::WebConfigLabel(-1), true);
    QLocale::setDefault(QLocale::c());
}

// Every figure of the face is written again in a new language's digits,
// both ways; a time set while the language is Arabic is Arabic at once.
void tst_WebServerDataControl::figuresFollowTheLanguage()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto face = newFace();
    face->setAddressType(Face::Automatic);
    face->setUnivocalCode(4321);
    face->setUptimeSecs(90061);
    face->setTime(QTime(13, 5, 9));
    face->setDate(QDate(2024, 2, 29));
    const QList<TextLabel*> figures{face->timeLabel(), face->dateLabel(), face->valueLabel(Face::TimeRow),
                                    face->valueLabel(Face::DateRow), face->valueLabel(Face::Uptime),
                                    face->valueLabel(Face::UnivocalCode)};
    const auto texts = [&figures] {
        QStringList all;
        for (TextLabel* label : figures)
            all << label->text();
        return all;
    };
    const QStringList english = texts();
    // Comparing against the texts captured before any switch checks that switching back restores
    // the English figures exactly, in each of two rounds.
    for (int round = 0; round < 2; ++round) {
        QLocale::setDefault(QLocale(QStringLiteral("ar_SA")));
        face->retranslateUi();
        for (const QString& text : texts()) {
            // Each text must be non-empty, contain no ASCII digit, and contain at least one
            // Arabic-Indic digit from U+0660 to U+0669.
            QVERIFY2(!text.isEmpty() && !text.contains(QRegularExpression("[0-9]")), qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression("[\\x{0660}-\\x{0669}]")), qPrintable(text));
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        face->retranslateUi();
        QCOMPARE(texts(), english);
    }
    QLocale::setDefault(QLocale(QStringLiteral("ar_SA")));
    face->setTime(QTime(7, 0, 0));
    // The expected text is the time formatted by the Arabic default locale with the face's
    // hh:mm:ss pattern.
    QCOMPARE(face->timeLabel()->text(), QLocale().toString(QTime(7, 0, 0), "hh:mm:ss"));
    QVERIFY(!face->timeLabel()->text().contains(QRegularExpression("[0-9]")));
    QLocale::setDefault(QLocale::c());
}

void tst_WebServerDataControl::titleAndCaptions()
{
    auto face = newFace();
    QSignalSpy title(face.get(), &Face::titleTextChanged);
    // The same name is set twice and the title signal fires both times, so equal values are not
    // filtered out.
    face->setWebServerName("Gateway");
    face->setWebServerName("Gateway");
    QCOMPARE(title.size(), 2);
    QCOMPARE(title.last().first().toString(), QString("WebServer info: Gateway"));
    QCOMPARE(face->captionLabel(Face::UnivocalCode)->text(), QString("Univocal Code"));
    QCOMPARE(face->captionLabel(Face::WebLink)->text(), QString("Link web"));
    QCOMPARE(face->captionLabel(Face::DeviceCode)->controlId(), Face::LABEL_CONTROL_ID);
}

void tst_WebServerDataControl::hostileValuesStayInside()
{
    // The largest uptime, a 400-character article and link, and an invalid time together must not
    // make the face paint outside itself.
    auto face = newFace();
    face->setUptimeSecs(std::numeric_limits<int>::max());
    face->setDeviceArticle(QString(400, 'X'));
    face->setLinkWeb(QString(400, 'L'));
    face->setTime(QTime());
    QVERIFY(!paintsOutside(face.get()));
}

QTEST_MAIN(tst_WebServerDataControl)
#include "tst_webserverdatacontrol.moc"
