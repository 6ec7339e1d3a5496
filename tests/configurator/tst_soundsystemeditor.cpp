/*
 * Tests SoundSystemEditor, the dialog that shows one SoundSourceDeviceEditor pane for each sound
 * source of a gateway. Each test builds a fresh project with soundProject and opens a dialog on
 * it. It then acts through add, remove, selectEditor, mouse clicks or the confirm and cancel
 * buttons. Afterwards it checks the pane titles, descriptions and selection, plus any message box
 * captured by ScriptedDialogService. Several tests also check that adding and removing panes
 * leaves the project's device count unchanged. A dialog built on a null project stays empty and
 * shows no box.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "devices/DeviceAddress.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"
#include "editing/SoundSourceDeviceEditor.h"
#include "editing/SoundSystemEditor.h"
#include "tablemodels/SoundSourceDeviceModel.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using Corvane::Configurator::Editors::SoundSourceDeviceEditor;
using Corvane::Configurator::Editors::SoundSystemEditor;
using Corvane::Configurator::TableModels::SoundSourceDeviceModel;
using Corvane::Devices::Configuration;
using Corvane::Devices::DeviceAddress;

namespace {

// A project whose gateway has a sound system of type and sources sound
// sources "Source 1", "Source 2", ... at A 1, 2, ... (wrapping at 4).
std::unique_ptr<Configuration> soundProject(int type, int sources, int* serverId)
{
    // The gateway is the project's first web server. Its id is passed back through serverId so the
    // caller can build the dialog for the same gateway.
    auto project = ConfiguratorTest::makeProject(1, 0);
    *serverId = project->webServers().first()->id();
    project->setSoundSystemType(type, *serverId);
    // Areas cycle through 1 to 4. For example, i = 5 gives (5 - 1) % 4 + 1 = 1, so "Source 5"
    // shares A 1 with "Source 1".
    for (int i = 1; i <= sources; ++i) {
        project->addDevice(*serverId, new Corvane::Devices::SoundSourceDeviceProperties(
                                          Corvane::Devices::Utilities::emtpyDeviceId(), 23001,
                                          DeviceAddress((i - 1) % 4 + 1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1),
                                          QString("Source %1").arg(i)));
    }
    // Runs after every addDevice, so the project starts each test with the setup's changes
    // cleared.
    project->clearChanges();
    return project;
}

// Reads each pane's expand button text in dialog order. These are the positional captions "Sound
// source n", not the device descriptions.
QStringList titles(const SoundSystemEditor& dialog)
{
    QStringList shown;
    for (const SoundSourceDeviceEditor* pane : dialog.deviceEditors())
        shown.append(pane->expandButton()->text());
    return shown;
}

// Reads each pane's device description. This is "Source n" when copied from the project and "Sound
// source" for a pane created by add.
QStringList descriptions(const SoundSystemEditor& dialog)
{
    QStringList shown;
    for (const SoundSourceDeviceEditor* pane : dialog.deviceEditors())
        shown.append(pane->description());
    return shown;
}

// Selection is also marked by a dynamic "selected" property on the expand button. Reading it
// checks the visual mark separately from selectedEditor().
bool isMarkedSelected(const SoundSourceDeviceEditor* pane)
{
    return pane->expandButton()->property("selected").toBool();
}

// Writes through the pane's own model at the address row, column 1, just as a cell edit would. The
// new address is a clone of the current one with only the area replaced, so point, level and
// interface stay as they were.
void setArea(SoundSourceDeviceEditor* pane, int area)
{
    pane->model()->setData(pane->model()->index(SoundSourceDeviceModel::ROW_ADDRESS_INDEX, 1),
                           QVariant::fromValue(pane->address().cloneWithAreaId(area)), Qt::EditRole);
}

} // namespace

class tst_SoundSystemEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void panesCopyTheSources_data();
    void panesCopyTheSources();
    void sourcesBeyondTheMaximumAreNamedWhenItOpens_data();
    void sourcesBeyondTheMaximumAreNamedWhenItOpens();
    void addAppendsASelectedSource();
    void addRefusedAtTheMaximum_data();
    void addRefusedAtTheMaximum();
    void removeSelectsAndRenumbers_data();
    void removeSelectsAndRenumbers();
    void clickingAPaneSelectsIt();
    void duplicateAreaBlocksConfirm();
    void withoutProjectNothingChanges();
};

void tst_SoundSystemEditor::initTestCase()
{
    ConfiguratorTest::initResources();
}

void tst_SoundSystemEditor::panesCopyTheSources_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("addressType");
    QTest::addColumn<int>("maximum");

    // Each row pairs a sound system type with the address type and the maximum number of sources
    // the dialog must derive from it.
    QTest::newRow("basic") << 0 << 13 << 4;
    QTest::newRow("all areas") << 1 << 14 << 8;
}

void tst_SoundSystemEditor::panesCopyTheSources()
{
    QFETCH(int, type);
    QFETCH(int, addressType);
    QFETCH(int, maximum);

    int server = 0;
    // Three sources stay below both maximums, so every source gets a pane.
    const auto project = soundProject(type, 3, &server);
    SoundSystemEditor dialog(project.get(), server);
    QCOMPARE(dialog.addressType(), addressType);
    QCOMPARE(dialog.maximum(), maximum);
    QCOMPARE(titles(dialog), (QStringList{"Sound source 1", "Sound source 2", "Sound source 3"}));
    QCOMPARE(descriptions(dialog), (QStringList{"Source 1", "Source 2", "Source 3"}));
    // Pane i remembers the id of project device i, which ties each pane back to the source it was
    // copied from.
    QCOMPARE(dialog.deviceEditors().at(1)->originalDeviceId(), project->devices().at(1)->id());
    QCOMPARE(dialog.deviceEditors().at(1)->model()->addressType(), addressType);
    // The last pane built is the selected one.
    QCOMPARE(dialog.selectedEditor(), dialog.deviceEditors().last());
    QVERIFY(isMarkedSelected(dialog.deviceEditors().last()));
    QVERIFY(!isMarkedSelected(dialog.deviceEditors().first()));
    // The type appears in a disabled table widget, so it can be seen but not changed from this
    // dialog.
    auto* typeLine = dialog.findChild<QTableWidget*>();
    QVERIFY(typeLine && !typeLine->isEnabled());
    QCOMPARE(typeLine->item(0, 0)->text(), QString("Type"));
    QCOMPARE(dialog.minimumSize(), QSize(310, 500));
}

void tst_SoundSystemEditor::sourcesBeyondTheMaximumAreNamedWhenItOpens_data()
{
    QTest::addColumn<int>("sources");
    QTest::addColumn<QStringList>("dropped");

    // On a basic system (maximum 4), four sources drop nothing. Six sources leave "Source 5" and
    // "Source 6" past the limit, and both names must appear in the warning.
    QTest::newRow("at the maximum") << 4 << QStringList();
    QTest::newRow("two beyond") << 6 << QStringList{"Source 5", "Source 6"};
}

void tst_SoundSystemEditor::sourcesBeyondTheMaximumAreNamedWhenItOpens()
{
    QFETCH(int, sources);
    QFETCH(QStringList, dropped);

    ConfiguratorTest::ScriptedDialogService dialogs;
    int server = 0;
    const auto project = soundProject(0, sources, &server);
    SoundSystemEditor dialog(project.get(), server);
    // The panes are capped at the maximum of 4, however many sources the project holds.
    QCOMPARE(dialog.deviceEditors().size(), 4);
    QCOMPARE(dialog.droppedSources(), dropped);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With nothing dropped, the short wait gives any queued box time to appear before the test
    // checks that none did.
    if (dropped.isEmpty()) {
        QTest::qWait(20);
        QVERIFY(dialogs.boxes.isEmpty());
        return;
    }
    // The warning comes only after the dialog is shown, so QTRY polls until it arrives.
    QTRY_COMPARE(dialogs.boxes.size(), 1);
    const QString text = dialogs.boxes.at(0).text;
    QCOMPARE(dialogs.boxes.at(0).icon, QMessageBox::Warning);
    // The text must carry both the project's source count and the limit, for example "6" and "4".
    QVERIFY2(text.contains(QString::number(sources)) && text.contains("4"), qPrintable(text));
    for (const QString& name : dropped)
        QVERIFY2(text.contains(name), qPrintable(text));
    // "Source 4" is the last source within the limit, so it must not be named as dropped.
    QVERIFY(!text.contains("Source 4"));
    // Told, not yet done: the project still holds every source.
    QCOMPARE(project->devicesCount(), sources);
    // Shown once, not at every showing.
    dialog.hide();
    dialog.show();
    QTest::qWait(20);
    QCOMPARE(dialogs.boxes.size(), 1);
}

void tst_SoundSystemEditor::addAppendsASelectedSource()
{
    int server = 0;
    // Uses the "all areas" type with two sources, so the added pane is the third and its title
    // becomes "Sound source 3".
    const auto project = soundProject(1, 2, &server);
    SoundSystemEditor dialog(project.get(), server);
    dialog.add();
    QCOMPARE(dialog.deviceEditors().size(), 3);
    SoundSourceDeviceEditor* added = dialog.deviceEditors().last();
    QCOMPARE(added->expandButton()->text(), QString("Sound source 3"));
    QCOMPARE(added->originalDeviceId(), Corvane::Devices::Utilities::emtpyDeviceId());
    QCOMPARE(added->deviceType(), 23001);
    // A new source gets area 1 and the default point and interface values at the private riser
    // level. These differ from the fixture's point 1 and interface 1.
    QCOMPARE(added->address(), DeviceAddress(1, DeviceAddress::DEFAULT_POINT_VALUE, DeviceAddress::LEVEL_PRIVATE_RISER,
                                             DeviceAddress::DEFAULT_INTERFACE_VALUE));
    QCOMPARE(added->description(), QString("Sound source"));
    QCOMPARE(dialog.selectedEditor(), added);
    QVERIFY(!isMarkedSelected(dialog.deviceEditors().at(1)));
    // Adding changes only the dialog; the project still holds its two devices.
    QCOMPARE(project->devicesCount(), 2);
}

void tst_SoundSystemEditor::addRefusedAtTheMaximum_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maximum");

    QTest::newRow("basic") << 0 << 4;
    QTest::newRow("all areas") << 1 << 8;
}

void tst_SoundSystemEditor::addRefusedAtTheMaximum()
{
    QFETCH(int, type);
    QFETCH(int, maximum);

    ConfiguratorTest::ScriptedDialogService dialogs;
    int server = 0;
    // Starts one below the maximum so the first add fills the last slot without a box. For
    // example, on a basic system 3 sources become 4, and the fifth add is refused with one
    // Information box.
    const auto project = soundProject(type, maximum - 1, &server);
    SoundSystemEditor dialog(project.get(), server);
    dialog.add();
    QCOMPARE(dialog.deviceEditors().size(), maximum);
    QVERIFY(dialogs.boxes.isEmpty());
    dialog.add();
    QCOMPARE(dialog.deviceEditors().size(), maximum);
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes.at(0).icon, QMessageBox::Information);
    QCOMPARE(dialogs.boxes.at(0).buttons, QMessageBox::Ok);
    QCOMPARE(dialogs.boxes.at(0).text, QString("Maximum number of sound sources is %1").arg(maximum));
}

void tst_SoundSystemEditor::removeSelectsAndRenumbers_data()
{
    QTest::addColumn<int>("panes");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selected"); // position among the left panes, -1 none

    // Selection after removal moves to the pane that takes the removed slot, or to the new last
    // pane when the last one goes. Removing the second of three selects index 1, now "Source 3".
    // Removing the last of three selects index 1, "Source 2". Removing the only pane leaves no
    // selection.
    QTest::newRow("second of three") << 3 << 1 << QStringList{"Source 1", "Source 3"} << 1;
    QTest::newRow("last of three") << 3 << 2 << QStringList{"Source 1", "Source 2"} << 1;
    QTest::newRow("first of three") << 3 << 0 << QStringList{"Source 2", "Source 3"} << 0;
    QTest::newRow("the only one") << 1 << 0 << QStringList() << -1;
}

void tst_SoundSystemEditor::removeSelectsAndRenumbers()
{
    QFETCH(int, panes);
    QFETCH(int, removed);
    QFETCH(QStringList, left);
    QFETCH(int, selected);

    int server = 0;
    const auto project = soundProject(0, panes, &server);
    SoundSystemEditor dialog(project.get(), server);
    // remove acts on the selected pane, so the pane to remove is selected first.
    dialog.selectEditor(dialog.deviceEditors().at(removed));
    dialog.remove();

    QCOMPARE(descriptions(dialog), left);
    QStringList expectedTitles;
    // Titles are renumbered from 1 by position, while descriptions keep the original source names.
    for (int i = 1; i <= left.size(); ++i)
        expectedTitles.append(QString("Sound source %1").arg(i));
    QCOMPARE(titles(dialog), expectedTitles);
    QCOMPARE(dialog.selectedEditor(), selected < 0 ? nullptr : dialog.deviceEditors().at(selected));
    for (int i = 0; i < dialog.deviceEditors().size(); ++i)
        QCOMPARE(isMarkedSelected(dialog.deviceEditors().at(i)), i == selected);
    // Removing changes only the dialog.
    QCOMPARE(project->devicesCount(), panes);
    // A second remove acts on the new selection and takes one more pane. With no pane left,
    // nothing happens, and qMax keeps the expected count at 0 instead of -1.
    dialog.remove();
    QCOMPARE(dialog.deviceEditors().size(), qMax(0, int(left.size()) - 1));
}

void tst_SoundSystemEditor::clickingAPaneSelectsIt()
{
    int server = 0;
    const auto project = soundProject(0, 3, &server);
    SoundSystemEditor dialog(project.get(), server);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SoundSourceDeviceEditor* first = dialog.deviceEditors().first();
    // Clicking a pane's expand button selects that pane and leaves its table hidden.
    QTest::mouseClick(first->expandButton(), Qt::LeftButton);
    QCOMPARE(dialog.selectedEditor(), first);
    QVERIFY(first->table()->isHidden());
    SoundSourceDeviceEditor* second = dialog.deviceEditors().at(1);
    // Moving the current index in another pane's table also moves the selection, and the first
    // pane loses its mark.
    second->table()->setCurrentIndex(second->model()->index(1, 1));
    QCOMPARE(dialog.selectedEditor(), second);
    QVERIFY(!isMarkedSelected(first));
}

void tst_SoundSystemEditor::duplicateAreaBlocksConfirm()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    int server = 0;
    const auto project = soundProject(0, 3, &server);
    SoundSystemEditor dialog(project.get(), server);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Same A as the first pane; the other fields differ.
    setArea(dialog.deviceEditors().at(2), 1);
    dialog.deviceEditors().at(2)->model()->setData(dialog.deviceEditors().at(2)->model()->index(2, 1), 23004, Qt::EditRole);

    // With two panes at A1, confirm shows exactly one warning and the dialog stays visible.
    ConfiguratorTest::press(&dialog, "confirmButton");
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes.at(0).icon, QMessageBox::Warning);
    // The address as the pane shows it.
    QCOMPARE(dialogs.boxes.at(0).text, QString("There is more than one source with address \"A1\""));
    // The message quotes the address text exactly as the pane's address cell shows it, here "A1".
    QCOMPARE(dialog.deviceEditors().at(2)->model()->index(0, 1).data().toString(), QString("A1"));
    QVERIFY(dialog.isVisible());

    // The fixture's three sources sit at A1, A2 and A3. Moving the third pane to A4 leaves every
    // area unique, so confirm accepts and closes without a further box.
    setArea(dialog.deviceEditors().at(2), 4);
    ConfiguratorTest::press(&dialog, "confirmButton");
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.accepted());
    QCOMPARE(dialogs.boxes.size(), 1);

    // Cancel always closes, duplicates or not.
    SoundSystemEditor again(project.get(), server);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // Pane 1 set to A1 duplicates pane 0, yet cancel closes the dialog without a warning.
    setArea(again.deviceEditors().at(1), 1);
    ConfiguratorTest::press(&again, "cancelButton");
    QVERIFY(!again.isVisible());
    QCOMPARE(dialogs.boxes.size(), 1);
}

void tst_SoundSystemEditor::withoutProjectNothingChanges()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    // A null project, so add and remove have nothing to work on.
    SoundSystemEditor dialog(nullptr, 1);
    dialog.add();
    dialog.remove();
    QVERIFY(dialog.deviceEditors().isEmpty());
    QVERIFY(dialogs.boxes.isEmpty());
}

QTEST_MAIN(tst_SoundSystemEditor)
#include "tst_soundsystemeditor.moc"
