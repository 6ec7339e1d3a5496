/*
 * Tests SoundSystemModel, a table of two rows (Type and Sources) with captions in column 0 and
 * values in column 1. The model receives the address of the caller's Configuration pointer and
 * reads the project through it. Reassigning that pointer, as followsTheOpenProject does, changes
 * what the model shows without building a new one. setCurrentServerId chooses the gateway whose
 * type and sources are read. The tests cover text per role, flags, field types, help messages, and
 * which cells dataChanged reports in which order. With a null project every cell is empty and
 * writes fail, while the rows, help and field types stay. QAbstractItemModelTester checks model
 * consistency throughout.
 */
#include "ProjectFixture.h"
#include "devices/ConfigUtilities.h"
#include "devices/DeviceAddress.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"
#include "tablemodels/SoundSystemModel.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

using Corvane::Configurator::TableModels::SoundSystemModel;
using Corvane::Devices::Configuration;
using Corvane::Devices::DeviceAddress;

namespace {

// Every source shares one address, because these tests only count sources.
void addSources(Configuration& project, int serverId, int count)
{
    for (int i = 1; i <= count; ++i) {
        project.addDevice(serverId, new Corvane::Devices::SoundSourceDeviceProperties(
                                        Corvane::Devices::Utilities::emtpyDeviceId(), 23001,
                                        DeviceAddress(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1),
                                        QString("Source %1").arg(i)));
    }
}

// Returns the value-column cell of a row: row 0 for Type, row 1 for Sources.
QModelIndex value(const SoundSystemModel& model, int row)
{
    return model.index(row, SoundSystemModel::COLUMN_VALUE_INDEX);
}

// The cells dataChanged reported, as "row,column" from first to last.
QStringList reportedCells(const QSignalSpy& changes)
{
    QStringList cells;
    for (const QList<QVariant>& change : changes) {
        const auto first = change.at(0).value<QModelIndex>();
        const auto last = change.at(1).value<QModelIndex>();
        // Each report becomes "firstRow,firstCol-lastRow,lastCol". For example, a report for just
        // the Sources value is "1,1-1,1".
        cells << QString("%1,%2-%3,%4").arg(first.row()).arg(first.column()).arg(last.row()).arg(last.column());
    }
    return cells;
}

} // namespace

class tst_SoundSystemModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sourcesText_data();
    void sourcesText();
    void typeRow_data();
    void typeRow();
    void captionsAndFlags_data();
    void captionsAndFlags();
    void writesAndReports_data();
    void writesAndReports();
    void nothingWithoutAProject_data();
    void nothingWithoutAProject();
    void followsTheOpenProject();
    void help();
};

void tst_SoundSystemModel::initTestCase()
{
    ConfiguratorTest::initResources();
}

void tst_SoundSystemModel::sourcesText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sources");
    QTest::addColumn<QString>("text");

    // A basic system counts at most four sources, so six are shown as "4 source(s) configured". An
    // all-areas system shows all six.
    QTest::newRow("none") << 0 << 0 << "No source configured";
    QTest::newRow("three") << 0 << 3 << "3 source(s) configured";
    QTest::newRow("six, four shown on a basic system") << 0 << 6 << "4 source(s) configured";
    QTest::newRow("six on an all-areas system") << 1 << 6 << "6 source(s) configured";
}

void tst_SoundSystemModel::sourcesText()
{
    QFETCH(int, type);
    QFETCH(int, sources);
    QFETCH(QString, text);

    // Two gateways are created, and the test uses the second. The first gateway's two sources
    // (added below) must not be counted.
    auto project = ConfiguratorTest::makeProject(2, 0);
    Configuration* open = project.get();
    const int server = project->webServers().at(1)->id();
    project->setSoundSystemType(type, server);
    addSources(*project, server, sources);
    // Another gateway's sources do not count.
    addSources(*project, project->webServers().at(0)->id(), 2);
    // The model is given the address of the local pointer, not the project itself.
    SoundSystemModel model(&open);
    model.setCurrentServerId(server);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.index(1, 0).data().toString(), QString("Sources"));
    QCOMPARE(value(model, 1).data().toString(), text);
    // The Sources value has no edit data, whereas the Type value returns the type number for
    // EditRole.
    QVERIFY(!value(model, 1).data(Qt::EditRole).isValid());
    QCOMPARE(model.getFieldType(value(model, 1)), int(SoundSystemModel::SourcesField));
}

