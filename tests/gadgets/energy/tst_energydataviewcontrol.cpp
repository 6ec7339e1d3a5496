/*
 * Exercises the energy data view face from outside, through its setters, its button clicks and the
 * signals it emits, then checks what its labels, buttons, title, table model and status show. Each
 * test builds a fresh face on the energy data view renderer. initTestCase has already chosen the
 * theme and fixed the current date at 15 June 2024. Spies records the face's six click signals in
 * one fixed order, so the effect of a click can be compared against a single list of counts.
 * Locale, layout direction and theme are process-wide, so tests that change them set them back
 * before returning.
 */
#include "FaceFixtures.h"
#include "VisualOrder.h"

#include "energy/DataFaceDates.h"
#include "energy/EnergyConsumptionDisplay.h"
#include "energy/EnergyConsumptionTableDisplay.h"
#include "energy/EnergyDataViewTableModel.h"
#include "energy/EnergyDataViewControl.h"
#include "energy/EnergyTimespanEdit.h"
#include "energy/GraphicsProgressBar.h"
#include "text/TextLabel.h"
#include "theme/ThemeProvider.h"
#include "utilities/DateUtilities.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <limits>
#include <memory>

using namespace Corvane::Gadgets;
using namespace Corvane::Gadgets::GadgetsCommon;
using Corvane::Utilities::DateUtilities;
using Face = EnergyDataViewControl;

namespace {

// The face gets no parent, so the returned pointer is its only owner and deletes it when the test
// ends.
std::unique_ptr<Face> newFace()
{
    return std::make_unique<Face>(ThemeProvider::getRendererFor(ThemeProvider::ENERGY_DATA_VIEW), nullptr);
}

struct Spies
{
    // Each spy listens from this point on; signals emitted before the Spies object exists are not
    // counted.
    explicit Spies(Face* face)
        : timespan(face, &Face::cycleTimespanViewClicked)
        , date(face, &Face::dateChanged)
        , ok(face, &Face::okClicked)
        , currency(face, &Face::cycleCurrencyUnitClicked)
        , tariff(face, &Face::tariffClicked)
        , monthly(face, &Face::cycleMonthlyViewClicked)
    {
    }
    // The order is time span, date, OK, currency, tariff, monthly mode. It matches the counts
    // column of buttons_data, so the two lists compare element by element.
    QList<int> counts() const
    {
        return {int(timespan.size()), int(date.size()),   int(ok.size()),
                int(currency.size()), int(tariff.size()), int(monthly.size())};
    }
    QSignalSpy timespan, date, ok, currency, tariff, monthly;
};

// The face's sentences as the Arabic catalogue words them.
class ArabicSentences : public QTranslator
{
public:
    // Looks up the source text by its exact bytes and ignores context, disambiguation and plural
    // count. Any other source gets an empty string, which makes Qt fall back to the untranslated
    // English text.
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        static const QHash<QByteArray, QString> sentences{
            {"Tot: %1 %2", QString::fromUtf8("الإجمالي: %1 %2")},
            {"Inst: %1 %2", QString::fromUtf8("اللحظي: %1 %2")},
            {"Avg: %1 %2", QString::fromUtf8("المتوسط: %1 %2")},
            {"Data %1 updated to %2", QString::fromUtf8("بيانات %1 محدّثة حتى %2")},
        };
        return sentences.value(QByteArray(source));
    }
    // Reporting itself as non-empty keeps Qt from treating the translator as an empty catalogue
    // when it is installed.
    bool isEmpty() const override { return false; }
};

// Arabic sentences, laid out right to left, for the life of a test.
struct RightToLeftArabic
{
    // Installs the catalogue, turns the layout right to left and makes Saudi Arabic the default
    // locale, so faces built afterwards pick up all three.
    RightToLeftArabic()
    {
        QCoreApplication::installTranslator(&sentences);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
    }
    // Undoes each of the three settings. Because this runs on scope exit, it also runs when a
    // failed QVERIFY or QCOMPARE returns early from the test.
    ~RightToLeftArabic()
    {
        QCoreApplication::removeTranslator(&sentences);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    }
    ArabicSentences sentences;
};

// A button counts as disabled only when its state is Disabled and it also shows its "disabled"
// icon element, so behaviour and look are checked together.
bool isDisabled(SvgContentBackButton* button)
{
    return button->state() == SvgButton::Disabled && button->iconElement() == "disabled";
}

} // namespace

