/*
 * Tests AmplifierAddressModel, a tree model with one top row whose two child rows, A and PF, hold
 * their values in the text column. Each test builds the model from a DeviceAddress and an address
 * type. It then attaches QAbstractItemModelTester, which checks the model's structure on every
 * change and fails the Qt test on a breach. The tests cover the row layout and the address built
 * back from it, the snapping of values that AddressVerifier rejects, and the help messages for the
 * top row and the cells.
 */
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "devices/addressverification/AddressVerifier.h"
#include "tablemodels/AmplifierAddressModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

using Corvane::Configurator::TableModels::AmplifierAddressModel;
using Corvane::Configurator::TableModels::BaseAddressTreeModel;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::AddressVerification::AddressVerifier;

namespace {

// Returns the text-column cell of a child row under the top row (0, 0); row 0 is A and row 1 is
// PF, as rows() checks.
QModelIndex cell(const AmplifierAddressModel& model, int row)
{
    return model.index(row, BaseAddressTreeModel::TextColumn, model.index(0, 0));
}

} // namespace

class tst_AmplifierAddressModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows();
    void snappedRowsAreReported_data();
    void snappedRowsAreReported();
    void help();
};

void tst_AmplifierAddressModel::rows()
{
    // Only the first two parts, 3 and 4, come back from createAddress; the next two come back as
    // -1, and the last two arguments do not appear in the built address.
    AmplifierAddressModel model(DeviceAddress(3, 4, 7, 8, 1, {2}), 15);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Multimedia Address"));
    QCOMPARE(model.rowCount(model.index(0, 0)), 2);
    QCOMPARE(model.index(0, 0, model.index(0, 0)).data().toString(), QString("A"));
    QCOMPARE(model.index(1, 0, model.index(0, 0)).data().toString(), QString("PF"));
    QCOMPARE(cell(model, 0).data().toString(), QString("3"));
    QCOMPARE(cell(model, 1).data().toString(), QString("4"));
    QCOMPARE(model.createAddress(), DeviceAddress(3, 4, -1, -1));
}

// Each data row writes one cell with a value that the given address type does not allow, so the
// model has to store a different value from the one entered.
void tst_AmplifierAddressModel::snappedRowsAreReported_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");

    // The all-areas rules have no area 0: the A is snapped.
    QTest::newRow("A out of the all-areas rules") << 16 << 0 << 0;
    QTest::newRow("PF out of range") << 15 << 1 << 40;
    QTest::newRow("PF one below the range") << 15 << 1 << -1;
    QTest::newRow("PF one above the range") << 15 << 1 << 10;
    QTest::newRow("A one above the basic rules") << 15 << 0 << 10;
    QTest::newRow("A one above the all-areas rules") << 16 << 0 << 9;
}

void tst_AmplifierAddressModel::snappedRowsAreReported()
{
    QFETCH(int, addressType);
    QFETCH(int, row);
    QFETCH(int, value);

    AmplifierAddressModel model(DeviceAddress(3, 4, -1, -1), addressType);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // What a view reading the cell at each change would show.
    QStringList shown;
    // The handler reads the watched cell whenever a change range with the same parent covers its
    // row, so the test checks what a view would display and not only what the model stores.
    connect(&model, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex& first, const QModelIndex& last) {
        const QModelIndex watched = cell(model, row);
        if (first.parent() == watched.parent() && first.row() <= row && row <= last.row())
            shown.append(watched.data().toString());
    });
    QVERIFY(model.setData(cell(model, row), value, Qt::DisplayRole));

    // validate returns the address snapped to the type's rules; the stored address must already
    // equal it, so the snapping has to happen inside setData.
    const DeviceAddress snapped = AddressVerifier::validate(model.createAddress(), addressType);
    QCOMPARE(model.createAddress(), snapped);
    QVERIFY(AddressVerifier::isValid(model.createAddress(), addressType));
    // The snapped row shows its new value at once.
    const int snappedValue = row == 0 ? snapped.area() : snapped.point();
    // Guards the data rows: a value that needs no snapping would prove nothing here.
    QVERIFY(snappedValue != value);
    QCOMPARE(cell(model, row).data(Qt::EditRole).toString(), QString::number(snappedValue));
    QVERIFY(!shown.isEmpty());
    // Only the last notification is compared, so a model that signals more than once for the write
    // still passes, as long as the final signal shows the snapped value.
    QCOMPARE(shown.last(), QString::number(snappedValue));
}

void tst_AmplifierAddressModel::help()
{
    AmplifierAddressModel model(DeviceAddress(3, 4, -1, -1), 15);
    // The top row gives the help for the whole address, while each cell gives its own caption and
    // text.
    QCOMPARE(model.getHelpMessage(model.index(0, 0)).text(), QString("Insert multimedia address (A, PF)"));
    QCOMPARE(model.getHelpMessage(cell(model, 1)).caption(), QString("PF"));
    QCOMPARE(model.getHelpMessage(cell(model, 0)).text(), QString("Enter value of A configurator"));
}

QTEST_MAIN(tst_AmplifierAddressModel)
#include "tst_amplifieraddressmodel.moc"
