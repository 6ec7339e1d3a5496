// The scenario and sound-system pages end to end: a project is edited only
// through the pages' delegates and dialogs in the main window, saved, and
// read back in a fresh window.
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "app/MainWindow.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "editing/AddressEditor.h"
#include "editing/ScenarioItemEditor.h"
#include "editing/ScheduledScenarioEditor.h"
#include "editing/SoundSourceDeviceEditor.h"
#include "editing/SoundSystemEditor.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/ScenarioItemModel.h"
#include "tablemodels/SoundSourceDeviceModel.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using Node = DevicesTreeModel::NodeType;
using TableModels::ScenarioItemModel;
using TableModels::SoundSourceDeviceModel;

namespace {

// Finds a field of an address dialog by its caption among the header's children and returns that
// field's text-column cell, or an invalid index when no caption matches.
QModelIndex fieldCell(const TableModels::BaseAddressTreeModel* model, const QString& caption)
{
    const QModelIndex header = model->index(0, 0);
    for (int row = 0; row < model->rowCount(header); ++row) {
        if (model->index(row, 0, header).data().toString() == caption)
            return model->index(row, TableModels::BaseAddressTreeModel::TextColumn, header);
    }
    return {};
}

// Returns the table row of the first device with the given description, or -1 when none matches.
int rowOf(const DeviceTableView* table, const QString& description)
{
    for (int row = 0; row < table->devicesCount(); ++row) {
        if (table->devices().at(row)->description() == description)
            return row;
    }
    return -1;
}

// Collects the project's devices of one family into a new list.
QList<BaseDeviceProperties*> group(const Configuration& project, BaseDeviceProperties::DeviceGroup family)
{
    QList<BaseDeviceProperties*> devices;
    project.getDevicesByGroup(devices, family, -1, true);
    return devices;
}

// The static_cast relies on every device of the Scenarios group being a ScenarioDeviceProperties;
// the result is nullptr when no scenario has that description.
const ScenarioDeviceProperties* scenarioNamed(const Configuration& project, const QString& description)
{
    for (const BaseDeviceProperties* device : group(project, BaseDeviceProperties::Scenarios)) {
        if (device->description() == description)
            return static_cast<const ScenarioDeviceProperties*>(device);
    }
    return nullptr;
}

} // namespace

class tst_ScenarioSoundRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void editSaveAndReopen();

private:
    void editScenarios(MainWindow& window);
    void editSoundSystem(MainWindow& window);
    void select(MainWindow& window, Node node);

    // Holds the config folder, the cache and the edited project copy, and lives as long as the
    // test object, so the files outlive both windows.
    QTemporaryDir m_dir;
    // Id of the opened project's first web server. It is set in editSaveAndReopen before select
    // uses it, and is reused after reloading to read that server's sound-system type.
    int m_server = -1;
};

void tst_ScenarioSoundRoundTrip::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the config and XDG cache locations into the temporary directory before readSettings
    // runs, so the read sees them.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.filePath("config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QDir().mkpath(m_dir.filePath("config"));
    QCoreApplication::setApplicationName("VantrelConfig");
    Corvane::Utilities::InitSettings::readSettings();
    ConfiguratorTest::initResources();
}

// Selects the page node under server m_server in the devices tree; the table lookups that follow
// come after this selection.
void tst_ScenarioSoundRoundTrip::select(MainWindow& window, Node node)
{
    DevicesTree* tree = window.adminConfigurator()->devicesTree();
    tree->setCurrentIndex(tree->findIndex(node, m_server));
}

