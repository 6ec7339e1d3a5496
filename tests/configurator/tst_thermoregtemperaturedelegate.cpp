/*
 * Exercises ThermoregTemperatureDelegate in a shown QTableView over ThermoregTemperatureEditModel.
 * Row 0 is the minimum, row 1 the maximum and row 2 the step, and column 1 holds the editors.
 * Because editing starts on CurrentChanged, moving the current index to column 1 opens an editor
 * and moving back to row 0's caption closes it. Text is typed under a chosen QLocale through
 * TestLocale and TypedKeys, and message boxes are collected by ScriptedDialogService for
 * comparison. The tests cover refusal of out-of-range text, values left untouched when an editor
 * is only passed over, locale-aware parsing, and the step combo.
 */
#include "CellEditing.h"
#include "ScriptedDialogService.h"
#include "TestLocale.h"
#include "TypedKeys.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "editing/ThermoregTemperatureDelegate.h"
#include "tablemodels/ThermoregTemperatureEditModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Corvane::Configurator;
using Corvane::Devices::ThermoregulationDeviceProperties;
using TableModels::ThermoregTemperatureEditModel;

namespace {

const double LOW = ThermoregulationDeviceProperties::MIN_TEMPERATURE;
const double HIGH = ThermoregulationDeviceProperties::MAX_TEMPERATURE;
// German uses a decimal comma, and the Arabic locale formats with its own digits and separator.
const QLocale GERMAN(QLocale::German, QLocale::Germany);
const QLocale ARABIC(QLocale::Arabic, QLocale::SaudiArabia);

// The Temperature pane's table.
struct Table
{
    QTableView view;
    // Parented to the view, which deletes it. The view also owns the delegate.
    ThermoregTemperatureEditModel* model;

    Table(double min, double max, double step)
        : model(new ThermoregTemperatureEditModel(min, max, step, &view))
    {
        view.setModel(model);
        view.setItemDelegate(new EditDelegates::ThermoregTemperatureDelegate(&view));
        // Making a column 1 cell current opens its editor without any click.
        view.setEditTriggers(QAbstractItemView::CurrentChanged);
        view.resize(400, 120);
        // The view is shown so editors are created and keyboard input reaches them.
        view.show();
    }
    template<typename Editor>
    Editor* open(int row)
    {
        view.setCurrentIndex(model->index(row, 1));
        // Returns the editor of the given type on the viewport, or null if that row opens none.
        return view.viewport()->findChild<Editor*>();
    }
    // Moves on to the caption of row 0, which closes any editor.
    void leave() { view.setCurrentIndex(model->index(0, 0)); }
};

} // namespace

class tst_ThermoregTemperatureDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedOutsideBoundsRefused_data();
    void typedOutsideBoundsRefused();
    void passingOverKeepsValue_data();
    void passingOverKeepsValue();
    void typedValueWritten_data();
    void typedValueWritten();
    void step_data();
    void step();
};

void tst_ThermoregTemperatureDelegate::typedOutsideBoundsRefused_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    // Min 18.5, max 26.5: each stops at the other and at the allowed 5 to 40.
    const QLocale c = QLocale::c();
    QTest::newRow("min above the maximum") << c << 0 << "40"
        << "\"40\" is not a valid minimum temperature: it is a number from 5 to 26.5. "
           "The temperature was not changed.";
    // The allowed bounds apply to the minimum as well, so 4.5 is refused although it is below the
    // maximum.
    QTest::newRow("min below the allowed") << c << 0 << "4.5"
        << "\"4.5\" is not a valid minimum temperature: it is a number from 5 to 26.5. "
           "The temperature was not changed.";
    QTest::newRow("max below the minimum") << c << 1 << "17"
        << "\"17\" is not a valid maximum temperature: it is a number from 18.5 to 40. "
           "The temperature was not changed.";
    // Text that is no number at all gets the same message as an out-of-range value.
    QTest::newRow("max no number") << c << 1 << "2x"
        << "\"2x\" is not a valid maximum temperature: it is a number from 18.5 to 40. "
           "The temperature was not changed.";
    // The message repeats the text as typed and writes the bounds in the active locale.
    QTest::newRow("German, max below the minimum") << GERMAN << 1 << "18,25"
        << "\"18,25\" is not a valid maximum temperature: it is a number from 18,5 to 40. "
           "The temperature was not changed.";
    QTest::newRow("Arabic, min above the maximum") << ARABIC << 0 << QString::fromUtf8("\u0662\u0667")
        << QString::fromUtf8("\"\u0662\u0667\" is not a valid minimum temperature: it is a number from \u0665 to "
                             "\u0662\u0666\u066b\u0665. The temperature was not changed.");
}

void tst_ThermoregTemperatureDelegate::typedOutsideBoundsRefused()
{
    QFETCH(QLocale, locale);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    const auto language = TestLocale::use(locale);
    ConfiguratorTest::ScriptedDialogService dialogs;
    Table table(18.5, 26.5, 0.5);
    QVERIFY(QTest::qWaitForWindowExposed(&table.view));
    auto* editor = table.open<QLineEdit>(row);
    QVERIFY(editor);
    editor->selectAll();
    TypedKeys::type(editor, typed);
    // The text reaches the editor unchanged, so the refusal comes on Return and not from blocked
    // keys.
    QCOMPARE(editor->text(), typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // Waits until exactly one warning box has been shown.
    QTRY_COMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes.constFirst().icon, QMessageBox::Warning);
    QCOMPARE(dialogs.boxes.constFirst().text, refusal);
    // A refused entry leaves both bounds as they were.
    QCOMPARE(table.model->minTemp(), 18.5);
    QCOMPARE(table.model->maxTemp(), 26.5);
}

