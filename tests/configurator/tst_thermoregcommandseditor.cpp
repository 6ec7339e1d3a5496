/*
 * Tests ThermoregCommandsEditor, the dialog that lists a thermoregulation device's favourite
 * commands as ThermoregulationCommandEditor panes, alongside an OFF command section with its own
 * model. airConditioner builds the device. commandsCount includes the OFF command when it is
 * shown, and MAX_COMMANDS_COUNT limits favourites plus OFF together. The limit is enforced both
 * when adding a favourite and when switching OFF on. The tests check panes and selection after
 * opening, renumbering after remove, the defaults of a new command, a null device, and the help
 * text shown as focus moves.
 */
#include "ScriptedDialogService.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "editing/ThermoregCommandsEditor.h"
#include "editing/ThermoregulationCommandEditor.h"
#include "tablemodels/ThermoregulationCommandModel.h"
#include "tablemodels/ThermoregulationOffCmdModel.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using Editors::ThermoregCommandsEditor;
using Editors::ThermoregulationCommandEditor;

namespace {

const int E = DeviceAddress::EMPTY_INT_VALUE;
const int MAX = ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT;

std::unique_ptr<ThermoregulationDeviceProperties> airConditioner(int commands, bool offShown)
{
    // Command n is given area n, for example "Command 2" at A2.
    auto device = std::make_unique<ThermoregulationDeviceProperties>(1, 4001, DeviceAddress(4, 2, 3, 1), "AC");
    device->setShowOffCommand(false);
    for (int i = 0; i < commands; ++i)
        device->addCommand(new ThermoregulationCommandProperties(DeviceAddress(i + 1, E, E, E),
                                                                 QString("Command %1").arg(i + 1)));
    device->setShowOffCommand(offShown);
    return device;
}

QStringList titles(const ThermoregCommandsEditor& dialog)
{
    QStringList list;
    for (const auto* pane : dialog.commandEditors())
        list << pane->expandButton()->text();
    return list;
}

QStringList descriptions(const ThermoregCommandsEditor& dialog)
{
    QStringList list;
    for (const auto* pane : dialog.commandEditors())
        list << pane->description();
    return list;
}

} // namespace

class tst_ThermoregCommandsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithDeviceCommands();
    void addRefusedAtMaximum_data();
    void addRefusedAtMaximum();
    void offRefusedAtMaximum();
    void removal_data();
    void removal();
    void newCommand();
    void noDevice();
    void helpSaysWhatEachValueHolds();
};

void tst_ThermoregCommandsEditor::opensWithDeviceCommands()
{
    auto device = airConditioner(3, true);
    device->offCommand().setAddress(DeviceAddress(9, E, E, E));
    ThermoregCommandsEditor dialog(device.get());
    QCOMPARE(titles(dialog), (QStringList{"Favorite command 1", "Favorite command 2", "Favorite command 3"}));
    QCOMPARE(descriptions(dialog), (QStringList{"Command 1", "Command 2", "Command 3"}));
    QCOMPARE(dialog.selectedEditor(), dialog.commandEditors().last());
    QCOMPARE(dialog.commandEditors().last()->expandButton()->property("selected").toBool(), true);
    // Three favourites plus the shown OFF command make 4.
    QCOMPARE(dialog.commandsCount(), 4);
    QVERIFY(dialog.offCommandPresence());
    QCOMPARE(dialog.offCmdAddress().area(), 9);
    QCOMPARE(dialog.getEditor(device->commands().at(1)->id()), dialog.commandEditors().at(1));
    // EMPTY_ID matches no pane, so getEditor returns nullptr.
    QCOMPARE(dialog.getEditor(ThermoregulationCommandProperties::EMPTY_ID), nullptr);
}

void tst_ThermoregCommandsEditor::addRefusedAtMaximum_data()
{
    QTest::addColumn<bool>("offShown");
    QTest::addColumn<int>("favourites");

    // A shown OFF command takes one slot, so MAX - 1 favourites already reach the limit. Each row
    // starts one short, so the first add fills the last slot.
    QTest::newRow("OFF shown") << true << MAX - 1;
    QTest::newRow("OFF hidden") << false << MAX;
}

void tst_ThermoregCommandsEditor::addRefusedAtMaximum()
{
    QFETCH(bool, offShown);
    QFETCH(int, favourites);

    ConfiguratorTest::ScriptedDialogService dialogs;
    auto device = airConditioner(favourites - 1, offShown);
    ThermoregCommandsEditor dialog(device.get());
    dialog.add();
    QCOMPARE(dialog.commandEditors().size(), favourites);
    QVERIFY(dialogs.boxes.isEmpty());
    dialog.add();
    QCOMPARE(dialog.commandEditors().size(), favourites);
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes.first().icon, QMessageBox::Information);
    // The message names MAX in both rows, not the number of favourites.
    QCOMPARE(dialogs.boxes.first().text, QString("Maximum number of commands is %1").arg(MAX));
    QCOMPARE(dialogs.boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void tst_ThermoregCommandsEditor::offRefusedAtMaximum()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    auto device = airConditioner(MAX, false);
    ThermoregCommandsEditor dialog(device.get());
    TableModels::ThermoregulationOffCmdModel* off = dialog.offCommandModel();
    // MAX favourites with OFF hidden leave no room. Turning OFF on is refused with the box,
    // presence stays false and the cell shows "No".
    off->setData(off->index(0, 1), true);
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes.first().text, QString("Maximum number of commands is %1").arg(MAX));
    QVERIFY(!dialog.offCommandPresence());
    QCOMPARE(off->index(0, 1).data().toString(), QString("No"));

    // With room for it, the OFF command is shown.
    dialog.remove();
    off->setData(off->index(0, 1), true);
    QVERIFY(dialog.offCommandPresence());
    // With a free slot, OFF turns on without another box.
    QCOMPARE(dialogs.boxes.size(), 1);
}

