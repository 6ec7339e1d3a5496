/*
 * Tests the economic-evaluation table on its own and then through a QTableView with
 * EconomicEvalDelegate installed. The table has a presence row, a currency row and a tariff row
 * (rows 0, 1 and 2). Through the view, the editors either commit what is typed or chosen, or
 * refuse it. Rows that type a tariff read back both the model's tariff() and any warning box that
 * ScriptedDialogService collected. The language test also writes a project through XmlSerializer
 * and checks the tariff attribute stored in it.
 */
#include "CellEditing.h"
#include "ScriptedDialogService.h"
#include "TypedKeys.h"
#include "devices/Configuration.h"
#include "devices/DeviceEnums.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/StringConsts.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "editing/CurrencyEvalEditor.h"
#include "editing/EconomicEvalDelegate.h"
#include "editing/YesNoEditor.h"
#include "tablemodels/EconomicEvalTableModel.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

using namespace Corvane::Configurator;
using Corvane::Devices::DeviceEnums::Currency;
using TableModels::EconomicEvalTableModel;

// The rows of the economic-evaluation dialog and their editors.
class tst_EconomicEvalDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelRows();
    void tariffNotNumberStoresZero();
    void currencyEditorListsEveryCurrency();
    void typedTariff_data();
    void typedTariff();
    void tariffInTheChosenLanguage_data();
    void tariffInTheChosenLanguage();
    void passingOverTheTariffKeepsIt();
    void combosCommitOnChoice();
};

void tst_EconomicEvalDelegate::modelRows()
{
    // The arguments are presence, currency and tariff, the values that presence(), currency() and
    // tariff() read back in the other tests. The many digits of the tariff show that the display
    // role rounds to six significant digits (1.23457e-05), while the edit role keeps the full
    // double.
    EconomicEvalTableModel model(true, Corvane::Devices::DeviceEnums::UsDollar, 0.000012345678);
    // The tester checks the model's structure against Qt's item-model rules and fails the test
    // through QtTest on any breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Presence"));
    QCOMPARE(model.index(2, 0).data().toString(), QString("Tariff"));
    QCOMPARE(model.index(1, 1).data().toString(), Corvane::Devices::StringConsts::getCurrencyString(1));
    QCOMPARE(model.index(2, 1).data().toString(), QString("1.23457e-05"));
    QCOMPARE(model.index(2, 1).data(Qt::EditRole).toDouble(), 0.000012345678);
    // Column 0 holds labels and refuses edits, setData included; column 1 holds the values that
    // the delegate edits.
    QVERIFY(!model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, 0), false));
    QCOMPARE(model.getHelpMessage(model.index(1, 1)).text(), QString("Set the currency"));
}

void tst_EconomicEvalDelegate::tariffNotNumberStoresZero()
{
    EconomicEvalTableModel model(false, 0, 3.5);
    // The model itself takes text that is no number, returns true and stores 0. Only the
    // delegate's editor refuses such text, as typedTariff shows.
    QVERIFY(model.setData(model.index(2, 1), "abc"));
    QCOMPARE(model.tariff(), 0.0);
}

void tst_EconomicEvalDelegate::currencyEditorListsEveryCurrency()
{
    Editors::CurrencyEvalEditor editor(Corvane::Devices::DeviceEnums::SwissFranc);
    // Five currencies are listed with Euro first, and the constructor's argument becomes the
    // current entry.
    QCOMPARE(editor.count(), 5);
    QCOMPARE(editor.itemData(0).toInt(), int(Corvane::Devices::DeviceEnums::Euro));
    QCOMPARE(editor.currentData().toInt(), int(Corvane::Devices::DeviceEnums::SwissFranc));
}

void tst_EconomicEvalDelegate::typedTariff_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("kept");
    QTest::addColumn<QString>("refusal");

    // The tariff starts at 1.
    QTest::newRow("six decimals") << "0.123456" << 0.123456 << QString();
    // Both limits are inclusive: 100000 is kept and 100001 is refused. A refused row keeps the
    // starting 1.0 and expects exactly this warning text.
    QTest::newRow("the maximum") << "100000" << 100000.0 << QString();
    QTest::newRow("below zero refused") << "-5" << 1.0
        << "\"-5\" is not a valid tariff: it is a number from 0 to 100000. The tariff was not changed.";
    QTest::newRow("above the maximum refused") << "100001" << 1.0
        << "\"100001\" is not a valid tariff: it is a number from 0 to 100000. The tariff was not changed.";
    QTest::newRow("no number refused") << "1.2x" << 1.0
        << "\"1.2x\" is not a valid tariff: it is a number from 0 to 100000. The tariff was not changed.";
}