void tst_ThermoregTemperatureDelegate::passingOverKeepsValue_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    // Values off the 0.5 step grid must survive an editor that is opened and closed without
    // typing.
    QTest::newRow("eighths of a degree") << 0 << 16.125 << 29.875;
    QTest::newRow("max of eighths") << 1 << 16.125 << 29.875;
    // Values outside the allowed range are kept as well when nothing is typed.
    QTest::newRow("minimum below the allowed range, read from a file") << 0 << 2.0 << 30.0;
    QTest::newRow("maximum above the allowed range, read from a file") << 1 << 16.0 << 45.5;
    QTest::newRow("more decimals than shown") << 0 << 16.0625 << 30.0;
}

void tst_ThermoregTemperatureDelegate::passingOverKeepsValue()
{
    QFETCH(int, row);
    QFETCH(double, min);
    QFETCH(double, max);

    Table table(min, max, 0.5);
    QVERIFY(QTest::qWaitForWindowExposed(&table.view));
    QVERIFY(table.open<QLineEdit>(row));
    table.leave();
    // Waits for the editor to close before reading the model.
    QTRY_VERIFY(!table.view.viewport()->findChild<QLineEdit*>());
    QCOMPARE(table.model->minTemp(), min);
    QCOMPARE(table.model->maxTemp(), max);
}

void tst_ThermoregTemperatureDelegate::typedValueWritten_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");

    QTest::newRow("plain") << QLocale::c() << "17.375";
    // German accepts both its comma and a plain point.
    QTest::newRow("German decimal comma") << GERMAN << "17,375";
    QTest::newRow("German plain point") << GERMAN << "17.375";
    QTest::newRow("Arabic digits") << ARABIC << QString::fromUtf8("\u0661\u0667\u066b\u0663\u0667\u0665");
}

void tst_ThermoregTemperatureDelegate::typedValueWritten()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);

    const auto language = TestLocale::use(locale);
    Table table(16, 30, 0.5);
    QVERIFY(QTest::qWaitForWindowExposed(&table.view));
    auto* editor = table.open<QLineEdit>(0);
    QVERIFY(editor);
    editor->selectAll();
    TypedKeys::type(editor, typed);
    // Moving away commits the typed text, and QTRY waits for the write.
    table.leave();
    QTRY_COMPARE(table.model->minTemp(), 17.375);
    QCOMPARE(table.model->maxTemp(), 30.0);
}

void tst_ThermoregTemperatureDelegate::step_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("opensOn");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<double>("written");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("choices");

    const QLocale c = QLocale::c();
    const QStringList plain{"0.5", "1"};
    QTest::newRow("0.5 opens on 0.5") << 0.5 << 0 << -1 << false << 0.5 << c << plain;
    // 0.7 is not in the list, so the combo opens on "1", but leaving without a choice keeps 0.7.
    QTest::newRow("0.7 opens on 1, kept untouched") << 0.7 << 1 << -1 << false << 0.7 << c << plain;
    QTest::newRow("0.7 changed to 0.5") << 0.7 << 1 << 0 << false << 0.5 << c << plain;
    QTest::newRow("0.5 changed to 1") << 0.5 << 0 << 1 << false << 1.0 << c << plain;
    // A step this close to 0.5 opens on the "0.5" entry, but the stored value is left exact.
    QTest::newRow("within the tolerance of 0.5") << 0.5000000001 << 0 << -1 << false << 0.5000000001 << c << plain;
    // Picking the entry already shown still writes it, replacing 0.7 with 1.
    QTest::newRow("0.7, the shown 1 picked in the list") << 0.7 << 1 << 1 << true << 1.0 << c << plain;
    QTest::newRow("German, 1 changed to 0.5") << 1.0 << 1 << 0 << false << 0.5 << GERMAN << QStringList{"0,5", "1"};
    QTest::newRow("Arabic, 0.5 changed to 1")
        << 0.5 << 0 << 1 << false << 1.0 << ARABIC
        << QStringList{QString::fromUtf8("\u0660\u066b\u0665"), QString::fromUtf8("\u0661")};
}

void tst_ThermoregTemperatureDelegate::step()
{
    QFETCH(double, step);
    QFETCH(int, opensOn);
    QFETCH(int, choice);
    QFETCH(bool, picked);
    QFETCH(double, written);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, choices);

    const auto language = TestLocale::use(locale);
    Table table(16, 30, step);
    QVERIFY(QTest::qWaitForWindowExposed(&table.view));
    auto* combo = table.open<QComboBox>(2);
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), choices.at(0));
    QCOMPARE(combo->itemText(1), choices.at(1));
    QCOMPARE(combo->currentIndex(), opensOn);
    // The three branches pick in the open list, change the index directly, or just leave. The
    // combo must close in all three before the step is read.
    if (picked)
        QVERIFY(ConfiguratorTest::pickInList(combo, choice));
    else if (choice >= 0)
        combo->setCurrentIndex(choice);
    else
        table.leave();
    QTRY_VERIFY(!table.view.viewport()->findChild<QComboBox*>());
    QCOMPARE(table.model->step(), written);
}

QTEST_MAIN(tst_ThermoregTemperatureDelegate)
#include "tst_thermoregtemperaturedelegate.moc"
