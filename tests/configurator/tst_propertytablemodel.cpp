/*
 * Tests PropertyTableModel through Basket, a small subclass whose three properties are an editable
 * name, an editable count and a read-only total that follows the count. Each test builds a fresh
 * Basket, often watched by QAbstractItemModelTester for model-contract checks. The tests then read
 * cell data, flags and help messages, or call setData while a QSignalSpy records dataChanged. Each
 * data-driven pair has a _data function that fills named columns, which the test fetches by the
 * same names and types. The last test puts the model in a BasePropertyEditorControl pane and
 * checks where Tab and Shift+Tab move the current cell.
 */
#include "editing/BasePropertyEditorControl.h"
#include "tablemodels/PropertyTableModel.h"

#include <QApplication>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTranslator>

using Corvane::Configurator::TableModels::PropertyTableModel;

// Registers Labels with the meta-type system so it can serve as a QTest column type and be read
// back with QFETCH.
Q_DECLARE_METATYPE(PropertyTableModel::Labels)

// Name and Count are editable; Total, twice the count, is read-only and
// changes with Count.
class Basket : public PropertyTableModel
{
    Q_OBJECT

public:
    // These row numbers follow the order of the addProperty calls below, so reordering those calls
    // moves the rows the tests name.
    static constexpr int NAME_ROW = 0;
    static constexpr int COUNT_ROW = 1;
    static constexpr int TOTAL_ROW = 2;

    // Labels defaults to Selectable, the mode most tests expect for the label column.
    explicit Basket(QObject* parent = nullptr, Labels labels = Labels::Selectable)
        : PropertyTableModel(parent, labels)
    {
        // Each property gives a label, a help text, a getter that takes the role, a setter, and
        // the rows whose values depend on it. QT_TR_NOOP only marks the texts; the translation
        // test expects them translated when read, in Basket's context. Name answers both Display
        // and Edit roles.
        addProperty({QT_TR_NOOP("Name"), QT_TR_NOOP("Name the basket"),
                     [this](int role) { return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(name) : QVariant(); },
                     [this](const QVariant& value) { name = value.toString(); },
                     {}});
        // Count has no help text, so its help message text stays empty. Its getter answers only
        // DisplayRole. Listing TOTAL_ROW as dependent makes an edit of Count report row 2 as well.
        addProperty({QT_TR_NOOP("Count"), nullptr,
                     [this](int role) { return role == Qt::DisplayRole ? QVariant(count) : QVariant(); },
                     [this](const QVariant& value) { count = value.toInt(); },
                     {TOTAL_ROW}});
        // Total has no setter, so its value cell is not editable and setData on it is refused; its
        // value is recomputed from count on each read.
        addProperty({QT_TR_NOOP("Total"), QT_TR_NOOP("Twice the count"),
                     [this](int role) { return role == Qt::DisplayRole ? QVariant(2 * count) : QVariant(); },
                     {},
                     {}});
    }

    // Tests compare against these starting values: name "Apples", count 3, so total 6.
    QString name = "Apples";
    int count = 3;
};

namespace {

// Shows the context and source of every text it is asked for.
class ContextTranslator : public QTranslator
{
public:
    // Returns "context|source" for every lookup, so a test can see which translation context the
    // model passed.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QString("%1|%2").arg(context, sourceText);
    }
    // Reports the translator as holding texts even though no file is loaded.
    bool isEmpty() const override { return false; }
};

// Keeps only dataChanged emissions that cover exactly one value cell, in emission order. Setting
// Count to 5 emits (1,1)-(1,1) then (2,1)-(2,1), giving {1, 2}. Wider ranges or label cells are
// dropped, so callers also compare the raw emission count.
QList<int> reportedRows(const QSignalSpy& changes)
{
    QList<int> rows;
    for (const QList<QVariant>& change : changes) {
        // Arguments 0 and 1 of dataChanged are the top-left and bottom-right indexes.
        const auto first = change.at(0).value<QModelIndex>();
        const auto last = change.at(1).value<QModelIndex>();
        if (first == last && first.column() == PropertyTableModel::COLUMN_VALUE_INDEX)
            rows.append(first.row());
    }
    return rows;
}

} // namespace