class tst_EnergyDataViewControl : public QObject
{
    Q_OBJECT

private slots:
    // Every test relies on this. The theme supplies the renderer's elements, and a fixed current
    // date keeps the date-dependent views the same whatever day the tests run.
    void initTestCase()
    {
        SceneTestHelpers::useTheme(QStringLiteral(":/CorvaneTheme"));
        DateUtilities::setCurrentDate(QDate(2024, 6, 15));
    }

    void newFaceShowsNoData();
    void valueLabels_data();
    void valueLabels();
    void dataTypeChangesTheAxisAtOnceAndLabelsLater();
    void valuesKeepTheirOrderRightToLeft_data();
    void valuesKeepTheirOrderRightToLeft();
    void datesReadAlikeRightToLeft_data();
    void datesReadAlikeRightToLeft();
    void buttons_data();
    void buttons();
    void olderMonthFallsBackToDays();
    void enabling();
    void economicEvaluationStaysOffWhileLoading();
    void statusFollowsDataAndProgress();
    void rollbackProgressOnlyWhileLoading();
    void displayTitle();
    void moneyTableHasTheMoneyPrecision_data();
    void moneyTableHasTheMoneyPrecision();
    void datesFollowTheLanguage();
    void dateFieldFitsAfterSkinChanges();
    void configFollowsTheEditor();
    void hostileSeriesAreDrawnInsideTheFace();
};

void tst_EnergyDataViewControl::newFaceShowsNoData()
{
    auto face = newFace();
    // A new face has no data, so only the "No data" status label shows; the progress bar, the
    // chart or table and the average label stay hidden.
    QCOMPARE(face->energyDataStatus(), Face::NoData);
    QVERIFY(face->statusLabel()->isVisible());
    QCOMPARE(face->statusLabel()->text(), QString("No data"));
    QVERIFY(!face->progressBar()->isVisible());
    QVERIFY(!face->consumptionDisplayControl()->isVisible());
    QVERIFY(!face->consumptionLabel(Face::AverageConsumption)->isVisible());
    SvgContentBackButton* monthly = face->button(Face::CYCLE_MONTHLY_VIEW_BUTTON_ID);
    QVERIFY(!monthly->isVisible());
    QCOMPARE(monthly->text(), QString("Hours"));
    QCOMPARE(face->button(Face::OK_BUTTON_ID)->text(), QString("OK"));
    QVERIFY(face->boundingRect().width() > 0);
    // The hotspot must be the centre of the renderer element named by HOTSPOT_ID.
    QCOMPARE(face->hotspot(), face->boundsOnElement(Face::HOTSPOT_ID).center());
}

void tst_EnergyDataViewControl::valueLabels_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("instant");

    // The instant value is a rate: power, or its cost per hour.
    QTest::newRow("energy") << "12.5" << 0 << "Tot: 12.5 kWh" << "Inst: 3 kW";
    QTest::newRow("money") << "12.5" << 1 << "Tot: 12.5 EUR" << "Inst: 3 EUR/h";
    // With an empty value the total drops its unit too, leaving "Tot:" followed by two spaces,
    // while the instant still shows its value and unit.
    QTest::newRow("empty value, no unit") << "" << 0 << "Tot:  " << "Inst: 3 kW";
}

void tst_EnergyDataViewControl::valueLabels()
{
    QFETCH(QString, value);
    QFETCH(int, dataType);
    QFETCH(QString, text);
    QFETCH(QString, instant);

    auto face = newFace();
    // Type 0 is energy and 1 is money. The total takes kWh or the currency accordingly, and the
    // instant takes the matching entry of setInstantUnits.
    face->setDataType(DataType(dataType));
    face->setMeasurementUnit("kWh");
    face->setCurrency("EUR");
    face->setInstantUnits("kW", "EUR/h");
    face->setTotalConsumption(value);
    face->setInstantConsumption("3");
    QCOMPARE(face->consumptionLabel(Face::TotalConsumption)->text(), text);
    QCOMPARE(face->consumptionLabel(Face::InstantConsumption)->text(), instant);
}