void tst_ScenarioSoundRoundTrip::editScenarios(MainWindow& window)
{
    select(window, Node::NodeScenarios);
    DeviceTableView* table = window.adminConfigurator()->devicesTable();
    // Column 2 of a named scenario's row is the cell that opens that scenario's parameter editor.
    const auto parameters = [table](const QString& description) {
        return table->model()->index(rowOf(table, description), 2);
    };

    // Good morning opens a CEN address dialog; its scenario number becomes 7 and its PL field
    // becomes 9.
    auto* command = ConfiguratorTest::openEditor<Editors::AddressEditor>(table, parameters("Good morning"));
    QVERIFY(command);
    QVERIFY(command->model()->setData(fieldCell(command->model(), "Scenario number"), 7, Qt::DisplayRole));
    QVERIFY(command->model()->setData(fieldCell(command->model(), "PL"), 9, Qt::DisplayRole));
    ConfiguratorTest::press(command, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(table));

    // Relax opens a Scenario PLUS dialog, the model tested elsewhere, with its Address and Level
    // fields.
    auto* plus = ConfiguratorTest::openEditor<Editors::AddressEditor>(table, parameters("Relax"));
    QVERIFY(plus);
    QVERIFY(plus->model()->setData(fieldCell(plus->model(), "Address"), 123, Qt::DisplayRole));
    QVERIFY(plus->model()->setData(fieldCell(plus->model(), "Level"), 33, Qt::DisplayRole));
    ConfiguratorTest::press(plus, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(table));

    auto* scheduled = ConfiguratorTest::openEditor<Editors::ScheduledScenarioEditor>(table, parameters("Holiday lights"));
    QVERIFY(scheduled);
    // The stop item is edited through its ScenarioItemModel directly. Presence is set first,
    // because an absent item has only the Presence row.
    ScenarioItemModel* stop = scheduled->stopEditor()->model();
    QVERIFY(stop->setData(stop->index(ScenarioItemModel::ROW_PRESENCE_INDEX, 1), true, Qt::EditRole));
    QVERIFY(stop->setData(stop->index(ScenarioItemModel::ROW_CEN_TYPE_INDEX, 1), 1, Qt::EditRole));
    // The address is written after the command type, because switching the type snaps the address
    // and would overwrite an earlier write. The whole address (77, 1, 3, 1) is kept even though
    // CEN PLUS shows only the area.
    QVERIFY(stop->setData(stop->index(ScenarioItemModel::ROW_ADDRESS_INDEX, 1),
                          QVariant::fromValue(DeviceAddress(77, 1, 3, 1)), Qt::EditRole));
    QVERIFY(stop->setData(stop->index(ScenarioItemModel::ROW_BUTTON_NUMBER_INDEX, 1), 30, Qt::EditRole));
    ConfiguratorTest::press(scheduled, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::ScheduledScenarioEditor>(table));
}

void tst_ScenarioSoundRoundTrip::editSoundSystem(MainWindow& window)
{
    select(window, Node::NodeSoundSystem);
    DeviceTableView* soundSystem = window.adminConfigurator()->soundSystemTable();
    // Row 0 of the sound-system table is the system type; choosing entry 1 is checked after
    // reopening as soundSystemType 1.
    auto* type = ConfiguratorTest::openEditor<QComboBox>(soundSystem, soundSystem->model()->index(0, 1));
    QVERIFY(type);
    type->setCurrentIndex(1);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(soundSystem));

    // Row 1 opens the sound-source dialog with address type 16's sibling type 14. The first source
    // is renamed, the second is removed, and one is added at the end.
    auto* sources = ConfiguratorTest::openEditor<Editors::SoundSystemEditor>(soundSystem, soundSystem->model()->index(1, 1));
    QVERIFY(sources);
    QCOMPARE(sources->addressType(), 14);
    SoundSourceDeviceModel* first = sources->deviceEditors().at(0)->model();
    QVERIFY(first->setData(first->index(SoundSourceDeviceModel::ROW_DESCRIPTION_INDEX, 1), "Tuner", Qt::EditRole));
    sources->selectEditor(sources->deviceEditors().at(1));
    sources->remove();
    sources->add();
    SoundSourceDeviceModel* added = sources->deviceEditors().last()->model();
    QVERIFY(added->setData(added->index(SoundSourceDeviceModel::ROW_ADDRESS_INDEX, 1),
                           QVariant::fromValue(added->address().cloneWithAreaId(7)), Qt::EditRole));
    ConfiguratorTest::press(sources, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::SoundSystemEditor>(soundSystem));

    // The amplifiers are taken from the devices table shown for the sound-system node. The Kitchen
    // amplifier's column 1 opens its address dialog.
    DeviceTableView* amplifiers = window.adminConfigurator()->devicesTable();
    auto* address = ConfiguratorTest::openEditor<Editors::AddressEditor>(
        amplifiers, amplifiers->model()->index(rowOf(amplifiers, "Kitchen amplifier"), 1));
    QVERIFY(address);
    QCOMPARE(address->model()->addressType(), 16);
    QVERIFY(address->model()->setData(fieldCell(address->model(), "A"), 4, Qt::DisplayRole));
    // PF is the point field: after reloading, the address is expected to be the old one with area
    // 4 and point 6.
    QVERIFY(address->model()->setData(fieldCell(address->model(), "PF"), 6, Qt::DisplayRole));
    ConfiguratorTest::press(address, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(amplifiers));
}

