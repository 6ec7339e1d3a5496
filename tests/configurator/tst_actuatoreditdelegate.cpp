/*
 * Drives the actuator and sensor edit delegates through a DeviceTableView shown in a real window.
 * Each test builds a small project, puts its devices in a table model with the delegate, opens the
 * editor of one cell of row 0, and acts on the dialog or combo. It then checks the device's
 * address and the project's change flag. Page keeps the project, window, view and model together.
 * Its openDialog and closed helpers find the delegate's editor among the view's viewport children.
 */
#include "ProjectFixture.h"
#include "devices/BaseDeviceProperties.h"
#include "devices/DeviceAddress.h"
#include "editing/ActuatorEditDelegate.h"
#include "editing/AddressEditor.h"
#include "editing/GroupsEditor.h"
#include "editing/SensorEditDelegate.h"
#include "editing/YesNoEditor.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/ActuatorsTableModel.h"
#include "tablemodels/AddressTreeModel.h"
#include "tablemodels/SensorsTableModel.h"
#include "utilities/InitSettings.h"

#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace Corvane::Configurator;
using Corvane::Devices::BaseDeviceProperties;
using Corvane::Devices::Configuration;
using Corvane::Devices::DeviceAddress;
using TableModels::Column;

namespace {

// A page table in a window, over one device of a project.
struct Page
{
    // Declared before window, so it is destroyed after the window and everything parented to it,
    // including the model and the delegate that hold pointers into it.
    std::unique_ptr<Configuration> project;
    QMainWindow window;
    // Both are set by show and owned through Qt parenting.
    DeviceTableView* view = nullptr;
    TableModels::BaseTableModel* model = nullptr;

    // Row 0 is the device every test here edits.
    BaseDeviceProperties* device() const { return model->device(0); }
    QModelIndex cell(Column column) const { return model->index(0, model->columnIndex(column)); }

    template<typename Dialog>
    Dialog* openDialog(Column column)
    {
        // The cell is made current first, then the view is asked to edit that same cell.
        view->setCurrentIndex(cell(column));
        view->edit(cell(column));
        // The delegate's dialog is looked for among the viewport's children.
        Dialog* dialog = view->viewport()->findChild<Dialog*>();
        // Gives null when no such dialog appears or it never gets exposed, so callers can QVERIFY
        // the result.
        return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }
    template<typename Dialog>
    bool closed() const
    {
        // Tests poll this with QTRY_VERIFY, because the dialog may go away only after the button
        // click has returned.
        return !view->viewport()->findChild<Dialog*>();
    }
};

void show(Page& page, TableModels::BaseTableModel* model, QAbstractItemDelegate* delegate)
{
    page.model = model;
    // The view is parented to the window and becomes its central widget, so the window owns it.
    page.view = new DeviceTableView(&page.window);
    page.window.setCentralWidget(page.view);
    page.view->setModel(model);
    page.view->setItemDelegate(delegate);
    page.window.setGeometry(100, 80, 900, 500);
    page.window.show();
}

void press(QWidget* dialog, const QString& button)
{
    // Buttons are found by object name, as in confirmButton and cancelButton.
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

} // namespace

class tst_ActuatorEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void addressDialog_data();
    void addressDialog();
    void pulCommitsOnChoice();
    void groupsDialog_data();
    void groupsDialog();
    void sensorAddressDialogUsesSensorRules();

private:
    void lightPage(Page& page, const DeviceAddress& address);
};

void tst_ActuatorEditDelegate::initTestCase()
{
    // Settings and resources are loaded once, before any test function runs.
    Corvane::Utilities::InitSettings::readSettings();
    ConfiguratorTest::initResources();
}

void tst_ActuatorEditDelegate::lightPage(Page& page, const DeviceAddress& address)
{
    page.project = ConfiguratorTest::makeProject(1, 1);
    QList<BaseDeviceProperties*> lights;
    page.project->getDevicesByGroup(lights, BaseDeviceProperties::Lights, -1, true);
    // The address is set before clearChanges, so hasChanges afterwards reflects only the edit
    // under test.
    lights.first()->setAddress(address);
    page.project->clearChanges();
    auto* model = new TableModels::ActuatorsTableModel(lights, &page.window);
    show(page, model, new EditDelegates::ActuatorEditDelegate(page.project.get(), model));
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
}

void tst_ActuatorEditDelegate::addressDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("written");

    // Confirming writes the edited address and marks the project changed. Cancelling leaves both
    // as they were.
    QTest::newRow("confirm") << "confirmButton" << true;
    QTest::newRow("cancel") << "cancelButton" << false;
}