void tst_EnergyDataViewControl::dataTypeChangesTheAxisAtOnceAndLabelsLater()
{
    auto face = newFace();
    face->setMeasurementUnit("kWh");
    face->setCurrency("EUR");
    face->setTotalConsumption("7");
    face->setConsumptionDisplayData({{"1", {1.0}}}, TableDisplay);
    // Changing the data type updates the table's y-axis label at once. The total label keeps its
    // old unit until the next setTotalConsumption builds its text again.
    face->setDataType(MoneyData);
    auto* table = face->consumptionDisplayControl()->tableDisplay();
    QCOMPARE(table->model()->yLabel(), QString("EUR"));
    QCOMPARE(face->consumptionLabel(Face::TotalConsumption)->text(), QString("Tot: 7 kWh"));
    face->setTotalConsumption("7");
    QCOMPARE(face->consumptionLabel(Face::TotalConsumption)->text(), QString("Tot: 7 EUR"));
}

void tst_EnergyDataViewControl::valuesKeepTheirOrderRightToLeft_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QStringList>("units");
    QTest::newRow("energy") << 0 << QStringList{"kWh", "kW", "kWh"};
    QTest::newRow("money") << 1 << QStringList{QString::fromUtf8("€"), QString::fromUtf8("€/h"), QString::fromUtf8("€")};
}

// In a right-to-left language a value and its unit read as in any other
// (a cost per hour stays "€/h"), the unit on the same side of the value in
// the total, the instant and the average alike.
void tst_EnergyDataViewControl::valuesKeepTheirOrderRightToLeft()
{
    QFETCH(int, dataType);
    QFETCH(QStringList, units);
    RightToLeftArabic arabic;
    auto face = newFace();
    face->setTimespanView(MonthlyView);
    face->setDataType(DataType(dataType));
    face->setMeasurementUnit("kWh");
    face->setCurrency(QString::fromUtf8("€"));
    face->setInstantUnits("kW", QString::fromUtf8("€/h"));
    // The values pair up by index with the consumption types below and with the units column of
    // the data row.
    const QStringList values{"12.5", "3", "4.25"};
    face->setTotalConsumption(values[0]);
    face->setInstantConsumption(values[1]);
    face->setAverageConsumption(values[2]);

    const QList<Face::ConsumptionType> types{Face::TotalConsumption, Face::InstantConsumption,
                                             Face::AverageConsumption};
    for (int i = 0; i < types.size(); ++i) {
        TextLabel* label = face->consumptionLabel(types[i]);
        // shownLeftToRight gives the label as it appears on screen from left to right. Requiring
        // the unit to the left of the value means that, read right to left, the value comes first
        // and its unit after it.
        const QString shown = shownLeftToRight(label->text(), label->textDirection());
        QVERIFY2(shown.contains(units[i]) && shown.contains(values[i]), qPrintable(shown));
        QVERIFY2(shown.indexOf(units[i]) < shown.indexOf(values[i]), qPrintable(shown));
    }
}

void tst_EnergyDataViewControl::datesReadAlikeRightToLeft_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("day") << int(DailyView);
    QTest::newRow("month") << int(MonthlyView);
}

