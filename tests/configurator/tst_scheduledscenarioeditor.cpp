/*
 * Tests ScheduledScenarioEditor, a dialog with four ScenarioItemEditor panes (Enable, Disable,
 * Start, Stop). Each pane edits a copy of one ScheduledScenarioItem taken from a
 * ScenarioDeviceProperties. A pane's model shows one row while its item is absent and four once it
 * is present. Tests change presence by writing the value cell of row 0 and read the results back
 * through the create*Item getters. Enable and Disable are coupled: a presence change on one is
 * copied to the other, which reopens if it was collapsed. A pane's minimum height follows its row
 * count, and a help box tracks the current cell.
 */
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/ScheduledScenarioItem.h"
#include "devices/Utilities.h"
#include "editing/ScenarioItemEditor.h"
#include "editing/ScheduledScenarioEditor.h"
#include "tablemodels/ScenarioItemModel.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

using Corvane::Configurator::Editors::ScenarioItemEditor;
using Corvane::Configurator::Editors::ScheduledScenarioEditor;
using Corvane::Configurator::TableModels::ScenarioItemModel;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::ScenarioDeviceProperties;
using Corvane::Devices::ScheduledScenarioItem;

namespace {

// Gives each item its button number and a PL derived from it, e.g. button 3 gives PL 3 % 15 + 1 =
// 4, so the four items differ.
ScheduledScenarioItem item(bool presence, int button)
{
    return ScheduledScenarioItem(presence, ScheduledScenarioItem::Cen, button,
                                 DeviceAddress(2, button % 15 + 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1));
}

// A scheduled scenario with the four presences given.
std::unique_ptr<ScenarioDeviceProperties> scenario(bool enable, bool disable, bool start, bool stop)
{
    // The empty device id, type 9002 and "Timer" only fill the constructor; the tests look at the
    // items alone.
    auto properties = std::make_unique<ScenarioDeviceProperties>(Corvane::Devices::Utilities::emtpyDeviceId(), 9002,
                                                                 DeviceAddress::defaultAddress(), "Timer");
    // Items go in as enable, disable, start, stop, with buttons 1 to 4, so a pane's item can be
    // recognised by its button.
    properties->setItems(item(enable, 1), item(disable, 2), item(start, 3), item(stop, 4));
    return properties;
}

// Writes presence straight into the pane model's row-0 value cell with EditRole, without opening
// any cell editor.
void choosePresence(ScenarioItemEditor* pane, bool presence)
{
    pane->model()->setData(pane->model()->index(0, ScenarioItemModel::COLUMN_VALUE_INDEX), presence, Qt::EditRole);
}

} // namespace

class tst_ScheduledScenarioEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void panesCopyTheItems();
    void enableAndDisableShareTheirPresence_data();
    void enableAndDisableShareTheirPresence();
    void couplingExpandsACollapsedPane();
    void paneFitsItsRows();
    void helpFollowsTheCurrentCell();
};

void tst_ScheduledScenarioEditor::initTestCase()
{
    ConfiguratorTest::initResources();
}

// A dialog opened in a dialog's cell is committed once, when it closes; a
// second commit would reach an editor its view has closed.
void tst_ScheduledScenarioEditor::init()
{
    // init runs before every test function, so any warning matching this text fails that test.
    QTest::failOnWarning(QRegularExpression("does not belong to this view"));
}

void tst_ScheduledScenarioEditor::panesCopyTheItems()
{
    // Stop is present and Start absent, so the two panes show different row counts below.
    const auto properties = scenario(true, true, false, true);
    ScheduledScenarioEditor editor(*properties);
    // The preferred size and the minimum size are both fixed at 350 x 585.
    QCOMPARE(editor.sizeHint(), QSize(350, 585));
    QCOMPARE(editor.minimumSize(), QSize(350, 585));
    QCOMPARE(editor.enableEditor()->expandButton()->text(), QString("Enable"));
    QCOMPARE(editor.stopEditor()->expandButton()->text(), QString("Stop"));
    // Before any edit, each pane gives back an item equal to the one it was built from.
    QCOMPARE(editor.createEnableItem(), properties->enableItem());
    QCOMPARE(editor.createDisableItem(), properties->disableItem());
    QCOMPARE(editor.createStartItem(), properties->startItem());
    QCOMPARE(editor.createStopItem(), properties->stopItem());
    QCOMPARE(editor.startEditor()->model()->rowCount(), 1);
    QCOMPARE(editor.stopEditor()->model()->rowCount(), 4);
    // Editing a pane leaves the scenario alone until the caller writes.
    choosePresence(editor.stopEditor(), false);
    QVERIFY(properties->stopItem().presence());
}

