/*
 * Checks the model of general parameters, two caption and value rows (language, then temperature
 * unit) over a project's GuiProperties, and the editors a delegate opens on its values. The cell
 * tests read each role, flag and help message. The write tests call setData and read GuiProperties
 * back. The editor tests open a view with GenParamsEditDelegate and drive the combos by index,
 * mouse or keys. A stored language that is not among those offered shows as its code in the cell
 * and as a marked first entry in the editor, and it stays stored until another entry is chosen.
 */
#include "CellEditing.h"
#include "app/MainWindow.h"
#include "devices/ConfigUtilities.h"
#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "editing/GenParamsEditDelegate.h"
#include "editing/LanguageComboEditor.h"
#include "tablemodels/GenParametersModel.h"
#include "utilities/Globals.h"
#include "widgets/TemperatureUnitComboBox.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QApplication>
#include <QTableView>
#include <QTextLayout>
#include <QTest>

using namespace Corvane::Configurator;
using Corvane::Devices::Configuration;
using Corvane::Utilities::Localization::LocaleData;
using TableModels::GenParametersModel;

// The general-parameter rows, their combos and their writes.
class tst_GenParametersModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rows_data();
    void rows();
    void cells_data();
    void cells();
    void writesReportTheirRow_data();
    void writesReportTheirRow();
    void languageEditor_data();
    void languageEditor();
    void choicesAreWrittenAtOnce();
    void languageNotOfferedIsKeptUntilChosen_data();
    void languageNotOfferedIsKeptUntilChosen();
    void unitReadsDegreeSignFirst_data();
    void unitReadsDegreeSignFirst();
};

// The Configurator's languages are those of its translation files, which the
// build compiles into its share folder beside bin, where the program looks.
void tst_GenParametersModel::initTestCase()
{
    QCoreApplication::setApplicationName(Corvane::Utilities::Globals::configuratorAppName());
}

void tst_GenParametersModel::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("help");

    QTest::newRow("language") << 0 << "Language" << "Set the language of the application";
    QTest::newRow("temperature") << 1 << "Temperature" << "Set the temperature unit that will be displayed";
}

void tst_GenParametersModel::rows()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(QString, help);

    Configuration project(true);
    GenParametersModel model(project.guiProperties());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(row, 0).data().toString(), caption);
    // Either column of a row gives the same help, caption and text.
    for (int column : {0, 1}) {
        QCOMPARE(model.getHelpMessage(model.index(row, column)).caption(), caption);
        QCOMPARE(model.getHelpMessage(model.index(row, column)).text(), help);
    }
}

void tst_GenParametersModel::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // A caption reads the same in the display, edit and user roles.
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::UserRole)}) {
        QTest::addRow("language caption, role %d", role) << 0 << 0 << role << QVariant("Language");
        QTest::addRow("temperature caption, role %d", role) << 1 << 0 << role << QVariant("Temperature");
    }
    // A language not offered shows as its code.
    QTest::newRow("language shown") << 0 << 1 << int(Qt::DisplayRole) << QVariant("xx");
    QTest::newRow("language edited") << 0 << 1 << int(Qt::EditRole) << QVariant("xx");
    QTest::newRow("language user") << 0 << 1 << int(Qt::UserRole) << QVariant("xx");
    // The unit displays as text but gives its raw number, 1, in the edit and user roles.
    QTest::newRow("temperature shown") << 1 << 1 << int(Qt::DisplayRole)
                                       << QVariant(Corvane::Devices::ConfigUtilities::getTemperatureString(1));
    QTest::newRow("temperature edited") << 1 << 1 << int(Qt::EditRole) << QVariant(1);
    QTest::newRow("temperature user") << 1 << 1 << int(Qt::UserRole) << QVariant(1);
    for (int column : {0, 1}) {
        // Roles the model does not serve return an invalid QVariant, in either column.
        QTest::addRow("language decoration %d", column) << 0 << column << int(Qt::DecorationRole) << QVariant();
        QTest::addRow("temperature tooltip %d", column) << 1 << column << int(Qt::ToolTipRole) << QVariant();
    }
}