void tst_EconomicEvalDelegate::typedTariff()
{
    QFETCH(QString, typed);
    QFETCH(double, kept);
    QFETCH(QString, refusal);

    // Collects each box the delegate asks for; the test reads them back below through boxes, each
    // with its icon and text.
    ConfiguratorTest::ScriptedDialogService dialogs;
    EconomicEvalTableModel model(true, 0, 1.0);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::EconomicEvalDelegate(&view));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex tariff = model.index(EconomicEvalTableModel::TariffRow, 1);
    auto* editor = ConfiguratorTest::openEditor<QLineEdit>(&view, tariff);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("1"));
    // Selecting everything first makes the typed text replace the shown 1 instead of being added
    // to it.
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    // A QPointer turns null once the first editor is deleted, so editedAgain can be handed it
    // whether or not that editor still exists.
    const QPointer<QWidget> typedInto(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    if (refusal.isEmpty()) {
        QTRY_VERIFY(ConfiguratorTest::editorClosed<QLineEdit>(&view));
    } else {
        // The refused tariff is offered again, as stored.
        auto* again = ConfiguratorTest::editedAgain<QLineEdit>(&view, tariff, typedInto);
        QVERIFY(again);
        QCOMPARE(again->text(), QString("1"));
    }
    QCOMPARE(model.tariff(), kept);
    // A box is expected only for a refused tariff, and then exactly one.
    QCOMPARE(dialogs.boxes.size(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty()) {
        QCOMPARE(dialogs.boxes.constFirst().icon, QMessageBox::Warning);
        QCOMPARE(dialogs.boxes.constFirst().text, refusal);
    }
}

void tst_EconomicEvalDelegate::tariffInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");

    // The tariff starts at 0.25; the program runs on an English system.
    QTest::newRow("German comma") << "de_DE" << "0,3" << true << "0,3" << "0.3";
    QTest::newRow("German plain point") << "de_DE" << "0.35" << true << "0,35" << "0.35";
    QTest::newRow("German point is no group mark") << "de_DE" << "1.234" << true << "1,234" << "1.234";
    QTest::newRow("German grouping refused") << "de_DE" << "1.234,5" << false << "0,25" << "0.25";
    QTest::newRow("Italian comma") << "it_IT" << "12,5" << true << "12,5" << "12.5";
    QTest::newRow("English point") << "en_US" << "0.3" << true << "0.3" << "0.3";
    QTest::newRow("English comma refused") << "en_US" << "0,3" << false << "0.25" << "0.25";
    QTest::newRow("English large number ungrouped") << "en_US" << "12345.5" << true << "12345.5" << "12345.5";
    QTest::newRow("Arabic digits") << "ar_SA" << QString::fromUtf8("\u0660\u066b\u0663") << true
                                   << QString::fromUtf8("\u0660\u066b\u0663") << "0.3";
    QTest::newRow("Arabic plain point") << "ar_SA" << "0.3" << true << QString::fromUtf8("\u0660\u066b\u0663")
                                        << "0.3";
    QTest::newRow("Arabic digits, plain point") << "ar_SA" << QString::fromUtf8("\u0660.\u0663") << true
                                                << QString::fromUtf8("\u0660\u066b\u0663") << "0.3";
    QTest::newRow("Arabic digits, German") << "de_DE" << QString::fromUtf8("\u0660,\u0663") << true << "0,3" << "0.3";
    QTest::newRow("Arabic digits, two points refused")
        << "ar_SA" << QString::fromUtf8("\u0660.\u0663.\u0661") << false << QString::fromUtf8("\u0660\u066b\u0662\u0665")
        << "0.25";
}