// The title's two dates, the one shown and the last update, read in one
// order, the language's: as each reads on its own.
void tst_EnergyDataViewControl::datesReadAlikeRightToLeft()
{
    QFETCH(int, view);
    RightToLeftArabic arabic;
    auto face = newFace();
    const QDate shownDate(2024, 6, 3);
    const QDateTime updated(QDate(2024, 6, 4), QTime(8, 5));
    face->setDailyViewDate(QDateTime(shownDate, QTime(0, 0)));
    face->setMonthlyViewDate(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    face->setTimespanView(TimespanView(view));
    face->setLastUpdated(updated);

    // A default-constructed QLocale is the Saudi Arabic default set by arabic, so the expected
    // month text is formatted the way the face formats it.
    const QLocale arabicLocale;
    const QString date = view == DailyView ? DataFaceDates::dayText(shownDate)
                                           : arabicLocale.toString(QDate(2024, 5, 1), DataFaceDates::monthFormat());
    const QString shown = shownLeftToRight(face->titleLabel()->text(), face->titleLabel()->textDirection());
    // Each date is laid out alone as right-to-left text and must appear unbroken inside the
    // laid-out title. If the title reordered that date's digits or separators, the substring would
    // not be found.
    for (const QString& part : {date, DataFaceDates::momentText(updated)}) {
        const QString alone = shownLeftToRight(part, Qt::RightToLeft);
        QVERIFY2(shown.contains(alone), qPrintable(shown + QStringLiteral(" | ") + alone));
    }
}

void tst_EnergyDataViewControl::buttons_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("counts");

    // Counts: time span, date, OK, currency, tariff, monthly mode.
    QTest::newRow("cycle time span") << 0 << Face::CYCLE_TIMESPAN_VIEW_BUTTON_ID << QList<int>{1, 0, 0, 0, 0, 0};
    // The date rows set every date to the end date, 15 June 2024 at noon. The expected counts
    // record how many dateChanged signals each arrow emits from that position in each view.
    QTest::newRow("decrease, daily") << 0 << Face::DECREASE_BUTTON_ID << QList<int>{0, 2, 0, 0, 0, 0};
    QTest::newRow("increase at the end, daily") << 0 << Face::INCREASE_BUTTON_ID << QList<int>{0, 1, 0, 0, 0, 0};
    QTest::newRow("decrease, monthly") << 1 << Face::DECREASE_BUTTON_ID << QList<int>{0, 2, 0, 0, 0, 0};
    QTest::newRow("decrease, annual") << 2 << Face::DECREASE_BUTTON_ID << QList<int>{0, 1, 0, 0, 0, 0};
    QTest::newRow("OK") << 0 << Face::OK_BUTTON_ID << QList<int>{0, 0, 1, 0, 0, 0};
    // The chart/table toggle emits none of the six signals, so buttons() checks its effect on
    // consumptionDisplay instead.
    QTest::newRow("chart/table") << 0 << Face::CYCLE_GRAPHTABLE_VIEW_BUTTON_ID << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("currency") << 0 << Face::CYCLE_CURRENCY_BUTTON_ID << QList<int>{0, 0, 0, 1, 0, 0};
    QTest::newRow("tariff") << 0 << Face::TARIFF_BUTTON_ID << QList<int>{0, 0, 0, 0, 1, 0};
    QTest::newRow("monthly mode") << 1 << Face::CYCLE_MONTHLY_VIEW_BUTTON_ID << QList<int>{0, 0, 0, 0, 0, 1};
}

void tst_EnergyDataViewControl::buttons()
{
    QFETCH(int, view);
    QFETCH(QString, button);
    QFETCH(QList<int>, counts);

    auto face = newFace();
    const QDateTime end(QDate(2024, 6, 15), QTime(12, 0));
    face->setEndDate(end);
    face->setDailyViewDate(end);
    face->setMonthlyViewDate(end);
    face->setTimespanView(TimespanView(view));
    // Display and data type are read before the click, so each toggle can be checked as moving to
    // the other of two values: (0 + 1) % 2 = 1 and (1 + 1) % 2 = 0.
    const ConsumptionDisplay display = face->consumptionDisplay();
    const DataType type = face->dataType();
    Spies spies(face.get());
    clickButton(*face, face->button(button));
    QCOMPARE(spies.counts(), counts);
    // Starting from the daily view (0), one cycle lands on the monthly view.
    if (button == Face::CYCLE_TIMESPAN_VIEW_BUTTON_ID)
        QCOMPARE(face->timespanView(), MonthlyView);
    if (button == Face::CYCLE_GRAPHTABLE_VIEW_BUTTON_ID)
        QCOMPARE(face->consumptionDisplay(), ConsumptionDisplay((display + 1) % 2));
    if (button == Face::CYCLE_CURRENCY_BUTTON_ID)
        QCOMPARE(face->dataType(), DataType((type + 1) % 2));
    // Entering hours mode relabels the button to "Days", the way back, while the table's x-axis
    // reads "Hours".
    if (button == Face::CYCLE_MONTHLY_VIEW_BUTTON_ID) {
        QCOMPARE(face->monthlyViewMode(), MonthlyViewHours);
        QCOMPARE(face->button(button)->text(), QString("Days"));
        QCOMPARE(face->consumptionDisplayControl()->tableDisplay()->model()->xLabel(), QString("Hours"));
    }
}