// QTest runs each private slot as a test; a slot with a matching _data slot is run once per row
// that slot adds.
class tst_PropertyTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cells_data();
    void cells();
    void flags_data();
    void flags();
    void labelCells_data();
    void labelCells();
    void edits_data();
    void edits();
    void refusedEdits_data();
    void refusedEdits();
    void help();
    void textsTranslatedInTheModelsContext();
    void tabGoesFromValueToValue_data();
    void tabGoesFromValueToValue();
};

// In the default Selectable mode a label answers only DisplayRole; the read-only row shows 2 × 3 =
// 6.
void tst_PropertyTableModel::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("first label") << 0 << 0 << int(Qt::DisplayRole) << QVariant("Name");
    QTest::newRow("last label") << 2 << 0 << int(Qt::DisplayRole) << QVariant("Total");
    QTest::newRow("label, edit role") << 0 << 0 << int(Qt::EditRole) << QVariant();
    QTest::newRow("label, user role") << 1 << 0 << int(Qt::UserRole) << QVariant();
    QTest::newRow("value") << 0 << 1 << int(Qt::DisplayRole) << QVariant("Apples");
    QTest::newRow("value, edit role") << 0 << 1 << int(Qt::EditRole) << QVariant("Apples");
    QTest::newRow("value, a role the row does not answer") << 0 << 1 << int(Qt::UserRole) << QVariant();
    QTest::newRow("read-only value") << 2 << 1 << int(Qt::DisplayRole) << QVariant(6);
}

void tst_PropertyTableModel::cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    Basket model;
    // The tester checks model invariants while the test runs and reports breaches as QtTest
    // failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    // The model is flat: a value cell has no child rows.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    QCOMPARE(model.index(row, column).data(role), expected);
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void tst_PropertyTableModel::flags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::ItemFlags>("expected");

    // Labels are shown but never editable; a value cell is editable only when its property has a
    // setter.
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    QTest::newRow("first label") << 0 << 0 << shown;
    QTest::newRow("last label") << 2 << 0 << shown;
    QTest::newRow("first value") << 0 << 1 << (shown | Qt::ItemIsEditable);
    QTest::newRow("editable value") << 1 << 1 << (shown | Qt::ItemIsEditable);
    QTest::newRow("read-only value") << 2 << 1 << shown;
    // An invalid index gets no flags at all.
    QTest::newRow("no cell") << -1 << -1 << Qt::ItemFlags();
}

void tst_PropertyTableModel::flags()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(Qt::ItemFlags, expected);

    Basket model;
    // A negative row stands for the invalid index in these rows.
    const QModelIndex cell = row < 0 ? QModelIndex() : model.index(row, column);
    QCOMPARE(model.flags(cell), expected);
}

void tst_PropertyTableModel::labelCells_data()
{
    using Labels = PropertyTableModel::Labels;
    QTest::addColumn<Labels>("labels");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<Qt::ItemFlags>("flags");

    // Captions mode makes labels enabled but not selectable. Such labels answer Display, Edit and
    // User roles with the label text, but not Decoration or ToolTip roles.
    const Qt::ItemFlags selectable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const Qt::ItemFlags caption = Qt::ItemIsEnabled;
    // Rows 0 and 2 cover a label of an editable property and one of a read-only property.
    for (int row : {0, 2}) {
        const QVariant label = row == 0 ? QVariant("Name") : QVariant("Total");
        QTest::addRow("selectable %d, display", row) << Labels::Selectable << row << int(Qt::DisplayRole) << label
                                                     << selectable;
        QTest::addRow("selectable %d, edit", row) << Labels::Selectable << row << int(Qt::EditRole) << QVariant()
                                                  << selectable;
        QTest::addRow("selectable %d, user", row) << Labels::Selectable << row << int(Qt::UserRole) << QVariant()
                                                  << selectable;
        QTest::addRow("caption %d, display", row) << Labels::Captions << row << int(Qt::DisplayRole) << label
                                                  << caption;
        QTest::addRow("caption %d, edit", row) << Labels::Captions << row << int(Qt::EditRole) << label << caption;
        QTest::addRow("caption %d, user", row) << Labels::Captions << row << int(Qt::UserRole) << label << caption;
        QTest::addRow("caption %d, decoration", row) << Labels::Captions << row << int(Qt::DecorationRole)
                                                     << QVariant() << caption;
        QTest::addRow("caption %d, tooltip", row) << Labels::Captions << row << int(Qt::ToolTipRole) << QVariant()
                                                  << caption;
    }
}