// The language chosen sets how the tariff is typed and shown; the project
// file keeps the plain form whatever the language.
void tst_EconomicEvalDelegate::tariffInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    using Corvane::Utilities::Localization::TranslatorsManager;
    // The default locale is set to US English first, so that the language switch alone decides how
    // the editor reads and shows numbers.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TranslatorsManager::instance()->updateTranslators(language);
    // The guard restores English translators and the C locale even when a QCOMPARE returns early,
    // so each later row starts from the same state.
    const auto restore = qScopeGuard([] {
        TranslatorsManager::instance()->updateTranslators(QStringLiteral("en_US"));
        QLocale::setDefault(QLocale::c());
    });

    ConfiguratorTest::ScriptedDialogService dialogs;
    EconomicEvalTableModel model(true, 0, 0.25);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::EconomicEvalDelegate(&view));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex tariff = model.index(EconomicEvalTableModel::TariffRow, 1);
    auto* editor = ConfiguratorTest::openEditor<QLineEdit>(&view, tariff);
    QVERIFY(editor);
    // The editor opens on 0.25 formatted by the default QLocale as it stands after the switch.
    QCOMPARE(editor->text(), QLocale().toString(0.25));
    editor->selectAll();
    TypedKeys::type(editor, typed);
    const QPointer<QWidget> typedInto(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // Accepted text closes the editor; refused text reopens an editor on the tariff, and the shown
    // value is then still 0.25 in the chosen locale. The German 1.234 row shows that the point is
    // read as a decimal mark there, not as grouping, while 1.234,5 with grouping is refused.
    if (accepted)
        QTRY_VERIFY(ConfiguratorTest::editorClosed<QLineEdit>(&view));
    else
        QVERIFY(ConfiguratorTest::editedAgain<QLineEdit>(&view, tariff, typedInto));
    QCOMPARE(dialogs.boxes.size(), accepted ? 0 : 1);
    QCOMPARE(tariff.data().toString(), shown);

    // The tariff the model kept goes into a meter, which is added to the project together with the
    // result of adding a web server device. The project is then written out. The regular
    // expression captures the value of the first tariff attribute, which must be the plain form
    // whatever the language.
    Corvane::Devices::Configuration project(true);
    auto* meter = new Corvane::Devices::EnergyDeviceProperties(0, 7051, Corvane::Devices::DeviceAddress(1, -1, -1, -1),
                                                               QStringLiteral("Meter"));
    meter->setTariff(model.tariff());
    project.addDevice(project.addDevice(new Corvane::Devices::WebServerDeviceProperties(0)), meter);
    const QString file = QString::fromUtf8(Corvane::Devices::Serialization::XmlSerializer::writeData(project));
    const QRegularExpression written(QStringLiteral("tariff=\"([^\"]*)\""));
    QCOMPARE(written.match(file).captured(1), stored);
}

void tst_EconomicEvalDelegate::passingOverTheTariffKeepsIt()
{
    // The dialog's table opens an editor as soon as a cell becomes current.
    EconomicEvalTableModel model(true, 0, 0.1234);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::EconomicEvalDelegate(&view));
    // With CurrentChanged as the trigger, the editor opens when the tariff cell becomes current
    // and closes when the label cell beside it becomes current; 0.1234 must come through that
    // round trip unchanged.
    view.setEditTriggers(QAbstractItemView::CurrentChanged);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(model.index(2, 1));
    QTRY_VERIFY(view.viewport()->findChild<QLineEdit*>());
    view.setCurrentIndex(model.index(2, 0));
    QTRY_VERIFY(!view.viewport()->findChild<QLineEdit*>());
    QCOMPARE(model.tariff(), 0.1234);
}

void tst_EconomicEvalDelegate::combosCommitOnChoice()
{
    EconomicEvalTableModel model(false, 0, 1.0);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::EconomicEvalDelegate(&view));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.edit(model.index(0, 1));
    auto* presence = view.viewport()->findChild<Editors::YesNoEditor*>();
    QVERIFY(presence);
    // Choosing an entry alone, with no Return and no focus change, must close the editor and write
    // the model: index 1 turns presence from false to true.
    presence->setCurrentIndex(1);
    QTRY_VERIFY(!view.viewport()->findChild<Editors::YesNoEditor*>());
    QVERIFY(model.presence());

    view.edit(model.index(1, 1));
    auto* currency = view.viewport()->findChild<Editors::CurrencyEvalEditor*>();
    QVERIFY(currency);
    // Index 4 is expected to store currency value 4; the model started at currency 0.
    currency->setCurrentIndex(4);
    QTRY_VERIFY(!view.viewport()->findChild<Editors::CurrencyEvalEditor*>());
    QCOMPARE(model.currency(), 4);
}

QTEST_MAIN(tst_EconomicEvalDelegate)
#include "tst_economicevaldelegate.moc"