void tst_ScenarioSoundRoundTrip::editSaveAndReopen()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    // The demo on a basic sound system, which the edit makes a multi-area one.
    const QString path = m_dir.filePath("demo.vtprj");
    // The demo project is copied with its sound-system type rewritten to 0, so that choosing type
    // 1 later is a real change.
    QFile demo(QStringLiteral(DEMO_PROJECT));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QByteArray text = demo.readAll();
    QVERIFY(text.contains("soundSystemType=\"1\""));
    text.replace("soundSystemType=\"1\"", "soundSystemType=\"0\"");
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(text), text.size());
    copy.close();
    QString error;
    // The untouched copy is read straight from disk before any edit and serves as the baseline for
    // every field the test leaves alone.
    const std::unique_ptr<Configuration> original(Serialization::XmlSerializer::read(path, &error));
    QVERIFY2(original, qPrintable(error));

    {
        // The editing window lives only inside this block and is destroyed before the saved file
        // is opened in a fresh window.
        MainWindow window;
        window.resize(950, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.openConfig(path));
        m_server = window.config()->webServers().constFirst()->id();
        editScenarios(window);
        // A failing QVERIFY returns only from the helper it is in, so the test checks for failure
        // here and stops.
        if (QTest::currentTestFailed())
            return;
        editSoundSystem(window);
        if (QTest::currentTestFailed())
            return;
        // The edits must have marked the project changed, and the save must succeed, before the
        // project is reopened.
        QVERIFY(window.config()->hasChanges());
        QVERIFY(window.saveConfig(path));
    }

    MainWindow reopened;
    QVERIFY(reopened.openConfig(path));
    const Configuration& project = *reopened.config();

    // Scenarios: the edited fields...
    const ScenarioDeviceProperties* morning = scenarioNamed(project, "Good morning");
    const ScenarioDeviceProperties* relax = scenarioNamed(project, "Relax");
    const ScenarioDeviceProperties* holiday = scenarioNamed(project, "Holiday lights");
    QVERIFY(morning && relax && holiday);
    QCOMPARE(morning->scenarioNumber(), 7);
    QCOMPARE(morning->address().point(), 9);
    QCOMPARE(relax->address().area(), 123);
    QCOMPARE(relax->level(), 33);
    QCOMPARE(holiday->stopItem(), ScheduledScenarioItem(true, ScheduledScenarioItem::CenPlus, 30, DeviceAddress(77, 1, 3, 1)));
    // ...and the fields left alone.
    const ScenarioDeviceProperties* holidayBefore = scenarioNamed(*original, "Holiday lights");
    QCOMPARE(holiday->enableItem(), holidayBefore->enableItem());
    QCOMPARE(holiday->startItem(), holidayBefore->startItem());
    QCOMPARE(holiday->address(), holidayBefore->address());
    QCOMPARE(morning->address().area(), scenarioNamed(*original, "Good morning")->address().area());
    QVERIFY(scenarioNamed(project, "Good night")->isEqual(*scenarioNamed(*original, "Good night")));

    // Sound system: type, the sources as the dialog left them, the amplifier.
    QCOMPARE(project.soundSystemType(m_server), 1);
    QStringList sourceNames;
    for (const BaseDeviceProperties* source : group(project, BaseDeviceProperties::SoundSources))
        sourceNames.append(source->description());
    QCOMPARE(sourceNames, (QStringList{"Tuner", "Media player", "Sound source"}));
    // The added source is last, with area 7 and device type 23001; the first source keeps its id,
    // so renaming keeps the device itself.
    const QList<BaseDeviceProperties*> newSources = group(project, BaseDeviceProperties::SoundSources);
    QCOMPARE(newSources.last()->address().area(), 7);
    QCOMPARE(newSources.last()->deviceType(), 23001);
    QCOMPARE(newSources.first()->id(), group(*original, BaseDeviceProperties::SoundSources).first()->id());
    // Every amplifier must still exist by id in the original. Only the Kitchen amplifier may
    // differ, and only in area and point.
    for (const BaseDeviceProperties* amplifier : group(project, BaseDeviceProperties::Amplifiers)) {
        const BaseDeviceProperties* old = original->getDeviceById(amplifier->id());
        QVERIFY(old);
        if (amplifier->description() == "Kitchen amplifier")
            QCOMPARE(amplifier->address(), old->address().cloneWithAreaId(4).cloneWithPointId(6));
        else
            QVERIFY(amplifier->isEqual(*old));
    }

    // Every device of the other pages is as it was.
    for (const BaseDeviceProperties* device : project.devices()) {
        const auto family = device->deviceGroup();
        if (family == BaseDeviceProperties::Scenarios || family == BaseDeviceProperties::SoundSources
            || family == BaseDeviceProperties::Amplifiers)
            continue;
        const BaseDeviceProperties* old = original->getDeviceById(device->id());
        QVERIFY2(old && device->isEqual(*old), qPrintable(device->description()));
    }
    // Marks the reopened project as unchanged before the window is destroyed at the end of the
    // test.
    reopened.config()->clearChanges();
}

QTEST_MAIN(tst_ScenarioSoundRoundTrip)
#include "tst_scenariosoundroundtrip.moc"