void tst_EnergyDataViewControl::olderMonthFallsBackToDays()
{
    auto face = newFace();
    face->setEndDate(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    face->setMonthlyViewDate(QDateTime(QDate(2024, 5, 3), QTime(0, 0)));
    face->setTimespanView(MonthlyView);
    // May 2024 counts as recent against an end date in June 2024, so the hours/days button shows.
    QVERIFY(face->button(Face::CYCLE_MONTHLY_VIEW_BUTTON_ID)->isVisible());
    face->setMonthlyViewMode(MonthlyViewHours);
    QSignalSpy monthly(face.get(), &Face::cycleMonthlyViewClicked);
    // Moving to May 2022 hides the button and drops hours mode back to days by itself, without
    // emitting cycleMonthlyViewClicked.
    face->setMonthlyViewDate(QDateTime(QDate(2022, 5, 3), QTime(0, 0)));
    QVERIFY(!face->button(Face::CYCLE_MONTHLY_VIEW_BUTTON_ID)->isVisible());
    QCOMPARE(face->monthlyViewMode(), MonthlyViewDays);
    QCOMPARE(face->consumptionDisplayControl()->tableDisplay()->model()->xLabel(), QString("Days"));
    QCOMPARE(monthly.size(), 0);
    // Recent or not by the face's end date (its meter's clock), whatever the
    // computer's date.
    face->setEndDate(QDateTime(QDate(2022, 6, 1), QTime(12, 0)));
    QVERIFY(face->button(Face::CYCLE_MONTHLY_VIEW_BUTTON_ID)->isVisible());
}

void tst_EnergyDataViewControl::enabling()
{
    auto face = newFace();
    // Disabling twice in a row must leave the same state as disabling once.
    face->enableControls(false);
    face->enableControls(false);
    QVERIFY(!face->areControlsEnabled());
    QVERIFY(!face->dateEdit()->isEnabled());
    for (const QString& id : {Face::OK_BUTTON_ID, Face::DECREASE_BUTTON_ID, Face::TARIFF_BUTTON_ID})
        QVERIFY(isDisabled(face->button(id)));
    Spies spies(face.get());
    // A click on a disabled OK button emits nothing.
    clickButton(*face, face->button(Face::OK_BUTTON_ID));
    QCOMPARE(spies.ok.size(), 0);

    // With economic evaluation off, enabling the controls still leaves currency and tariff
    // disabled. Turning evaluation back on re-enables tariff without another enableControls call.
    face->setIsEconomicEvaluationEnabled(false);
    face->enableControls(true);
    QVERIFY(!isDisabled(face->button(Face::OK_BUTTON_ID)));
    QVERIFY(isDisabled(face->button(Face::CYCLE_CURRENCY_BUTTON_ID)));
    QVERIFY(isDisabled(face->button(Face::TARIFF_BUTTON_ID)));
    face->setIsEconomicEvaluationEnabled(true);
    QVERIFY(!isDisabled(face->button(Face::TARIFF_BUTTON_ID)));
}

void tst_EnergyDataViewControl::economicEvaluationStaysOffWhileLoading()
{
    auto face = newFace();
    // This is the reverse order: turning economic evaluation on while the controls are off must
    // not enable currency or tariff. They follow only once the controls are enabled.
    face->enableControls(false);
    face->setIsEconomicEvaluationEnabled(true);
    QVERIFY(isDisabled(face->button(Face::CYCLE_CURRENCY_BUTTON_ID)));
    QVERIFY(isDisabled(face->button(Face::TARIFF_BUTTON_ID)));
    face->enableControls(true);
    QVERIFY(!isDisabled(face->button(Face::CYCLE_CURRENCY_BUTTON_ID)));
}

void tst_EnergyDataViewControl::statusFollowsDataAndProgress()
{
    auto face = newFace();
    // Progress 5 in the range 0 to 10 is half way, shown as 50% in the bar's text, and setting
    // progress puts the face in LoadingData.
    face->setProgressRange(0, 10);
    face->setProgress(5);
    QCOMPARE(face->energyDataStatus(), Face::LoadingData);
    QVERIFY(face->progressBar()->isVisible());
    QVERIFY(!face->statusLabel()->isVisible());
    QCOMPARE(face->progressBar()->text(), QString("Loading data 50%. Please wait..."));
    // Non-empty data switches the face to DataShown and hides the bar. Empty data, even with a
    // display given, returns it to NoData.
    face->setConsumptionDisplayData({{"01", {1.0, 2.0}}});
    QCOMPARE(face->energyDataStatus(), Face::DataShown);
    QVERIFY(face->consumptionDisplayControl()->isVisible());
    QVERIFY(!face->progressBar()->isVisible());
    face->setConsumptionDisplayData({}, TableDisplay);
    QCOMPARE(face->energyDataStatus(), Face::NoData);
}

void tst_EnergyDataViewControl::rollbackProgressOnlyWhileLoading()
{
    auto face = newFace();
    QSignalSpy cache(face.get(), &Face::energyDataCacheRequested);
    // rollbackProgress is called once with no data and once with data shown, and neither call asks
    // for the cache. After setProgress(0) the face is loading; only then does a rollback emit
    // energyDataCacheRequested, and the status stays LoadingData.
    face->rollbackProgress();
    face->setConsumptionDisplayData({{"01", {1.0}}});
    face->rollbackProgress();
    QCOMPARE(cache.size(), 0);
    face->setProgress(0);
    face->rollbackProgress();
    QCOMPARE(cache.size(), 1);
    QCOMPARE(face->energyDataStatus(), Face::LoadingData);
}

void tst_EnergyDataViewControl::displayTitle()
{
    // The dates read in the locale's form.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto face = newFace();
    const QDateTime day(QDate(2024, 6, 3), QTime(0, 0));
    face->setDailyViewDate(day);
    // Views 0 to 2 are cycled with no last-update time set, and the title stays empty in each.
    for (int view = 0; view < 3; ++view) {
        face->setTimespanView(TimespanView(view));
        QCOMPARE(face->titleLabel()->text(), QString());
    }
    face->setTimespanView(DailyView);
    face->setLastUpdated(QDateTime(QDate(2024, 6, 4), QTime(8, 5)));
    // German dates read day.month.year, so 3 June 2024 becomes 03.06.2024 and the update moment
    // becomes 04.06.2024 08:05.
    QCOMPARE(face->titleLabel()->text(), QString("Data 03.06.2024 updated to 04.06.2024 08:05"));
    face->setTimespanView(AnnualView);
    // The annual view names no single date, only the last twelve months before the update.
    QCOMPARE(face->titleLabel()->text(), QString("Last 12 months updated to 04.06.2024 08:05"));
    QSignalSpy title(face.get(), &Face::titleTextChanged);
    face->setItemName("Oven");
    // The spy's last emission carries the new title as its first argument.
    QCOMPARE(title.last().first().toString(), QString("Energy data: Oven"));
    QLocale::setDefault(QLocale::c());
}

// A new language writes the dates already shown in its own digits, in the
// title and in the day and month editors alike, both ways.
void tst_EnergyDataViewControl::datesFollowTheLanguage()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto face = newFace();
    face->setDailyViewDate(QDateTime(QDate(2024, 6, 3), QTime(0, 0)));
    face->setMonthlyViewDate(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    face->setLastUpdated(QDateTime(QDate(2024, 6, 4), QTime(8, 5)));
    // Collects the title and the shown texts of the daily and monthly date editors.
    const auto shownTexts = [&face] {
        QStringList texts{face->titleLabel()->text()};
        for (TimespanView view : {DailyView, MonthlyView})
            texts << face->dateEdit()->dateTimeEdit(view)->text();
        return texts;
    };
    // Two rounds show the switch works every time, not only the first time.
    for (int round = 0; round < 2; ++round) {
        QLocale::setDefault(QLocale(QStringLiteral("ar_SA")));
        face->retranslateUi();
        for (const QString& text : shownTexts()) {
            QVERIFY2(!text.contains(QRegularExpression("[0-9]")), qPrintable(text));
            // U+0660 plus 4 is the Arabic-Indic digit four, which every text must contain because
            // each writes the year 2024.
            QVERIFY2(text.contains(QChar(0x0660 + 4)), qPrintable(text));
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        face->retranslateUi();
        // Back in British English the texts return to day/month/year, and the monthly editor to
        // month/year.
        QCOMPARE(shownTexts(), QStringList({"Data 03/06/2024 updated to 04/06/2024 08:05", "03/06/2024", "05/2024"}));
    }
    QLocale::setDefault(QLocale::c());
}

// The date field's text fills the field in the skin's font: the same size
// in a new face as after any number of skin changes, both ways.
void tst_EnergyDataViewControl::dateFieldFitsAfterSkinChanges()
{
    const auto dateFontSize = [](const Face& face) {
        return face.dateEdit()->dateTimeEdit(DailyView)->font().pixelSize();
    };
    const QStringList skins{":/CorvaneTheme", ":/TalveraTheme"};
    QMap<QString, int> freshSize;
    for (const QString& skin : skins) {
        ThemeProvider::DefaultThemeFolder = skin;
        ThemeProvider::setThemeFile(QString());
        // A fresh face is built under each skin first, to record the date font's pixel size that
        // skin gives; it must be at least 1.
        freshSize[skin] = dateFontSize(*newFace());
        QVERIFY(freshSize[skin] >= 1);
    }
    auto face = newFace();
    for (int round = 0; round < 2; ++round) {
        for (const QString& skin : skins) {
            ThemeProvider::DefaultThemeFolder = skin;
            ThemeProvider::setThemeFile(QString());
            // updateCachedData makes the existing face read the skin again. Its date font must
            // then match the fresh size, and its line height must fit inside the date field's box.
            face->updateCachedData();
            QCOMPARE(dateFontSize(*face), freshSize[skin]);
            const QDateTimeEdit* editor = face->dateEdit()->dateTimeEdit(DailyView);
            QVERIFY(QFontMetricsF(editor->font()).height() <= face->dateEdit()->boundingRect().height());
        }
    }
    // Restores the theme that initTestCase chose, for the tests that run after this one.
    ThemeProvider::DefaultThemeFolder = ":/CorvaneTheme";
    ThemeProvider::setThemeFile(QString());
}

void tst_EnergyDataViewControl::configFollowsTheEditor()
{
    auto face = newFace();
    face->setEndDate(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    face->setMonthlyViewDate(QDateTime(QDate(2024, 4, 9), QTime(0, 0)));
    face->setTimespanView(MonthlyView);
    face->setAnnualViewDate(PreviousTwelveMonths);
    // The config read back must carry the editor's current view, monthly date and annual choice.
    const Models::EnergyDataViewConfig config = face->config();
    QCOMPARE(config.timespanView(), MonthlyView);
    QCOMPARE(config.monthlyViewDate(), QDate(2024, 4, 9));
    QCOMPARE(config.annualViewDate(), PreviousTwelveMonths);
    QVERIFY(config == Models::EnergyDataViewConfig(MonthlyView, {}, QDate(2024, 4, 30), LastTwelveMonths));
}

void tst_EnergyDataViewControl::hostileSeriesAreDrawnInsideTheFace()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The series mixes awkward input: NaN, both infinities, an empty label, a 500-character label,
    // a negative value, two values near the double maximum whose sum overflows to infinity, and an
    // entry with no values.
    AbstractEnergyConsumptionDisplay::Series series{
        {"", {nan}}, {QString(500, 'W'), {inf, -inf}}, {"3", {-5.0}}, {"4", {1e308, 1e308}}, {"5", {}}};
    // 400 extra rows, with values cycling from 0 to 6, make the series far longer than the other
    // entries.
    for (int i = 0; i < 400; ++i)
        series.append({QString::number(i), {double(i % 7)}});
    for (ConsumptionDisplay display : {ChartDisplay, TableDisplay}) {
        auto face = newFace();
        face->setConsumptionDisplay(display);
        face->setConsumptionDisplayData(series);
        // A 300-digit total tests the total label's width limit as well.
        face->setTotalConsumption(QString(300, '9'));
        // Both the chart and the table display must pass paintsOutside with all these inputs.
        QVERIFY(!paintsOutside(face.get()));
    }
}

void tst_EnergyDataViewControl::moneyTableHasTheMoneyPrecision_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("text");
    QTest::newRow("money: two decimals, as the totals") << int(MoneyData) << "93.32";
    QTest::newRow("energy: three decimals") << int(EnergyData) << "93.320";
}

void tst_EnergyDataViewControl::moneyTableHasTheMoneyPrecision()
{
    QFETCH(int, dataType);
    QFETCH(QString, text);
    auto face = newFace();
    face->setConsumptionDisplay(TableDisplay);
    // Data is set before the type, so the text in row 0, column 1 must change with the data type
    // alone.
    face->setConsumptionDisplayData({ { QStringLiteral("1"), { 93.32 } } });
    face->setDataType(DataType(dataType));
    const auto* model = face->consumptionDisplayControl()->tableDisplay()->model();
    QCOMPARE(model->data(0, 1, TextRole).toString(), text);
    // The same for a view drawn afresh.
    face->setConsumptionDisplayData({ { QStringLiteral("1"), { 93.32 } } });
    QCOMPARE(model->data(0, 1, TextRole).toString(), text);
}

QTEST_MAIN(tst_EnergyDataViewControl)
#include "tst_energydataviewcontrol.moc"