void tst_GenParametersModel::cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    Configuration project(true);
    // The cells see these stored values: "xx", which is not offered, and unit 1.
    project.guiProperties().setLanguage("xx");
    project.guiProperties().setTemperatureUnit(1);
    GenParametersModel model(project.guiProperties());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex cell = model.index(row, column);
    QCOMPARE(cell.data(role), expected);
    // Captions are not selectable; values are edited.
    const Qt::ItemFlags flags = column == 0 ? Qt::ItemIsEnabled
                                            : Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    QCOMPARE(model.flags(cell), flags);
    QCOMPARE(model.getFieldType(cell),
             row == 0 ? GenParametersModel::LanguageField : GenParametersModel::TemperatureField);
    // Row 2 is past the end, so the index is invalid and its field type is NoField.
    QVERIFY(!model.index(2, column).isValid());
    QCOMPARE(model.getFieldType(model.index(2, column)), GenParametersModel::NoField);
}

void tst_GenParametersModel::writesReportTheirRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("unit");

    // Each row writes one value to the value column; language and unit give what GuiProperties
    // holds afterwards.
    QTest::newRow("language") << 0 << QVariant("de") << "de" << 0;
    // An empty language is stored as given.
    QTest::newRow("language empty") << 0 << QVariant(QString()) << "" << 0;
    QTest::newRow("unit lowest") << 1 << QVariant(0) << "en" << 0;
    QTest::newRow("unit highest") << 1 << QVariant(1) << "en" << 1;
    // A numeric string is taken as its number.
    QTest::newRow("unit as text") << 1 << QVariant(QString("1")) << "en" << 1;
    // The unit ends at 0, which is also its value before the write.
    QTest::newRow("unit garbage text") << 1 << QVariant(QString("F")) << "en" << 0;
}

void tst_GenParametersModel::writesReportTheirRow()
{
    QFETCH(int, row);
    QFETCH(QVariant, written);
    QFETCH(QString, language);
    QFETCH(int, unit);

    Configuration project(true);
    // The project starts at "en" and unit 0, with the unit set to 1 just before.
    project.guiProperties().setLanguage("en");
    project.guiProperties().setTemperatureUnit(1);
    project.guiProperties().setTemperatureUnit(0);
    GenParametersModel model(project.guiProperties());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(row, 1), written, Qt::EditRole));
    QCOMPARE(changes.count(), 1);
    // The signal covers only the written cell: its first and last index are both that cell.
    QCOMPARE(changes.at(0).at(0).value<QModelIndex>(), model.index(row, 1));
    QCOMPARE(changes.at(0).at(1).value<QModelIndex>(), model.index(row, 1));
    QCOMPARE(project.guiProperties().language(), language);
    QCOMPARE(project.guiProperties().temperatureUnit(), unit);
    // Captions are never written.
    changes.clear();
    // Column 0 refuses the write and emits nothing.
    QVERIFY(!model.setData(model.index(row, 0), written, Qt::EditRole));
    QCOMPARE(changes.count(), 0);
}

void tst_GenParametersModel::languageEditor_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("offeredCount");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("currentIndex");

    // Display names of the three offered locales, in the order offered.
    const QStringList all{"English", "Italiano", "Deutsch"};
    // "de" is the third offered, so the current index is 2.
    QTest::newRow("offered") << "de" << 3 << all << 2;
    QTest::newRow("the first offered") << "en" << 3 << all << 0;
    // The stored language stays in view, marked, before the offered ones.
    QTest::newRow("not offered") << "xx" << 3 << (QStringList{"xx (not offered)"} + all) << 0;
    // With one offered language, the list is the marked code followed by English.
    QTest::newRow("not offered, one offered") << "pt_PT" << 1 << QStringList{"pt_PT (not offered)", "English"} << 0;
    // With nothing stored, no entry is added and none is current.
    QTest::newRow("none stored") << "" << 3 << all << -1;
    // With nothing offered the list is empty, even for a stored language, and no entry is current.
    QTest::newRow("nothing offered") << "en" << 0 << QStringList() << -1;
    QTest::newRow("nothing offered, none stored") << "xx" << 0 << QStringList() << -1;
}