void tst_PropertyTableModel::labelCells()
{
    QFETCH(PropertyTableModel::Labels, labels);
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    QFETCH(Qt::ItemFlags, flags);

    Basket model(nullptr, labels);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex label = model.index(row, PropertyTableModel::COLUMN_LABEL_INDEX);
    QCOMPARE(label.data(role), expected);
    QCOMPARE(model.flags(label), flags);
    // The value cells are the same either way; labels are never written.
    QCOMPARE(model.flags(model.index(Basket::NAME_ROW, 1)),
             Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(Basket::TOTAL_ROW, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Writing to a label is refused and leaves the property untouched, in both label modes.
    QVERIFY(!model.setData(label, "Pears", Qt::EditRole));
    QCOMPARE(model.name, QString("Apples"));
}

void tst_PropertyTableModel::edits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");

    // The role is ignored by setData: a DisplayRole write is stored like an EditRole one. An empty
    // string is stored as empty text. Setting Count reports its own row first, then the dependent
    // Total row.
    QTest::newRow("first row") << 0 << QVariant("Pears") << int(Qt::EditRole) << QList<int>{0} << "Pears" << 3;
    QTest::newRow("whatever the role") << 0 << QVariant("Pears") << int(Qt::DisplayRole) << QList<int>{0} << "Pears"
                                       << 3;
    QTest::newRow("empty text") << 0 << QVariant(QString()) << int(Qt::EditRole) << QList<int>{0} << "" << 3;
    QTest::newRow("dependent row reported after") << 1 << QVariant(5) << int(Qt::EditRole) << QList<int>{1, 2}
                                                  << "Apples" << 5;
}

void tst_PropertyTableModel::edits()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(QList<int>, reported);
    QFETCH(QString, name);
    QFETCH(int, count);

    Basket model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(row, PropertyTableModel::COLUMN_VALUE_INDEX), value, role));
    QCOMPARE(reportedRows(changes), reported);
    // Matching the raw count catches emissions that reportedRows filtered out.
    QCOMPARE(changes.count(), reported.size());
    QCOMPARE(model.name, name);
    QCOMPARE(model.count, count);
    // Total is read back through the model: with count 5 it must show 10.
    QCOMPARE(model.index(Basket::TOTAL_ROW, 1).data().toInt(), 2 * count);
}

void tst_PropertyTableModel::refusedEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Each case writes 8 with EditRole and expects refusal, no dataChanged, and unchanged name,
    // count and total.
    QTest::newRow("read-only value") << int(Basket::TOTAL_ROW) << 1;
    QTest::newRow("first label") << 0 << 0;
    QTest::newRow("last label") << 2 << 0;
    QTest::newRow("no cell") << -1 << -1;
}

void tst_PropertyTableModel::refusedEdits()
{
    QFETCH(int, row);
    QFETCH(int, column);

    Basket model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = row < 0 ? QModelIndex() : model.index(row, column);
    QVERIFY(!model.setData(cell, 8, Qt::EditRole));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(model.name, QString("Apples"));
    QCOMPARE(model.count, 3);
    QCOMPARE(model.index(Basket::TOTAL_ROW, 1).data().toInt(), 6);
}

void tst_PropertyTableModel::help()
{
    Basket model;
    // The help caption is the property's label, and the help text is its help string. Asking on
    // either column gives the help of that row; an invalid index gives empty caption and text.
    QCOMPARE(model.getHelpMessage(model.index(0, 1)).caption(), QString("Name"));
    QCOMPARE(model.getHelpMessage(model.index(0, 0)).text(), QString("Name the basket"));
    QCOMPARE(model.getHelpMessage(model.index(1, 1)).caption(), QString("Count"));
    QVERIFY(model.getHelpMessage(model.index(1, 1)).text().isEmpty());
    QCOMPARE(model.getHelpMessage(model.index(2, 1)).text(), QString("Twice the count"));
    QVERIFY(model.getHelpMessage(QModelIndex()).caption().isEmpty());
    QVERIFY(model.getHelpMessage(QModelIndex()).text().isEmpty());
}

