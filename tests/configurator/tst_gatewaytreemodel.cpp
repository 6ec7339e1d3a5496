/*
 * Checks a two-column table model that shows one web server's settings as caption and value rows,
 * where the middle rows depend on the server's address type. Each test builds a
 * WebServerDeviceProperties, wraps it in GatewayTreeModel, and reads or writes cells through the
 * standard item model calls. Many tests run under QAbstractItemModelTester, so every row change is
 * checked for consistency. Writes go straight through to the server object, which the tests then
 * read back. Switching the address type must remove one row and insert another rather than reset
 * the model.
 */
#include "devices/ConfigUtilities.h"
#include "devices/WebServerDeviceProperties.h"
#include "tablemodels/DeviceTreeItem.h"
#include "tablemodels/GatewayTreeModel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using Corvane::Configurator::TableModels::GatewayTreeModel;
using namespace Corvane::Devices;

namespace {

// Reads the field type of each row's value column, top to bottom, so a test can compare the page's
// layout as a list of numbers, e.g. {1, 2, 3, 5, 6} for a static address.
QList<int> fields(const GatewayTreeModel& model)
{
    QList<int> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.getFieldType(model.index(row, 1)));
    return result;
}

} // namespace

class tst_GatewayTreeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsByAddressType_data();
    void rowsByAddressType();
    void values();
    void writes_data();
    void writes();
    void descriptionSignalsOnce();
    void addressTypeSwapsRowsWithRowSignals();
    void helpMessages();
    void withoutGateway();
    void addressRowsDieWithTheModel();
};

// DeviceTreeItem is held through QPointer, which clears itself when its QObject is destroyed. The
// test thus proves the model deletes both the row it shows and the IP row it swapped out.
void tst_GatewayTreeModel::addressRowsDieWithTheModel()
{
    using Corvane::Configurator::DeviceTreeItem;
    WebServerDeviceProperties server(1, DeviceNetworkAddress(0, "10.0.0.2", 77, "12345"), "Home");
    auto* model = new GatewayTreeModel(&server);
    QTableView view;
    view.setModel(model);
    view.show();
    // The view must be shown so that it has asked the model for its rows before the swap.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto rowItem = [model](GatewayTreeModel::FieldType field) {
        return QPointer<DeviceTreeItem>(
            static_cast<DeviceTreeItem*>(model->index(model->rowOf(field), 1).internalPointer()));
    };
    // The page shows the IP row, then the univocal code row in its place.
    const QPointer<DeviceTreeItem> ip = rowItem(GatewayTreeModel::IpAddress);
    // Writing 1 to the address type's value switches to the dynamic layout, which puts the
    // univocal code row where the IP row was.
    QVERIFY(model->setData(model->index(model->rowOf(GatewayTreeModel::AddressType), 1), 1));
    const QPointer<DeviceTreeItem> uc = rowItem(GatewayTreeModel::UnivocalCode);
    // Both items exist and are distinct, so the IP item is kept aside rather than reused for the
    // new row.
    QVERIFY(ip && uc && ip != uc);
    QCOMPARE(model->rowOf(GatewayTreeModel::IpAddress), -1);

    // The view drops the model first, so it never touches the deleted model.
    view.setModel(nullptr);
    delete model;
    QVERIFY(!uc);
    QVERIFY(!ip);
}

void tst_GatewayTreeModel::rowsByAddressType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("rows");
    // Type 0 shows the IP row (field 3) and type 1 the univocal code row (field 4) in the same
    // place; the other rows stay.
    QTest::newRow("static") << 0 << QList<int>{1, 2, 3, 5, 6};
    QTest::newRow("dynamic") << 1 << QList<int>{1, 2, 4, 5, 6};
}

void tst_GatewayTreeModel::rowsByAddressType()
{
    QFETCH(int, type);
    QFETCH(QList<int>, rows);

    WebServerDeviceProperties server(1, DeviceNetworkAddress(type, "10.0.0.2", 77, "12345"), "Home");
    GatewayTreeModel model(&server);
    // With QtTest reporting, any inconsistency the tester finds fails this test instead of only
    // being logged.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(fields(model), rows);
    QCOMPARE(model.serverId(), 1);
}

void tst_GatewayTreeModel::values()
{
    // The last argument shows up in row 4, which reads getEnabledString(false).
    WebServerDeviceProperties server(1, DeviceNetworkAddress(0, "10.0.0.2", 77, "12345"), "Home", false);
    GatewayTreeModel model(&server);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Description"));
    QCOMPARE(model.index(0, 1).data().toString(), QString("Home"));
    QCOMPARE(model.index(1, 1).data().toString(), ConfigUtilities::getIpTypeString(0));
    // The type's cell displays its text but gives the raw number 0 in the edit and user roles.
    QCOMPARE(model.index(1, 1).data(Qt::EditRole), QVariant(0));
    QCOMPARE(model.index(1, 1).data(Qt::UserRole), QVariant(0));
    QCOMPARE(model.index(2, 1).data().toString(), QString("10.0.0.2"));
    QCOMPARE(model.index(3, 0).data().toString(), QString("PRAVIK Password"));
    QCOMPARE(model.index(3, 1).data().toString(), QString("12345"));
    QCOMPARE(model.index(4, 1).data().toString(), ConfigUtilities::getEnabledString(false));
    QCOMPARE(model.index(4, 1).data(Qt::EditRole), QVariant(false));
    QVERIFY(!model.index(0, 1).data(Qt::DecorationRole).isValid());
    // Captions are read-only; values are editable.
    QVERIFY(!model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
}

void tst_GatewayTreeModel::writes_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");

    // Each write targets a row present in the static layout, type 0.
    QTest::newRow("ip") << int(GatewayTreeModel::IpAddress) << QVariant("192.168.0.9");
    QTest::newRow("password") << int(GatewayTreeModel::Password) << QVariant("987654");
    QTest::newRow("viewer") << int(GatewayTreeModel::Viewer) << QVariant(false);
}