// onEnable picks the pane that is edited; startBefore varies the Start item to show it is left
// alone.
void tst_ScheduledScenarioEditor::enableAndDisableShareTheirPresence_data()
{
    QTest::addColumn<bool>("onEnable");
    QTest::addColumn<bool>("presence");
    QTest::addColumn<bool>("startBefore");

    QTest::newRow("Enable Yes sets Disable Yes") << true << true << false;
    QTest::newRow("Disable Yes sets Enable Yes") << false << true << true;
    QTest::newRow("Disable No clears Enable") << false << false << false;
    QTest::newRow("Enable No clears Disable") << true << false << true;
}

void tst_ScheduledScenarioEditor::enableAndDisableShareTheirPresence()
{
    QFETCH(bool, onEnable);
    QFETCH(bool, presence);
    QFETCH(bool, startBefore);

    // Enable and Disable both start with the opposite presence, so the edit is always a real
    // change.
    const auto properties = scenario(!presence, !presence, startBefore, true);
    ScheduledScenarioEditor editor(*properties);
    // The spy is on Enable even when Disable is edited, so in every row exactly one change is
    // expected on Enable, either direct or copied.
    QSignalSpy enableChanged(editor.enableEditor(), &ScenarioItemEditor::presenceChanged);
    choosePresence(onEnable ? editor.enableEditor() : editor.disableEditor(), presence);

    QCOMPARE(editor.createEnableItem().presence(), presence);
    QCOMPARE(editor.createDisableItem().presence(), presence);
    // Both coupled panes grow to four rows or shrink to one together.
    QCOMPARE(editor.enableEditor()->model()->rowCount(), presence ? 4 : 1);
    QCOMPARE(editor.disableEditor()->model()->rowCount(), presence ? 4 : 1);
    // The echo stops after one round.
    QCOMPARE(enableChanged.count(), 1);
    // The Start and Stop items keep the presences they started with.
    QCOMPARE(editor.createStartItem().presence(), startBefore);
    QCOMPARE(editor.createStopItem().presence(), true);
    // The other fields of the coupled item are kept.
    QCOMPARE(editor.createDisableItem().pushButton(), 2);
}

void tst_ScheduledScenarioEditor::couplingExpandsACollapsedPane()
{
    // All four items are absent, so every pane starts with one row.
    const auto properties = scenario(false, false, false, false);
    ScheduledScenarioEditor editor(*properties);
    editor.show();
    // The dialog must be shown before the expand button can be clicked and the table's hidden
    // state can mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The click collapses the Disable pane and hides its table.
    QTest::mouseClick(editor.disableEditor()->expandButton(), Qt::LeftButton);
    QVERIFY(editor.disableEditor()->table()->isHidden());
    choosePresence(editor.enableEditor(), true);
    // Copying presence from Enable must show the collapsed table again, now with four rows.
    QVERIFY(!editor.disableEditor()->table()->isHidden());
    QCOMPARE(editor.disableEditor()->model()->rowCount(), 4);
}

void tst_ScheduledScenarioEditor::paneFitsItsRows()
{
    // Enable starts present with four rows; its minimum height is the reference for a present
    // pane.
    const auto properties = scenario(true, true, false, false);
    ScheduledScenarioEditor editor(*properties);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    ScenarioItemEditor* enable = editor.enableEditor();
    const int present = enable->minimumHeight();
    const int rowHeight = enable->table()->rowHeight(0);
    choosePresence(enable, false);
    // Three rows fewer, no gap left below the pane.
    QCOMPARE(enable->minimumHeight(), present - 3 * rowHeight);
    // The actual height follows after layout, so it is polled until it equals the new minimum.
    QTRY_COMPARE(enable->height(), enable->minimumHeight());
    choosePresence(editor.stopEditor(), true);
    // Stop, now present, takes the same minimum height that Enable had with four rows.
    QCOMPARE(editor.stopEditor()->minimumHeight(), present);
}

void tst_ScheduledScenarioEditor::helpFollowsTheCurrentCell()
{
    const auto properties = scenario(true, true, true, true);
    ScheduledScenarioEditor editor(*properties);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTableView* table = editor.startEditor()->table();
    // Moving the current cell to the CEN type row must update the help text.
    table->setCurrentIndex(table->model()->index(ScenarioItemModel::ROW_CEN_TYPE_INDEX, 0));
    // The help box is found by its object name, "helpMessage".
    auto* help = editor.findChild<QTextEdit*>("helpMessage");
    QVERIFY(help->toPlainText().contains("Set the command type"));
}

QTEST_MAIN(tst_ScheduledScenarioEditor)
#include "tst_scheduledscenarioeditor.moc"