void tst_GenParametersModel::languageEditor()
{
    QFETCH(QString, current);
    QFETCH(int, offeredCount);
    QFETCH(QStringList, entries);
    QFETCH(int, currentIndex);

    // mid(0, offeredCount) offers the first offeredCount of these; e.g. 1 gives English alone.
    QList<LocaleData> offered{{"en", "English"}, {"it", "Italiano"}, {"de", "Deutsch"}};
    Editors::LanguageComboEditor editor(current, offered.mid(0, offeredCount));
    QStringList shown;
    for (int entry = 0; entry < editor.count(); ++entry)
        shown << editor.itemText(entry);
    QCOMPARE(shown, entries);
    QCOMPARE(editor.currentIndex(), currentIndex);
    // currentData holds the locale code, not the display name.
    if (currentIndex >= 0)
        QCOMPARE(editor.currentData().toString(), current);
}

void tst_GenParametersModel::choicesAreWrittenAtOnce()
{
    Configuration project(true);
    project.guiProperties().setLanguage("xx");
    // Changes are cleared, so hasChanges later proves the choice itself was recorded.
    project.clearChanges();
    GenParametersModel model(project.guiProperties());
    // The cell shows the raw code of a language not offered.
    QCOMPARE(model.index(0, 1).data().toString(), QString("xx"));
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::GenParamsEditDelegate(&model));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // edit opens the delegate's editor on the unit value, a TemperatureUnitComboBox inside the
    // viewport.
    view.edit(model.index(1, 1));
    auto* temperature = view.viewport()->findChild<Corvane::Gadgets::TemperatureUnitComboBox*>();
    QVERIFY(temperature);
    QCOMPARE(temperature->currentIndex(), 0);
    // Only the index changes, with no Return. The editor must then close by itself and commit,
    // which the wait for no combo in the viewport checks.
    temperature->setCurrentIndex(1);
    QTRY_VERIFY(!view.viewport()->findChild<QComboBox*>());
    QCOMPARE(project.guiProperties().temperatureUnit(), 1);
    QVERIFY(project.hasChanges());
    QCOMPARE(model.index(1, 1).data().toString(), Corvane::Devices::ConfigUtilities::getTemperatureString(1));

    // Needs the locales found at run time from the translation files.
    QVERIFY2(MainWindow::locales().size() >= 2, "the build's translation files offer the other languages");
    view.edit(model.index(0, 1));
    auto* language = view.viewport()->findChild<Editors::LanguageComboEditor*>();
    QVERIFY(language);
    QCOMPARE(language->currentIndex(), 0);
    QCOMPARE(language->currentData().toString(), QString("xx"));
    // Entry 0 is the stored language; the offered ones follow it.
    language->setCurrentIndex(2);
    QTRY_VERIFY(!view.viewport()->findChild<QComboBox*>());
    // With entry 0 holding "xx", entry 2 is the second offered locale, locales().at(1). It is
    // stored by its code and shown by its display name.
    QCOMPARE(project.guiProperties().language(), MainWindow::locales().at(1).locale());
    QCOMPARE(model.index(0, 1).data().toString(), MainWindow::locales().at(1).displayName());
}

void tst_GenParametersModel::unitReadsDegreeSignFirst_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QChar>("letter");

    // Every unit is checked in both directions.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* name = direction == Qt::RightToLeft ? "right to left" : "left to right";
        QTest::addRow("Celsius, %s", name) << 0 << direction << QChar(u'C');
        QTest::addRow("Fahrenheit, %s", name) << 1 << direction << QChar(u'F');
    }
}