void tst_GatewayTreeModel::writes()
{
    QFETCH(int, field);
    QFETCH(QVariant, value);

    WebServerDeviceProperties server(1, DeviceNetworkAddress(0, "10.0.0.2", 77, "12345"), "Home");
    GatewayTreeModel model(&server);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The field is stored as int in the data table and cast back to look up its row.
    const QModelIndex index = model.index(model.rowOf(GatewayTreeModel::FieldType(field)), 1);
    QVERIFY(model.setData(index, value));
    QCOMPARE(index.data(Qt::EditRole), value);
    const DeviceNetworkAddress address = server.networkAddress();
    // Fields not written keep their values: the univocal code stays 77 in every case, and the IP
    // and password stay unless they were the target.
    QCOMPARE(address.uc(), 77);
    if (field != GatewayTreeModel::IpAddress)
        QCOMPARE(address.ip(), QString("10.0.0.2"));
    if (field != GatewayTreeModel::Password)
        QCOMPARE(address.password(), QString("12345"));
}

void tst_GatewayTreeModel::descriptionSignalsOnce()
{
    // A default address is enough, since only the description row is written.
    WebServerDeviceProperties server(1, DeviceNetworkAddress(), "Home");
    GatewayTreeModel model(&server);
    QSignalSpy described(&model, &GatewayTreeModel::serverDescChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 1), "Cottage"));
    QCOMPARE(server.description(), QString("Cottage"));
    // One write gives exactly one serverDescChanged and one dataChanged.
    QCOMPARE(described.count(), 1);
    QCOMPARE(changed.count(), 1);
    // An invalid index is refused.
    QVERIFY(!model.setData(QModelIndex(), "x"));
}

void tst_GatewayTreeModel::addressTypeSwapsRowsWithRowSignals()
{
    WebServerDeviceProperties server(1, DeviceNetworkAddress(0, "10.0.0.2", 77, "12345"), "Home");
    GatewayTreeModel model(&server);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Persistent indexes follow their rows through the swap: the IP one becomes invalid, while the
    // password one still names the Password field.
    QPersistentModelIndex ipRow(model.index(model.rowOf(GatewayTreeModel::IpAddress), 1));
    QPersistentModelIndex passwordRow(model.index(model.rowOf(GatewayTreeModel::Password), 1));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    QVERIFY(model.setData(model.index(1, 1), 1));
    QCOMPARE(server.networkAddress().ipAddressType(), 1);
    QCOMPARE(fields(model), (QList<int>{1, 2, 4, 5, 6}));
    // The swap is one removal and one insertion, not a model reset.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QVERIFY(!ipRow.isValid());
    QVERIFY(passwordRow.isValid());
    QCOMPARE(model.getFieldType(passwordRow), GatewayTreeModel::Password);
    // Row 2 now shows the univocal code, 77, from the same address.
    QCOMPARE(model.index(2, 1).data().toString(), QString("77"));

    // Writing the same type again moves nothing.
    QVERIFY(model.setData(model.index(1, 1), 1));
    QCOMPARE(removed.count(), 1);
    // Back to type 0, the IP row returns with the address's IP, which the dynamic type left
    // unchanged.
    QVERIFY(model.setData(model.index(1, 1), 0));
    QCOMPARE(fields(model), (QList<int>{1, 2, 3, 5, 6}));
    QCOMPARE(server.networkAddress().ip(), QString("10.0.0.2"));
}

void tst_GatewayTreeModel::helpMessages()
{
    WebServerDeviceProperties server(1, DeviceNetworkAddress(), "Home");
    GatewayTreeModel model(&server);
    // toHtml puts the caption in bold, then a line break and the text.
    QCOMPARE(model.getHelpMessage(model.index(0, 0)).toHtml(), QString("<b>Description</b><br>Set the name of the plant"));
    QCOMPARE(model.getHelpMessage(model.index(2, 1)).text(), QString("Set IP address of WebServer"));
    QCOMPARE(model.getHelpMessage(model.index(1, 1)).text(),
             QString("Choose between static and dynamic (UPnP) IP address"));
    // An invalid index gives an empty message.
    QVERIFY(model.getHelpMessage(QModelIndex()).toHtml().isEmpty());
}

void tst_GatewayTreeModel::withoutGateway()
{
    // Without a server the model still passes the tester, reports id -1, shows nothing and refuses
    // writes.
    GatewayTreeModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.serverId(), -1);
    QVERIFY(!model.index(0, 1).data().isValid());
    QVERIFY(!model.setData(model.index(0, 1), "x"));
}

QTEST_MAIN(tst_GatewayTreeModel)
#include "tst_gatewaytreemodel.moc"