void tst_ActuatorEditDelegate::addressDialog()
{
    QFETCH(QString, button);
    QFETCH(bool, written);

    Page page;
    const DeviceAddress before(2, 15, DeviceAddress::LEVEL_PRIVATE_RISER, 1, 1, {4, 9});
    lightPage(page, before);
    auto* dialog = page.openDialog<Editors::AddressEditor>(Column::Address);
    QVERIFY(dialog);
    // The actuator delegate opens the address tree with type 1. The sensor test below expects 6.
    QCOMPARE(dialog->model()->addressType(), 1);
    // A to the ambient address: PL 15 is snapped to 10 in the dialog.
    dialog->model()->setData(dialog->model()->index(0, 1, dialog->model()->index(0, 0)), DeviceAddress::ADDRESS_AMB,
                             Qt::DisplayRole);
    press(dialog, button);
    QTRY_VERIFY(page.closed<Editors::AddressEditor>());

    // Only area and PL change: 2 and 15 become AMB and 10. Level, interface, PUL 1 and groups {4,
    // 9} carry over.
    const DeviceAddress expected = written ? DeviceAddress(DeviceAddress::ADDRESS_AMB, 10, DeviceAddress::LEVEL_PRIVATE_RISER, 1, 1, {4, 9})
                                           : before;
    QCOMPARE(page.device()->address(), expected);
    QCOMPARE(page.project->hasChanges(), written);
}

void tst_ActuatorEditDelegate::pulCommitsOnChoice()
{
    Page page;
    lightPage(page, DeviceAddress(2, 3, DeviceAddress::LEVEL_PRIVATE_RISER, 1, 0, {5}));
    // PUL is edited in place by a YesNoEditor combo rather than a dialog.
    page.view->setCurrentIndex(page.cell(Column::Pul));
    page.view->edit(page.cell(Column::Pul));
    auto* combo = page.view->viewport()->findChild<Editors::YesNoEditor*>();
    QVERIFY(combo);
    // Choosing index 1 commits at once and closes the editor with no confirm step, turning PUL
    // from 0 to 1.
    combo->setCurrentIndex(1);
    QTRY_VERIFY(!page.view->viewport()->findChild<Editors::YesNoEditor*>());
    QCOMPARE(page.device()->address(), DeviceAddress(2, 3, DeviceAddress::LEVEL_PRIVATE_RISER, 1, 1, {5}));
}

void tst_ActuatorEditDelegate::groupsDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("groups");

    // In both rows PUL stays 1 afterwards, so the groups dialog leaves it alone.
    QTest::newRow("confirm all zero stores no group") << "confirmButton" << QList<int>{};
    QTest::newRow("cancel keeps the groups") << "cancelButton" << QList<int>{4, 9};
}

void tst_ActuatorEditDelegate::groupsDialog()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, groups);

    Page page;
    lightPage(page, DeviceAddress(2, 3, DeviceAddress::LEVEL_PRIVATE_RISER, 1, 1, {4, 9}));
    auto* dialog = page.openDialog<Editors::GroupsEditor>(Column::Groups);
    QVERIFY(dialog);
    // Both combos are set to index 0. On confirm this stores no group at all rather than
    // zero-valued groups.
    dialog->combo(0)->setCurrentIndex(0);
    dialog->combo(1)->setCurrentIndex(0);
    press(dialog, button);
    QTRY_VERIFY(page.closed<Editors::GroupsEditor>());
    QCOMPARE(page.device()->address().groups(), groups);
    QCOMPARE(page.device()->address().pul(), 1);
}

void tst_ActuatorEditDelegate::sensorAddressDialogUsesSensorRules()
{
    Page page;
    page.project = ConfiguratorTest::makeProject(1, 0);
    // The sensor goes on the first web server of the project.
    ConfiguratorTest::addSensor(*page.project, page.project->webServers().first()->id(), "Sensor");
    QList<BaseDeviceProperties*> sensors;
    page.project->getDevicesByGroup(sensors, BaseDeviceProperties::Sensors, -1, true);
    auto* model = new TableModels::SensorsTableModel(sensors, &page.window);
    show(page, model, new EditDelegates::SensorEditDelegate(page.project.get(), model));
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));

    auto* dialog = page.openDialog<Editors::AddressEditor>(Column::Address);
    QVERIFY(dialog);
    // The sensor delegate opens the tree with its own address type, 6, rather than the actuator's
    // 1.
    QCOMPARE(dialog->model()->addressType(), 6);
    // Row 0 under the header is the area. Writing 7 there through the model and confirming stores
    // 7 as the sensor's area.
    dialog->model()->setData(dialog->model()->index(0, 1, dialog->model()->index(0, 0)), 7, Qt::DisplayRole);
    press(dialog, "confirmButton");
    QTRY_VERIFY(page.closed<Editors::AddressEditor>());
    QCOMPARE(page.device()->address().area(), 7);
}

// QTEST_MAIN, since these tests show widgets.
QTEST_MAIN(tst_ActuatorEditDelegate)
#include "tst_actuatoreditdelegate.moc"
