/*
 * Tests that the scenario-item edit delegate opens the right editor for each value row of a
 * ScenarioItemModel shown in a QTableView, and that choices made in those editors reach the model.
 * Most tests build a Pane from a ScheduledScenarioItem, open an editor on a value cell through the
 * ConfiguratorTest helpers, change it, wait until the view has closed the editor, and then read
 * the model back. The tinted helper paints one cell through the delegate onto a white image and
 * checks for a red background. Each _data function feeds the test slot of the same name.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "devices/ScheduledScenarioItem.h"
#include "devices/addressverification/AddressVerifier.h"
#include "editing/AddressEditor.h"
#include "editing/ScenarioItemEditDelegate.h"
#include "tablemodels/ScenarioItemModel.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using Corvane::Configurator::EditDelegates::ScenarioItemEditDelegate;
using Corvane::Configurator::Editors::AddressEditor;
using Corvane::Configurator::TableModels::ScenarioItemModel;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::ScheduledScenarioItem;

// Registers ScheduledScenarioItem with QMetaType so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Corvane::Devices::ScheduledScenarioItem)

namespace {

// Level used by the addresses built here; the expected addresses keep it unchanged unless a test
// replaces the whole address.
const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;

// An item's pane table in a window.
struct Pane
{
    // The model is built from the item before the view is pointed at it, so the view never shows
    // an empty model.
    explicit Pane(const ScheduledScenarioItem& item)
        : model(item)
    {
        view.setModel(&model);
        // The delegate is parented to the view, so Qt deletes it together with the view.
        view.setItemDelegate(new ScenarioItemEditDelegate(&view));
        view.setGeometry(100, 100, 300, 200);
        // A fixed geometry and a shown view give the editors a real window to open in.
        view.show();
    }
    // Index of a row's value column, which is the cell the delegate edits.
    QModelIndex value(int row) const { return model.index(row, ScenarioItemModel::COLUMN_VALUE_INDEX); }

    // Declared before view, so C++ destroys it after the view; the view never outlives the model
    // it points at.
    ScenarioItemModel model;
    QTableView view;
};

// Paints one cell through a standalone delegate, with no view, onto a 40x20 white image and
// reports whether pixel (1,1) is reddish. An untouched white corner (255,255,255) fails the green
// < 200 test, so only a painted red-like background returns true.
bool tinted(const ScenarioItemModel& model, int row, int column)
{
    ScenarioItemEditDelegate delegate;
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    delegate.paint(&painter, option, model.index(row, column));
    // Ends painting before the pixel is read, so the image holds everything the delegate drew.
    painter.end();
    const QColor corner = image.pixelColor(1, 1);
    return corner.red() > 200 && corner.green() < 200 && corner.blue() < 200;
}

} // namespace

class tst_ScenarioItemEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void buttonNumberRange_data();
    void buttonNumberRange();
    void cenPlusAddressCombo();
    void combosWriteTheirValue_data();
    void combosWriteTheirValue();
    void pickingTheShownEntryWritesIt_data();
    void pickingTheShownEntryWritesIt();
    void cenAddressDialog_data();
    void cenAddressDialog();
    void missingCenAddressIsRed_data();
    void missingCenAddressIsRed();
};

void tst_ScenarioItemEditDelegate::initTestCase()
{
    ConfiguratorTest::initResources();
}

// A dialog opened in a dialog's cell is committed once, when it closes; a
// second commit would reach an editor its view has closed.
void tst_ScenarioItemEditDelegate::init()
{
}

// Each row gives the command type, the stored button number, the expected number of combo entries
// and the entry the combo opens at. CEN lists 0..255 and opens at the stored 200. CEN PLUS lists
// 0..31; a stored 200 lies outside that range, so the combo opens at 0.
void tst_ScenarioItemEditDelegate::buttonNumberRange_data()
{
    QTest::addColumn<int>("cenType");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");

    QTest::newRow("CEN 0..255") << 0 << 200 << 256 << 200;
    QTest::newRow("CEN PLUS 0..31") << 1 << 20 << 32 << 20;
    QTest::newRow("CEN PLUS with 200 opens at 0") << 1 << 200 << 32 << 0;
}

void tst_ScenarioItemEditDelegate::buttonNumberRange()
{
    QFETCH(int, cenType);
    QFETCH(int, stored);
    QFETCH(int, count);
    QFETCH(int, current);

    Pane pane(ScheduledScenarioItem(true, ScheduledScenarioItem::CenType(cenType), stored, DeviceAddress(2, 3, RISER, 1)));
    auto* combo = ConfiguratorTest::openEditor<QComboBox>(&pane.view, pane.value(ScenarioItemModel::ROW_BUTTON_NUMBER_INDEX));
    QVERIFY(combo);
    QCOMPARE(combo->count(), count);
    // Only the two ends are checked: the first entry holds 0 and the last holds count - 1.
    QCOMPARE(combo->itemData(0).toInt(), 0);
    QCOMPARE(combo->itemData(count - 1).toInt(), count - 1);
    QCOMPARE(combo->currentData().toInt(), current);
    // Until a choice is made the stored number stays.
    QCOMPARE(pane.model.pushButton(), stored);
}

// For a CEN PLUS item the address row is edited through a combo whose entries are
// AddressVerifier::areaIdValues for address type 5. Picking area 30 replaces the whole address
// with area 30 and the default point, level and interface, so the old point 3 and riser level are
// dropped.
void tst_ScenarioItemEditDelegate::cenPlusAddressCombo()
{
    Pane pane(ScheduledScenarioItem(true, ScheduledScenarioItem::CenPlus, 1, DeviceAddress(12, 3, RISER, 1)));
    auto* combo = ConfiguratorTest::openEditor<QComboBox>(&pane.view, pane.value(ScenarioItemModel::ROW_ADDRESS_INDEX));
    QVERIFY(combo);
    QList<int> expected;
    Corvane::Devices::AddressVerification::AddressVerifier::areaIdValues(5, expected);
    QCOMPARE(combo->count(), expected.size());
    QCOMPARE(combo->currentData().toInt(), 12);
    // Changing the current index is enough to make the delegate commit and close the editor, which
    // the next line waits for.
    combo->setCurrentIndex(combo->findData(30));
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(&pane.view));
    QCOMPARE(pane.model.address(), DeviceAddress(30, DeviceAddress::DEFAULT_POINT_VALUE, DeviceAddress::DEFAULT_LEVEL_VALUE,
                                                 DeviceAddress::DEFAULT_INTERFACE_VALUE));
}

// Each row gives a value-row number, the combo data to select and the whole item expected
// afterwards. Presence 0 clears presence and keeps the other fields. Command type 1 switches to
// CEN PLUS and runs the address through AddressVerifier::validate for type 5, which is the same
// type the address combo uses. Button 17 changes only the button number.
void tst_ScenarioItemEditDelegate::combosWriteTheirValue_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("choice");
    QTest::addColumn<ScheduledScenarioItem>("expected");

    const DeviceAddress address(2, 3, RISER, 1);
    QTest::newRow("presence No") << 0 << 0 << ScheduledScenarioItem(false, ScheduledScenarioItem::Cen, 9, address);
    QTest::newRow("command type CEN PLUS")
        << 1 << 1
        << ScheduledScenarioItem(true, ScheduledScenarioItem::CenPlus, 9,
                                 Corvane::Devices::AddressVerification::AddressVerifier::validate(address, 5));
    QTest::newRow("button 17") << 3 << 17 << ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 17, address);
}

void tst_ScenarioItemEditDelegate::combosWriteTheirValue()
{
    QFETCH(int, row);
    QFETCH(int, choice);
    QFETCH(ScheduledScenarioItem, expected);

    Pane pane(ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 9, DeviceAddress(2, 3, RISER, 1)));
    auto* combo = ConfiguratorTest::openEditor<QComboBox>(&pane.view, pane.value(row));
    QVERIFY(combo);
    combo->setCurrentIndex(combo->findData(choice));
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(&pane.view));
    // The whole item is compared, so a write to one row must leave the other fields as they were.
    QCOMPARE(pane.model.createItem(), expected);
}

// pick is the combo data to choose, or -1 to leave the editor without choosing. stored is the
// button number expected afterwards. Choosing 0, the entry already shown, still writes 0 over the
// stored 200. Leaving without a choice keeps 200.
void tst_ScenarioItemEditDelegate::pickingTheShownEntryWritesIt_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("stored");

    QTest::newRow("the shown entry picked") << 0 << 0;
    QTest::newRow("another entry picked") << 5 << 5;
    QTest::newRow("passed through") << -1 << 200;
}

void tst_ScenarioItemEditDelegate::pickingTheShownEntryWritesIt()
{
    QFETCH(int, pick);
    QFETCH(int, stored);
    // The editor ends once: no second commit of a closed editor.
    QTest::failOnWarning(QRegularExpression("does not belong to this view"));

    // A CEN item with button 200 switched to CEN PLUS: the list opens at 0.
    Pane pane(ScheduledScenarioItem(true, ScheduledScenarioItem::CenPlus, 200, DeviceAddress(2, 3, RISER, 1)));
    auto* combo = ConfiguratorTest::openEditor<QComboBox>(&pane.view, pane.value(ScenarioItemModel::ROW_BUTTON_NUMBER_INDEX));
    QVERIFY(combo);
    QCOMPARE(combo->currentData().toInt(), 0);
    // pickInList chooses through the combo's list, so even the entry that is already current
    // counts as a choice; for -1, moving the view's current cell to the presence row ends the
    // editor instead.
    if (pick >= 0)
        QVERIFY(ConfiguratorTest::pickInList(combo, combo->findData(pick)));
    else
        pane.view.setCurrentIndex(pane.value(ScenarioItemModel::ROW_PRESENCE_INDEX));
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(&pane.view));
    QCOMPARE(pane.model.pushButton(), stored);
}

// button is the object name of the dialog button to press; written says whether the new area
// should reach the model.
void tst_ScenarioItemEditDelegate::cenAddressDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("written");

    QTest::newRow("confirm") << "confirmButton" << true;
    QTest::newRow("cancel") << "cancelButton" << false;
}

// For a CEN item the address row opens an AddressEditor dialog rather than a combo, and its model
// reports address type 4.
void tst_ScenarioItemEditDelegate::cenAddressDialog()
{
    QFETCH(QString, button);
    QFETCH(bool, written);

    const DeviceAddress before(2, 3, RISER, 1);
    Pane pane(ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 9, before));
    auto* dialog = ConfiguratorTest::openEditor<AddressEditor>(&pane.view, pane.value(ScenarioItemModel::ROW_ADDRESS_INDEX));
    QVERIFY(dialog);
    QCOMPARE(dialog->model()->addressType(), 4);
    // Sets the first field under the dialog's header row to 6; the expected DeviceAddress(6, 3,
    // RISER, 1) shows that this field is the area.
    QVERIFY(dialog->model()->setData(dialog->model()->index(0, 1, dialog->model()->index(0, 0)), 6, Qt::DisplayRole));
    ConfiguratorTest::press(dialog, button);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<AddressEditor>(&pane.view));
    // Confirm changes only the area and keeps point, level and interface; cancel leaves the
    // original address.
    QCOMPARE(pane.model.address(), written ? DeviceAddress(6, 3, RISER, 1) : before);
}

// A CEN item with the default or the empty address is painted red; a CEN item with a set address
// is not; a CEN PLUS item with the default address is not red either.
void tst_ScenarioItemEditDelegate::missingCenAddressIsRed_data()
{
    QTest::addColumn<int>("cenType");
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<bool>("red");

    QTest::newRow("CEN default address") << 0 << DeviceAddress::defaultAddress() << true;
    QTest::newRow("CEN empty address") << 0 << DeviceAddress() << true;
    QTest::newRow("CEN set address") << 0 << DeviceAddress(5, 7, RISER, 1) << false;
    QTest::newRow("CEN PLUS default address") << 1 << DeviceAddress::defaultAddress() << false;
}

void tst_ScenarioItemEditDelegate::missingCenAddressIsRed()
{
    QFETCH(int, cenType);
    QFETCH(DeviceAddress, address);
    QFETCH(bool, red);

    ScenarioItemModel model(ScheduledScenarioItem(true, ScheduledScenarioItem::CenType(cenType), 1, address));
    // Both the label column and the value column of the address row carry the tint, while the
    // button row's value never does, so the tint belongs to the address row alone.
    QCOMPARE(tinted(model, ScenarioItemModel::ROW_ADDRESS_INDEX, 0), red);
    QCOMPARE(tinted(model, ScenarioItemModel::ROW_ADDRESS_INDEX, 1), red);
    QVERIFY(!tinted(model, ScenarioItemModel::ROW_BUTTON_NUMBER_INDEX, 1));
}

// QTEST_MAIN creates the application object and runs every private slot, calling initTestCase once
// and init before each test.
QTEST_MAIN(tst_ScenarioItemEditDelegate)
#include "tst_scenarioitemeditdelegate.moc"
