/*
 * Tests SoundSystemEditDelegate on a gateway's sound-system table (SoundSystemModel). Row 0 is
 * edited with a type combo and row 1 with a SoundSystemEditor dialog of source panes. It also
 * tests the static updateSoundSourceDevices, which writes the dialog's panes back into the
 * project. SoundProject builds a project from makeProject(2, 1), sets the first web server's
 * sound-system type and adds numbered sources there plus one on the second server. It then clears
 * the change flag, so hasChanges reports only what the tested code did. Tests either call
 * updateSoundSourceDevices on a dialog that is never shown, or open the dialog through the view
 * and press its buttons; they then compare descriptions, ids, addresses and the change flag.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "devices/DeviceAddress.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"
#include "editing/SoundSourceDeviceEditor.h"
#include "editing/SoundSystemEditDelegate.h"
#include "editing/SoundSystemEditor.h"
#include "tablemodels/SoundSourceDeviceModel.h"
#include "tablemodels/SoundSystemModel.h"

#include <QComboBox>
#include <QTableView>
#include <QTest>

using Corvane::Configurator::EditDelegates::SoundSystemEditDelegate;
using Corvane::Configurator::Editors::SoundSourceDeviceEditor;
using Corvane::Configurator::Editors::SoundSystemEditor;
using Corvane::Configurator::TableModels::SoundSourceDeviceModel;
using Corvane::Configurator::TableModels::SoundSystemModel;
using Corvane::Devices::BaseDeviceProperties;
using Corvane::Devices::Configuration;
using Corvane::Devices::DeviceAddress;

namespace {

// A gateway with sound sources "Source 1", "Source 2", ... at A 1, 2, ...
struct SoundProject
{
    // Source i gets type 23001, A i and the description "Source i".
    explicit SoundProject(int sources, int type = 0)
        : project(ConfiguratorTest::makeProject(2, 1))
        , server(project->webServers().first()->id())
    {
        // The type is set on the first web server, the gateway every test works on.
        project->setSoundSystemType(type, server);
        for (int i = 1; i <= sources; ++i) {
            project->addDevice(server, new Corvane::Devices::SoundSourceDeviceProperties(
                                           Corvane::Devices::Utilities::emtpyDeviceId(), 23001,
                                           DeviceAddress(i, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1),
                                           QString("Source %1").arg(i)));
        }
        // A source of the other gateway, which the dialog never touches.
        project->addDevice(project->webServers().at(1)->id(),
                           new Corvane::Devices::SoundSourceDeviceProperties(
                               Corvane::Devices::Utilities::emtpyDeviceId(), 23001,
                               DeviceAddress(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1), "Elsewhere"));
        // Setup edits are cleared, so hasChanges reflects only the code under test.
        project->clearChanges();
    }
    QList<BaseDeviceProperties*> sources() const
    {
        QList<BaseDeviceProperties*> list;
        // Lists the sound sources of this gateway only; tests compare them in order.
        project->getDevicesByGroup(list, BaseDeviceProperties::SoundSources, server, true);
        return list;
    }
    QStringList descriptions() const
    {
        QStringList names;
        for (const BaseDeviceProperties* source : sources())
            names.append(source->description());
        return names;
    }

    // The project owns its devices; server is the id of the first web server.
    std::unique_ptr<Configuration> project;
    int server;
};

// Writes a pane's value cell with EditRole, as a finished cell edit would.
void setCell(SoundSourceDeviceEditor* pane, int row, const QVariant& value)
{
    pane->model()->setData(pane->model()->index(row, SoundSourceDeviceModel::COLUMN_VALUE_INDEX), value, Qt::EditRole);
}

// The sound-system table of a gateway in a window.
struct Table
{
    // The model receives the address of open, which is declared before it and so is set first.
    explicit Table(SoundProject& sound)
        : open(sound.project.get())
        , model(&open)
    {
        // The gateway is chosen before the view is attached, so the view shows its rows from the
        // start.
        model.setCurrentServerId(sound.server);
        view.setModel(&model);
        view.setItemDelegate(new SoundSystemEditDelegate(&model));
        view.setGeometry(100, 100, 600, 300);
        view.show();
    }
    QModelIndex value(int row) const { return model.index(row, SoundSystemModel::COLUMN_VALUE_INDEX); }

    // A second pointer to the project kept in the table, whose address the model is given.
    Configuration* open;
    SoundSystemModel model;
    QTableView view;
};

} // namespace

class tst_SoundSystemEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void updateSoundSourceDevices_data();
    void updateSoundSourceDevices();
    void paneOfAVanishedDeviceIsSkipped();
    void nothingWithoutProjectOrGateway();
    void typeCombo_data();
    void typeCombo();
    void sourcesDialog_data();
    void sourcesDialog();
    void confirmingRemovesSourcesBeyondTheMaximum();
    void escapeAfterARefusedConfirmWritesNothing();
};

void tst_SoundSystemEditDelegate::initTestCase()
{
    ConfiguratorTest::initResources();
}

// removedPane is the pane removed (-1 for none); addPane adds a pane whose default description is
// "Sound source". Pane 1 is always renamed to "Renamed".
void tst_SoundSystemEditDelegate::updateSoundSourceDevices_data()
{
    QTest::addColumn<int>("removedPane"); // -1 none
    QTest::addColumn<bool>("addPane");
    QTest::addColumn<QStringList>("sources");

    QTest::newRow("update in place") << -1 << false << QStringList{"Source 1", "Renamed", "Source 3"};
    QTest::newRow("add one") << -1 << true << QStringList{"Source 1", "Renamed", "Source 3", "Sound source"};
    QTest::newRow("remove one") << 0 << false << QStringList{"Renamed", "Source 3"};
    QTest::newRow("remove one, add one") << 2 << true << QStringList{"Source 1", "Renamed", "Sound source"};
}

void tst_SoundSystemEditDelegate::updateSoundSourceDevices()
{
    QFETCH(int, removedPane);
    QFETCH(bool, addPane);
    QFETCH(QStringList, sources);

    SoundProject sound(3);
    const QList<BaseDeviceProperties*> before = sound.sources();
    // The id of the second source, used below to show it is changed in place.
    const int kept = before.at(1)->id();
    // The dialog is built but never shown; its panes are changed directly.
    SoundSystemEditor dialog(sound.project.get(), sound.server);
    setCell(dialog.deviceEditors().at(1), SoundSourceDeviceModel::ROW_DESCRIPTION_INDEX, "Renamed");
    setCell(dialog.deviceEditors().at(1), SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX, 23004);
    setCell(dialog.deviceEditors().at(1), SoundSourceDeviceModel::ROW_ADDRESS_INDEX,
            QVariant::fromValue(DeviceAddress(4, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1)));
    if (removedPane >= 0) {
        dialog.selectEditor(dialog.deviceEditors().at(removedPane));
        dialog.remove();
    }
    if (addPane)
        dialog.add();
    // Ids present before the write-back, so a new source is shown to get a fresh id.
    QList<int> ids;
    for (const BaseDeviceProperties* device : sound.project->devices())
        ids.append(device->id());

    SoundSystemEditDelegate::updateSoundSourceDevices(&dialog, sound.project.get(), sound.server);

    QCOMPARE(sound.descriptions(), sources);
    // Updated in place: the same object, the same id.
    BaseDeviceProperties* renamed = sound.project->getDeviceById(kept);
    QCOMPARE(renamed, before.at(1));
    QCOMPARE(renamed->deviceType(), 23004);
    QCOMPARE(renamed->address().area(), 4);
    if (addPane) {
        const int added = sound.sources().last()->id();
        QVERIFY(!ids.contains(added));
        QVERIFY(added != Corvane::Devices::Utilities::emtpyDeviceId());
        QCOMPARE(sound.sources().last()->deviceType(), 23001);
    }
    QVERIFY(sound.project->hasChanges());
    // Besides the listed sources, two more devices are counted, one of them the other gateway's
    // source.
    QCOMPARE(sound.project->devicesCount(), 1 + 1 + int(sources.size()));
}

void tst_SoundSystemEditDelegate::paneOfAVanishedDeviceIsSkipped()
{
    SoundProject sound(2);
    SoundSystemEditor dialog(sound.project.get(), sound.server);
    // The pane keeps the id of the device it was built from; that device is removed behind the
    // dialog's back.
    const int gone = dialog.deviceEditors().at(0)->originalDeviceId();
    sound.project->removeDevice(gone);
    SoundSystemEditDelegate::updateSoundSourceDevices(&dialog, sound.project.get(), sound.server);
    // The write-back skips the pane whose device is gone and does not add it again.
    QCOMPARE(sound.descriptions(), QStringList{"Source 2"});
    QVERIFY(!sound.project->getDeviceById(gone));
}

// A missing project, a gateway id of -1 or a missing dialog each leave the project untouched,
// though a pane was removed.
void tst_SoundSystemEditDelegate::nothingWithoutProjectOrGateway()
{
    SoundProject sound(2);
    SoundSystemEditor dialog(sound.project.get(), sound.server);
    dialog.selectEditor(dialog.deviceEditors().at(0));
    dialog.remove();
    SoundSystemEditDelegate::updateSoundSourceDevices(&dialog, nullptr, sound.server);
    SoundSystemEditDelegate::updateSoundSourceDevices(&dialog, sound.project.get(), -1);
    SoundSystemEditDelegate::updateSoundSourceDevices(nullptr, sound.project.get(), sound.server);
    QCOMPARE(sound.descriptions(), (QStringList{"Source 1", "Source 2"}));
    QVERIFY(!sound.project->hasChanges());
}

void tst_SoundSystemEditDelegate::typeCombo_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("current");

    // The combo's index equals the stored type.
    QTest::newRow("basic") << 0 << 0;
    QTest::newRow("all areas") << 1 << 1;
}

void tst_SoundSystemEditDelegate::typeCombo()
{
    QFETCH(int, stored);
    QFETCH(int, current);

    SoundProject sound(0, stored);
    Table table(sound);
    auto* combo = ConfiguratorTest::openEditor<QComboBox>(&table.view, table.value(0));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), current);
    // Picks the other entry: 1 - current turns 0 into 1 and 1 into 0.
    combo->setCurrentIndex(1 - current);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(&table.view));
    QCOMPARE(sound.project->soundSystemType(sound.server), 1 - current);
}

void tst_SoundSystemEditDelegate::sourcesDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("sources");

    // Confirm writes the removal of Source 1 and the new source; cancel leaves both sources as
    // they were.
    QTest::newRow("confirm") << "confirmButton" << QStringList{"Source 2", "Sound source"};
    QTest::newRow("cancel") << "cancelButton" << QStringList{"Source 1", "Source 2"};
}

void tst_SoundSystemEditDelegate::sourcesDialog()
{
    QFETCH(QString, button);
    QFETCH(QStringList, sources);

    SoundProject sound(2);
    Table table(sound);
    // Opening the editor of row 1 gives the sources dialog.
    auto* dialog = ConfiguratorTest::openEditor<SoundSystemEditor>(&table.view, table.value(1));
    QVERIFY(dialog);
    dialog->selectEditor(dialog->deviceEditors().at(0));
    dialog->remove();
    dialog->add();
    // The new source takes a free A.
    setCell(dialog->deviceEditors().last(), SoundSourceDeviceModel::ROW_ADDRESS_INDEX,
            QVariant::fromValue(DeviceAddress(3, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1)));
    ConfiguratorTest::press(dialog, button);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<SoundSystemEditor>(&table.view));
    QCOMPARE(sound.descriptions(), sources);
    QCOMPARE(sound.project->hasChanges(), button == "confirmButton");
    // The row shows two sources either way: one removed and one added, or none changed.
    QCOMPARE(table.value(1).data().toString(), QString("2 source(s) configured"));
}

void tst_SoundSystemEditDelegate::confirmingRemovesSourcesBeyondTheMaximum()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    // Six sources are stored, but row 1 reports four.
    SoundProject sound(6);
    Table table(sound);
    QCOMPARE(table.value(1).data().toString(), QString("4 source(s) configured"));
    auto* dialog = ConfiguratorTest::openEditor<SoundSystemEditor>(&table.view, table.value(1));
    QVERIFY(dialog);
    // Opening the dialog raises a single message box.
    QTRY_COMPARE(dialogs.boxes.size(), 1);
    // The project still holds six sources until the dialog is confirmed.
    QCOMPARE(sound.sources().size(), 6);
    ConfiguratorTest::press(dialog, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<SoundSystemEditor>(&table.view));
    // After confirming, only the first four sources remain.
    QCOMPARE(sound.descriptions(), (QStringList{"Source 1", "Source 2", "Source 3", "Source 4"}));
}

void tst_SoundSystemEditDelegate::escapeAfterARefusedConfirmWritesNothing()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    SoundProject sound(2);
    Table table(sound);
    auto* dialog = ConfiguratorTest::openEditor<SoundSystemEditor>(&table.view, table.value(1));
    QVERIFY(dialog);
    // Pane 1 is given A 1, the address Source 1 already has.
    setCell(dialog->deviceEditors().at(1), SoundSourceDeviceModel::ROW_ADDRESS_INDEX,
            QVariant::fromValue(DeviceAddress(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1)));
    ConfiguratorTest::press(dialog, "confirmButton");
    // Confirming raises one message box, and the dialog stays open.
    QCOMPARE(dialogs.boxes.size(), 1);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<SoundSystemEditor>(&table.view));
    // Leaving with Escape writes nothing: the second source keeps A 2 and the project has no
    // changes.
    QCOMPARE(sound.sources().at(1)->address().area(), 2);
    QVERIFY(!sound.project->hasChanges());
}

QTEST_MAIN(tst_SoundSystemEditDelegate)
#include "tst_soundsystemeditdelegate.moc"
