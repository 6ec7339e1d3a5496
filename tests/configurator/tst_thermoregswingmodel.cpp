/*
 * Checks ThermoregSwingModel's three rows. Column 1 of row 0 switches swing presence, and rows 1
 * and 2 ("On", "Off") only display. Switching presence on sets the settings to {1, 0}, and
 * switching it off empties them. All three rows show the same Yes or No, and the change is
 * reported as one dataChanged spanning column 1 of rows 0 to 2.
 */
#include "tablemodels/ThermoregSwingModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane::Configurator::TableModels;

class tst_ThermoregSwingModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presence_data();
    void presence();
    void onOffRowsOnlyShow();
};

void tst_ThermoregSwingModel::presence_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("value");
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<QString>("shown");

    QTest::newRow("switched on") << false << true << QList<int>{1, 0} << "Yes";
    QTest::newRow("switched off") << true << false << QList<int>() << "No";
}

void tst_ThermoregSwingModel::presence()
{
    QFETCH(bool, start);
    QFETCH(bool, value);
    QFETCH(QList<int>, settings);
    QFETCH(QString, shown);

    // The first argument is the starting settings and the second the presence, so the "switched
    // off" row starts from {0, 1} and true.
    ThermoregSwingModel model(start ? QList<int>{0, 1} : QList<int>(), start);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 1), value));
    QCOMPARE(model.presence(), value);
    QCOMPARE(model.swingSettings(), settings);
    // Every row, not just the presence row, follows the new presence.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.index(row, 1).data().toString(), shown);
    QCOMPARE(changed.count(), 1);
    // A single signal covers rows 0 to 2 in column 1.
    QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 1));
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(2, 1));
}

void tst_ThermoregSwingModel::onOffRowsOnlyShow()
{
    // Although only value 1 is in the settings, the Off row shows "No" and the rows are fixed
    // labels.
    ThermoregSwingModel model({1}, true);
    QCOMPARE(model.index(1, 0).data().toString(), QString("On"));
    QCOMPARE(model.index(2, 0).data().toString(), QString("Off"));
    QCOMPARE(model.index(1, 1).data().toString(), QString("Yes"));
    QCOMPARE(model.index(2, 1).data().toString(), QString("No"));
    // The On and Off rows have no flags, and only row 0's value cell is editable.
    QCOMPARE(model.flags(model.index(1, 1)), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(2, 0)), Qt::NoItemFlags);
    QVERIFY(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
    // A write to the Off row is accepted but leaves the settings as they were.
    QVERIFY(model.setData(model.index(2, 1), true));
    QCOMPARE(model.swingSettings(), QList<int>{1});
    QCOMPARE(ThermoregSwingModel::modeByIndex(1), 1);
    QCOMPARE(ThermoregSwingModel::modeByIndex(2), 0);
    // Row 0 maps to 1, the same value as the On row.
    QCOMPARE(ThermoregSwingModel::modeByIndex(0), 1);
    for (int row = 0; row < 3; ++row)
        QVERIFY(model.getHelpMessage(model.index(row, 1)).text().contains("swing"));
}

QTEST_MAIN(tst_ThermoregSwingModel)
#include "tst_thermoregswingmodel.moc"
