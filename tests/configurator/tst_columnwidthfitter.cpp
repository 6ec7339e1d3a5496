#include "pages/ColumnWidthFitter.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>
#include <numeric>

using namespace Corvane::Configurator;

namespace {

const QString LONG_TEXT = QStringLiteral("A text far longer than any other cell of the table");

// A table of rows x 3 cells reading "Row <n>", shown, with a fitter whose
// cells need their text's width and which counts the cells it measures.
struct Table
{
    explicit Table(int rows)
        : model(rows, 3)
    {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 3; ++column)
                model.setItem(row, column, new QStandardItem(QStringLiteral("Row %1").arg(row)));
        }
        view.setModel(&model);
        view.resize(600, 300);
        view.show();
        fitter = std::make_unique<ColumnWidthFitter>(view, [this](const QModelIndex& cell) {
            ++measured;
            return needed(cell.data().toString());
        });
    }

    int needed(const QString& text) const { return view.fontMetrics().horizontalAdvance(text) + 10; }
    int rowsOnScreen() const
    {
        return view.viewport()->height() / view.verticalHeader()->defaultSectionSize() + 1;
    }
    int total() const
    {
        const QList<int> widths = fitter->widths();
        return std::accumulate(widths.cbegin(), widths.cend(), 0);
    }
    // Sets a cell's text and lets the fitter see the change, as the table
    // does on the model's dataChanged.
    void edit(int row, int column, const QString& text)
    {
        model.item(row, column)->setText(text);
        fitter->fitChanged(model.index(row, column), model.index(row, column));
    }

    QStandardItemModel model;
    QTableView view;
    std::unique_ptr<ColumnWidthFitter> fitter;
    int measured = 0;
};

} // namespace

class tst_ColumnWidthFitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitMeasuresShownAndLongestRows_data();
    void fitMeasuresShownAndLongestRows();
    void changedCellsAloneAreMeasured_data();
    void changedCellsAloneAreMeasured();
    void alikeCellsAreMeasuredOnce();
    void fitterResizesAreTold();
};

void tst_ColumnWidthFitter::fitMeasuresShownAndLongestRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("longRow"); // the row whose second cell reads LONG_TEXT

    QTest::newRow("short table, every row") << 10 << 9;
    QTest::newRow("long table, first row") << 1000 << 0;
    QTest::newRow("long table, far below the screen") << 1000 << 777;
    QTest::newRow("long table, last row") << 1000 << 999;
}

void tst_ColumnWidthFitter::fitMeasuresShownAndLongestRows()
{
    QFETCH(int, rows);
    QFETCH(int, longRow);

    Table table(rows);
    table.model.item(longRow, 1)->setText(LONG_TEXT);
    table.fitter->fit({});

    QVERIFY(table.view.columnWidth(1) >= table.needed(LONG_TEXT));
    QCOMPARE(table.fitter->floors().at(1), table.needed(LONG_TEXT));
    QCOMPARE(table.total(), table.view.viewport()->width());
    // Each column measures the rows a screen shows and the longest texts,
    // not the whole table.
    const int bound = 3 * std::min(rows, table.rowsOnScreen() + ColumnWidthFitter::LONGEST_ROWS);
    QVERIFY2(table.measured <= bound, qPrintable(QStringLiteral("%1 > %2").arg(table.measured).arg(bound)));
    if (rows <= ColumnWidthFitter::LONGEST_ROWS)
        QCOMPARE(table.measured, 3 * rows);
}

void tst_ColumnWidthFitter::changedCellsAloneAreMeasured_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("widens");

    QTest::newRow("longer text far below the screen") << 900 << LONG_TEXT << true;
    QTest::newRow("longer text on the screen") << 2 << LONG_TEXT << true;
    QTest::newRow("shorter text") << 900 << QStringLiteral("R") << false;
    QTest::newRow("as long as before") << 5 << QStringLiteral("Row 9") << false;
}

void tst_ColumnWidthFitter::changedCellsAloneAreMeasured()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, widens);

    Table table(1000);
    table.fitter->fit({});
    const QList<int> before = table.fitter->widths();
    QVERIFY(before.at(1) < table.needed(LONG_TEXT));

    // Twice over: the second edit finds the column wide enough already.
    for (int round = 0; round < 2; ++round) {
        table.measured = 0;
        table.edit(row, 1, text);
        QCOMPARE(table.measured, 1);
        if (widens) {
            QCOMPARE(table.view.columnWidth(1), table.needed(LONG_TEXT));
            // The room came from the others' spare: the columns still fit.
            QCOMPARE(table.total(), table.view.viewport()->width());
            QVERIFY(table.view.columnWidth(0) < before.at(0));
        } else {
            QCOMPARE(table.fitter->widths(), before);
        }
    }

    // A whole row changed: its cells are measured, none of the others.
    table.measured = 0;
    table.fitter->fitChanged(table.model.index(row, 0), table.model.index(row, 2));
    QCOMPARE(table.measured, 3);
}

void tst_ColumnWidthFitter::alikeCellsAreMeasuredOnce()
{
    Table table(10);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 3; ++column)
            table.model.item(row, column)->setText(QStringLiteral("No"));
    }
    // The same text with an icon is another look.
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    table.model.item(4, 2)->setIcon(icon);
    table.fitter->fit({});
    QCOMPARE(table.measured, 1 + 1 + 2);
}

void tst_ColumnWidthFitter::fitterResizesAreTold()
{
    Table table(5);
    QList<bool> resizingSeen;
    connect(table.view.horizontalHeader(), &QHeaderView::sectionResized, this,
            [&] { resizingSeen.append(table.fitter->isResizing()); });
    table.fitter->fit({});
    QVERIFY(!resizingSeen.isEmpty());
    QVERIFY(!resizingSeen.contains(false));

    resizingSeen.clear();
    table.view.horizontalHeader()->resizeSection(0, 300);
    QCOMPARE(resizingSeen, QList<bool>{false});
    QVERIFY(!table.fitter->isResizing());
}

QTEST_MAIN(tst_ColumnWidthFitter)
#include "tst_columnwidthfitter.moc"
