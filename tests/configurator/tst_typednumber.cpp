#include "TestLocale.h"
#include "editing/TypedNumber.h"

#include <QTest>

using Corvane::Configurator::EditDelegates::TypedNumber;

class tst_TypedNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ipAddress_data();
    void ipAddress();
    void toDouble_data();
    void toDouble();
};

void tst_TypedNumber::ipAddress_data()
{
    // language is a QLocale name, typed is what the user entered, and read is the exact string
    // ipAddress must return.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");

    QTest::newRow("plain") << "en_US" << "192.168.1.20" << "192.168.1.20";
    QTest::newRow("Arabic-Indic digits") << "ar_SA" << QString::fromUtf8("\u0661\u0669\u0662.\u0661\u0666\u0668.\u0661.\u0662\u0660")
                                         << "192.168.1.20";
    QTest::newRow("Arabic decimal and thousands marks")
        << "ar_SA" << QString::fromUtf8("\u0661\u0660\u066b\u0660\u066c\u0660\u060c\u0669") << "10.0.0.9";
    QTest::newRow("Extended Arabic-Indic digits (Persian)")
        << "en_US" << QString::fromUtf8("\u06f1\u06f0.\u06f0.\u06f0.\u06f5") << "10.0.0.5";
    QTest::newRow("Devanagari digits") << "en_US" << QString::fromUtf8("\u0967\u0966.\u0966.\u0966.\u0968") << "10.0.0.2";
    QTest::newRow("German commas") << "de_DE" << "192,168,1,20" << "192.168.1.20";
    // The typed text carries direction marks and a blank beside the digits; every one of them is
    // expected to vanish.
    QTest::newRow("direction marks and blanks go")
        << "ar_SA" << QString::fromUtf8("\u200e10 .0.\u200f0.1") << "10.0.0.1";
    // ipAddress only normalises and does not validate, so the letter survives for the address
    // check to reject.
    QTest::newRow("letters stay, to be refused") << "en_US" << "10.0.a.1" << "10.0.a.1";
    QTest::newRow("empty") << "ar_SA" << "" << "";
}

// Every script's digits and every separator mark read as the address meant.
void tst_TypedNumber::ipAddress()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    // The result is held in a local for the rest of the row, so the locale stays in effect while
    // ipAddress runs.
    const auto locale = TestLocale::use(QLocale(language));
    QCOMPARE(TypedNumber::ipAddress(typed), read);
}

void tst_TypedNumber::toDouble_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");

    QTest::newRow("English") << "en_US" << "12.5" << true << 12.5;
    QTest::newRow("German comma") << "de_DE" << "12,5" << true << 12.5;
    // A plain point is accepted even where the locale's decimal mark is a comma.
    QTest::newRow("German plain point") << "de_DE" << "12.5" << true << 12.5;
    QTest::newRow("Arabic, Arabic mark") << "ar_SA" << QString::fromUtf8("\u0661\u0662\u066b\u0665") << true << 12.5;
    QTest::newRow("Arabic digits, plain point") << "ar_SA" << QString::fromUtf8("\u0661\u0662.\u0665") << true << 12.5;
    QTest::newRow("Arabic digits in German") << "de_DE" << QString::fromUtf8("\u0661\u0662,\u0665") << true << 12.5;
    QTest::newRow("Arabic, ASCII digits") << "ar_SA" << "12.5" << true << 12.5;
    // A grouping mark is refused: 1.234,5 gives no value rather than 1234.5.
    QTest::newRow("German grouping refused") << "de_DE" << "1.234,5" << false << 0.0;
    QTest::newRow("two points refused") << "ar_SA" << QString::fromUtf8("\u0661.\u0662.\u0665") << false << 0.0;
    QTest::newRow("letters refused") << "en_US" << "12a" << false << 0.0;
    QTest::newRow("empty refused") << "ar_SA" << "" << false << 0.0;
}

void tst_TypedNumber::toDouble()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(bool, read);
    QFETCH(double, value);
    const auto locale = TestLocale::use(QLocale(language));
    const std::optional<double> number = TypedNumber::toDouble(typed);
    QCOMPARE(number.has_value(), read);
    // *number is only taken when a value is expected, and the previous QCOMPARE has already shown
    // one is present.
    if (read)
        QCOMPARE(*number, value);
}

QTEST_MAIN(tst_TypedNumber)
#include "tst_typednumber.moc"