void tst_ThermoregCommandsEditor::removal_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selected");

    QTest::newRow("second of three") << 3 << 1 << QStringList{"Command 1", "Command 3"} << 1;
    QTest::newRow("last of three") << 3 << 2 << QStringList{"Command 1", "Command 2"} << 1;
    QTest::newRow("first of three") << 3 << 0 << QStringList{"Command 2", "Command 3"} << 0;
    QTest::newRow("the only one") << 1 << 0 << QStringList() << -1;
}

void tst_ThermoregCommandsEditor::removal()
{
    QFETCH(int, count);
    QFETCH(int, removed);
    QFETCH(QStringList, left);
    QFETCH(int, selected);

    auto device = airConditioner(count, false);
    ThermoregCommandsEditor dialog(device.get());
    // Clicking the expand button is what selects the pane that remove acts on.
    dialog.commandEditors().at(removed)->expandButton()->click();
    QCOMPARE(dialog.selectedEditor(), dialog.commandEditors().at(removed));
    dialog.remove();

    QCOMPARE(descriptions(dialog), left);
    QStringList expectedTitles;
    for (int i = 1; i <= left.size(); ++i)
        expectedTitles << QString("Favorite command %1").arg(i);
    QCOMPARE(titles(dialog), expectedTitles);
    QCOMPARE(dialog.selectedEditor(), selected < 0 ? nullptr : dialog.commandEditors().at(selected));
    for (int i = 0; i < left.size(); ++i)
        QCOMPARE(dialog.commandEditors().at(i)->expandButton()->property("selected").toBool(), i == selected);
    // Remove without a selection does nothing.
    if (selected < 0) {
        dialog.remove();
        QVERIFY(dialog.commandEditors().isEmpty());
    }
}

void tst_ThermoregCommandsEditor::newCommand()
{
    auto device = airConditioner(0, false);
    ThermoregCommandsEditor dialog(device.get());
    QVERIFY(!dialog.selectedEditor());
    dialog.add();
    QCOMPARE(dialog.commandEditors().size(), 1);
    const auto* pane = dialog.commandEditors().first();
    QCOMPARE(pane->description(), QString("Command"));
    // A new command gets area 1 with the other fields empty, the description "Command" and no
    // original id.
    QCOMPARE(pane->address(), DeviceAddress(1, E, E, E));
    QCOMPARE(pane->originalId(), ThermoregulationCommandProperties::EMPTY_ID);
    QCOMPARE(pane->expandButton()->text(), QString("Favorite command 1"));
    QCOMPARE(dialog.selectedEditor(), pane);
    // The model's address row shows that address as "A1".
    QCOMPARE(pane->model()->index(1, 1).data().toString(), QString("A1"));
    // Nothing reaches the device.
    QCOMPARE(device->commands().size(), 0);
}

void tst_ThermoregCommandsEditor::noDevice()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    ThermoregCommandsEditor dialog(nullptr);
    dialog.add();
    dialog.remove();
    QVERIFY(dialog.commandEditors().isEmpty());
    QCOMPARE(dialog.commandsCount(), 0);
    QVERIFY(!dialog.offCommandPresence());
}

// The dialog shown: its help pane tells of the value it opens on, and of
// each value Tab leads to, what it holds.
void tst_ThermoregCommandsEditor::helpSaysWhatEachValueHolds()
{
    const auto device = airConditioner(2, true);
    ThermoregCommandsEditor dialog(device.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Waits until focus is inside the dialog, because the help pane follows the focused value.
    QTRY_VERIFY(dialog.isAncestorOf(QApplication::focusWidget()));
    auto* help = dialog.findChild<QTextEdit*>(QStringLiteral("helpMessage"));
    QVERIFY(help);
    const auto shownLines = [help] { return help->toPlainText().split(u'\n'); };
    // The OFF command's values, by Tab.
    QStringList seen;
    // Focus starts on the OFF command's first value, and one Tab moves to its address. Each value
    // shows two lines: a heading, then a non-empty explanation.
    for (int value = 0; value < 2; ++value) {
        if (value > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QStringList lines = shownLines();
        QVERIFY2(lines.size() == 2 && !lines.at(1).trimmed().isEmpty(), qPrintable(lines.join(" / ")));
        seen << lines.at(0);
    }
    QCOMPARE(seen, (QStringList{"Show OFF command", "OFF command address"}));
    // A command's values, clicked.
    const QList<ThermoregulationCommandEditor*> panes = dialog.findChildren<ThermoregulationCommandEditor*>();
    QVERIFY(!panes.isEmpty());
    QTableView* values = panes.constFirst()->table();
    for (int row = 0; row < values->model()->rowCount(); ++row) {
        // Clicks the centre of each value cell in the first pane's table, and each click must show
        // a two-line help text.
        QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, values->visualRect(values->model()->index(row, 1)).center());
        const QStringList lines = shownLines();
        QVERIFY2(lines.size() == 2 && !lines.at(1).trimmed().isEmpty(), qPrintable(lines.join(" / ")));
    }
}

QTEST_MAIN(tst_ThermoregCommandsEditor)
#include "tst_thermoregcommandseditor.moc"