void tst_PropertyTableModel::textsTranslatedInTheModelsContext()
{
    Basket model;
    ContextTranslator translator;
    // The translator is removed before any comparison, so a failing QCOMPARE cannot leave this
    // stack object installed after it is destroyed.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString label = model.index(0, 0).data().toString();
    const QString helpText = model.getHelpMessage(model.index(2, 1)).text();
    QCoreApplication::removeTranslator(&translator);
    // The context tr() gives in the model's own class.
    QCOMPARE(label, QString("%1|Name").arg(Basket::staticMetaObject.className()));
    // The help text goes through the same context as the label.
    QCOMPARE(helpText, QString("%1|Twice the count").arg(Basket::staticMetaObject.className()));
}

void tst_PropertyTableModel::tabGoesFromValueToValue_data()
{
    QTest::addColumn<PropertyTableModel::Labels>("labels");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("editing"); // an editor open in the value, or the table in focus
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to");

    // Builds 2 label modes × 2 focus states × 4 moves = 16 rows.
    for (const auto labels : {PropertyTableModel::Labels::Captions, PropertyTableModel::Labels::Selectable}) {
        const char* kind = labels == PropertyTableModel::Labels::Captions ? "captions" : "labels";
        for (const bool editing : {true, false}) {
            const char* where = editing ? "in the editor" : "on the table";
            QTest::addRow("%s, Tab %s to the next value", kind, where)
                << labels << int(Basket::NAME_ROW) << editing << true << int(Basket::COUNT_ROW);
            // The total is read-only: round to the first value.
            QTest::addRow("%s, Tab %s over a read-only row", kind, where)
                << labels << int(Basket::COUNT_ROW) << editing << true << int(Basket::NAME_ROW);
            QTest::addRow("%s, Shift+Tab %s to the previous value", kind, where)
                << labels << int(Basket::COUNT_ROW) << editing << false << int(Basket::NAME_ROW);
            // Shift+Tab from the first value wraps backwards past the read-only Total and lands on
            // Count.
            QTest::addRow("%s, Shift+Tab %s round to the last value", kind, where)
                << labels << int(Basket::NAME_ROW) << editing << false << int(Basket::COUNT_ROW);
        }
    }
}

// Tab and Shift+Tab in the table of a pane pass over the labels and the
// read-only values: each lands in a value a key can edit, its editor open.
void tst_PropertyTableModel::tabGoesFromValueToValue()
{
    QFETCH(PropertyTableModel::Labels, labels);
    QFETCH(int, from);
    QFETCH(bool, editing);
    QFETCH(bool, forward);
    QFETCH(int, to);

    // The pane owns the table the model is shown in; the window must be active for key clicks to
    // reach focused widgets.
    Corvane::Configurator::Editors::BasePropertyEditorControl pane(QStringLiteral("Basket"));
    Basket basket(nullptr, labels);
    QTableView* table = pane.table();
    table->setModel(&basket);
    pane.show();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    table->setFocus();
    // Making a value cell current is expected to open its editor at once, which the check below
    // requires.
    table->setCurrentIndex(basket.index(from, PropertyTableModel::COLUMN_VALUE_INDEX));
    QWidget* editor = table->indexWidget(table->currentIndex());
    QVERIFY(editor);
    // For the table case, Escape closes the editor and focus must fall back to the table.
    // QTRY_VERIFY waits, since the editor may close later.
    if (!editing) {
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!table->indexWidget(table->currentIndex()));
        QCOMPARE(QApplication::focusWidget(), table);
    }
    // The key goes to the open editor or to the table itself, depending on the row.
    QWidget* target = editing ? editor : table;
    if (forward)
        QTest::keyClick(target, Qt::Key_Tab);
    else
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(table->currentIndex(), basket.index(to, PropertyTableModel::COLUMN_VALUE_INDEX));
    // The editor in the landed cell may open after the key event is handled, so this check waits
    // for it.
    QTRY_VERIFY(table->indexWidget(table->currentIndex()));
}

// QTEST_MAIN supplies main() and the application object the widget test needs. The .moc include
// that follows is needed because the Q_OBJECT classes are declared in this source file.
QTEST_MAIN(tst_PropertyTableModel)
#include "tst_propertytablemodel.moc"