void tst_SoundSystemModel::typeRow_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("basic") << 0;
    QTest::newRow("all areas") << 1;
}

void tst_SoundSystemModel::typeRow()
{
    QFETCH(int, type);

    auto project = ConfiguratorTest::makeProject(1, 0);
    Configuration* open = project.get();
    const int server = project->webServers().first()->id();
    SoundSystemModel model(&open);
    model.setCurrentServerId(server);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A write with DisplayRole still stores the type.
    QVERIFY(model.setData(value(model, 0), type, Qt::DisplayRole));
    QCOMPARE(project->soundSystemType(server), type);
    QVERIFY(ConfiguratorTest::reported(changed, value(model, 0)));
    // The maximum, and so the Sources text, follows the type.
    QVERIFY(ConfiguratorTest::reported(changed, value(model, 1)));
    QCOMPARE(model.index(0, 0).data().toString(), QString("Type"));
    QCOMPARE(value(model, 0).data().toString(), Corvane::Devices::ConfigUtilities::getSoundSystemTypeString(type));
    QCOMPARE(value(model, 0).data(Qt::EditRole).toInt(), type);
    // Only the Type value carries an icon.
    QVERIFY(!value(model, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!value(model, 1).data(Qt::DecorationRole).isValid());
    // Writing the Sources row stores nothing.
    QVERIFY(model.setData(value(model, 1), 5, Qt::EditRole));
    QCOMPARE(project->devicesCount(), 0);
}

void tst_SoundSystemModel::captionsAndFlags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("caption");

    // Each row gets five role checks. Display, edit and user roles return the caption, while
    // decoration and tooltip return nothing.
    for (int row : {0, 1}) {
        const QVariant caption = row == 0 ? QVariant("Type") : QVariant("Sources");
        QTest::addRow("%d display", row) << row << int(Qt::DisplayRole) << caption;
        QTest::addRow("%d edit", row) << row << int(Qt::EditRole) << caption;
        QTest::addRow("%d user", row) << row << int(Qt::UserRole) << caption;
        QTest::addRow("%d decoration", row) << row << int(Qt::DecorationRole) << QVariant();
        QTest::addRow("%d tooltip", row) << row << int(Qt::ToolTipRole) << QVariant();
    }
}

void tst_SoundSystemModel::captionsAndFlags()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, caption);

    auto project = ConfiguratorTest::makeProject(1, 0);
    Configuration* open = project.get();
    SoundSystemModel model(&open);
    model.setCurrentServerId(project->webServers().first()->id());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.index(row, SoundSystemModel::COLUMN_LABEL_INDEX).data(role), caption);
    // Captions are not selectable; both values open an editor, Sources the
    // sound-source dialog.
    QCOMPARE(model.flags(model.index(row, 0)), Qt::ItemIsEnabled);
    QCOMPARE(model.flags(value(model, row)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    // A caption and the value beside it map to the same field type.
    QCOMPARE(model.getFieldType(model.index(row, 0)), model.getFieldType(value(model, row)));
    // Row 2 lies past the model's two rows, so the index is invalid and maps to NoField.
    QVERIFY(!model.index(2, 1).isValid());
    QCOMPARE(model.getFieldType(model.index(2, 1)), int(SoundSystemModel::NoField));
}

void tst_SoundSystemModel::writesAndReports_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("reported");

    // A new type reports Sources first, then Type.
    QTest::newRow("type basic") << 0 << QVariant(0) << 0 << QStringList{"1,1-1,1", "0,1-0,1"};
    QTest::newRow("type all areas") << 0 << QVariant(1) << 1 << QStringList{"1,1-1,1", "0,1-0,1"};
    QTest::newRow("type as text") << 0 << QVariant(QString("1")) << 1 << QStringList{"1,1-1,1", "0,1-0,1"};
    // The text "1" converts to type 1, but "x" does not convert and stores type 0. Because the
    // setup starts at type 1, this is a real change and is reported like any other.
    QTest::newRow("type garbage text") << 0 << QVariant(QString("x")) << 0 << QStringList{"1,1-1,1", "0,1-0,1"};
    // Sources are written by the dialog: the row reports, the type stays.
    QTest::newRow("sources") << 1 << QVariant(5) << 1 << QStringList{"1,1-1,1"};
}