// The unit's cell reads "°C" in an Arabic (right-to-left) window as well:
// the degree sign is drawn on the left of the letter.
void tst_GenParametersModel::unitReadsDegreeSignFirst()
{
    QFETCH(int, unit);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QChar, letter);
    Configuration project(true);
    project.guiProperties().setTemperatureUnit(unit);
    GenParametersModel model(project.guiProperties());
    const QString shown = model.index(1, 1).data().toString();
    // One line is laid out with the application font in the chosen direction, as a view would draw
    // it.
    QTextLayout layout(shown, QApplication::font());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // U+00B0 is the degree sign.
    const int degree = int(shown.indexOf(QChar(0x00B0)));
    const int letterAt = int(shown.indexOf(letter));
    // In the string itself, the degree sign comes before the letter.
    QVERIFY(degree >= 0 && letterAt > degree);
    // The left edge of each character, in the line as drawn.
    QVERIFY2(line.cursorToX(degree) < line.cursorToX(letterAt), qPrintable(shown));
}

void tst_GenParametersModel::languageNotOfferedIsKeptUntilChosen_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("stored");

    // pt_PT is not offered: the list opens on it, marked, above the
    // offered languages.
    QTest::newRow("double-click, click elsewhere") << "click elsewhere" << "pt_PT";
    QTest::newRow("double-click, Return") << "Return" << "pt_PT";
    QTest::newRow("double-click, Tab") << "Tab" << "pt_PT";
    QTest::newRow("double-click twice, click elsewhere") << "twice" << "pt_PT";
    // Picking entry 0, the marked stored language, also keeps it.
    QTest::newRow("the shown stored language picked") << "pick" << "pt_PT";
    // Entry 1 is the first offered language.
    QTest::newRow("the first offered language picked") << "pick first offered" << "en_US";
    // Down moves from the stored entry to the first offered locale, and Return commits it.
    QTest::newRow("Down, Return") << "Down" << MainWindow::locales().value(0).locale();
}

void tst_GenParametersModel::languageNotOfferedIsKeptUntilChosen()
{
    QFETCH(QString, way);
    QFETCH(QString, stored);

    QVERIFY2(MainWindow::locales().size() >= 2, "the build's translation files offer the other languages");
    Configuration project(true);
    project.guiProperties().setLanguage("pt_PT");
    // hasChanges then tells whether the edit stored anything.
    project.clearChanges();
    GenParametersModel model(project.guiProperties());
    // The cell shows what the project holds.
    const QModelIndex cell = model.index(0, 1);
    QCOMPARE(cell.data().toString(), QString("pt_PT"));
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::GenParamsEditDelegate(&model));
    // Large enough that the unit's cell is visible for the click elsewhere.
    view.resize(500, 200);
    view.show();
    // The window must be active for key clicks to reach the combo.
    QVERIFY(QTest::qWaitForWindowActive(&view));

    // The "twice" way opens and closes the editor two times over the same stored language.
    for (int pass = 0; pass < (way == "twice" ? 2 : 1); ++pass) {
        QVERIFY(ConfiguratorTest::doubleClick(&view, cell));
        // The delegate's editor sits in the cell as its index widget.
        auto* combo = qobject_cast<QComboBox*>(view.indexWidget(cell));
        QVERIFY(combo);
        // The editor shows what the project holds, marked as not offered.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), QString("pt_PT (not offered)"));
        QCOMPARE(combo->currentData().toString(), QString("pt_PT"));
        if (way == "Return" || way == "Tab" || way == "Down") {
            if (way == "Down")
                QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, way == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
        } else if (way.startsWith("pick")) {
            QVERIFY(ConfiguratorTest::pickInList(combo, way == "pick" ? 0 : 1));
        } else {
            // Clicking the unit's cell moves focus away from the combo, which closes the editor.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(1, 1)).center());
        }
        // Waits until no combo editor is left in the view.
        QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(&view));
    }
    QCOMPARE(project.guiProperties().language(), stored);
    // The project counts as changed only when the stored language changed.
    QCOMPARE(project.hasChanges(), stored != "pt_PT");
}

QTEST_MAIN(tst_GenParametersModel)
#include "tst_genparametersmodel.moc"