void tst_SoundSystemModel::writesAndReports()
{
    QFETCH(int, row);
    QFETCH(QVariant, written);
    QFETCH(int, type);
    QFETCH(QStringList, reported);

    auto project = ConfiguratorTest::makeProject(1, 0);
    Configuration* open = project.get();
    const int server = project->webServers().first()->id();
    // Starts at type 1, so that writing 0 is a visible change.
    project->setSoundSystemType(1, server);
    SoundSystemModel model(&open);
    model.setCurrentServerId(server);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(value(model, row), written, Qt::EditRole));
    QCOMPARE(reportedCells(changes), reported);
    QCOMPARE(project->soundSystemType(server), type);
    // Captions are never written.
    changes.clear();
    // 1 - type flips between 0 and 1, so a caption write that got through would show up as a
    // changed type.
    QVERIFY(!model.setData(model.index(row, 0), 1 - type, Qt::EditRole));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(project->soundSystemType(server), type);
    QCOMPARE(model.rowCount(), 2);
}

void tst_SoundSystemModel::nothingWithoutAProject_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("Type caption") << 0 << 0;
    QTest::newRow("Type value") << 0 << 1;
    QTest::newRow("Sources caption") << 1 << 0;
    QTest::newRow("Sources value") << 1 << 1;
}

void tst_SoundSystemModel::nothingWithoutAProject()
{
    QFETCH(int, row);
    QFETCH(int, column);

    Configuration* open = nullptr;
    SoundSystemModel model(&open);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(row, column);
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::UserRole), int(Qt::DecorationRole)})
        QVERIFY(!cell.data(role).isValid());
    QVERIFY(!model.setData(cell, 1, Qt::EditRole));
    QCOMPARE(changes.count(), 0);
    // The rows, their help and their editors stay.
    QCOMPARE(model.rowCount(), 2);
    // Help stays available even without a project.
    QVERIFY(!model.getHelpMessage(cell).caption().isEmpty());
    // Each row keeps its field type with a null project, so editors are still chosen by row.
    const int field = row == 0 ? SoundSystemModel::TypeField : SoundSystemModel::SourcesField;
    QCOMPARE(model.getFieldType(cell), field);
}

void tst_SoundSystemModel::followsTheOpenProject()
{
    Configuration* open = nullptr;
    SoundSystemModel model(&open);
    // Before a server is set, the current server id is the empty device id and the model counts no
    // sources.
    QCOMPARE(model.currentServerId(), Corvane::Devices::Utilities::emtpyDeviceId());
    QVERIFY(!value(model, 0).data().isValid());
    QVERIFY(!model.setData(value(model, 0), 1, Qt::EditRole));
    QCOMPARE(model.getSoundSourcesCount(), 0);

    auto project = ConfiguratorTest::makeProject(1, 0);
    const int server = project->webServers().first()->id();
    addSources(*project, server, 2);
    // Only the pointer is reassigned here. The model picks up the project through the address it
    // was given at construction.
    open = project.get();
    model.setCurrentServerId(server);
    QCOMPARE(model.getSoundSourcesCount(), 2);
    QVERIFY(value(model, 0).data().isValid());
    // After retranslate, the captions still read "Type" and "Sources" for both display and edit
    // roles.
    model.retranslate();
    QCOMPARE(model.index(0, 0).data().toString(), QString("Type"));
    QCOMPARE(model.index(1, 0).data(Qt::EditRole).toString(), QString("Sources"));
}

void tst_SoundSystemModel::help()
{
    Configuration* open = nullptr;
    SoundSystemModel model(&open);
    QCOMPARE(model.getHelpMessage(value(model, 0)).text(), QString("Set the type of the sound system"));
    QCOMPARE(model.getHelpMessage(model.index(1, 0)).text(), QString("Set the sources of the sound system"));
    // An invalid index gets an empty help caption and NoField.
    QCOMPARE(model.getHelpMessage(QModelIndex()).caption(), QString());
    QCOMPARE(model.getFieldType(QModelIndex()), int(SoundSystemModel::NoField));
}

QTEST_MAIN(tst_SoundSystemModel)
#include "tst_soundsystemmodel.moc"
