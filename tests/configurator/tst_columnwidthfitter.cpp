#include "pages/ColumnWidthFitter.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>
#include <numeric>

using namespace Corvane::Configurator;

namespace {

const QString LONG_TEXT = QStringLiteral("A text far longer than any other cell of the table");
const QString CAPITALS = QStringLiteral("WOHNZIMMER DECKENLEUCHTE MITTE");
const QString NARROW_TEXT = QStringLiteral("lilt fill little lilt fill little lilt");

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
    void fitTakesTheWidestCellOfEveryRow_data();
    void fitTakesTheWidestCellOfEveryRow();
    void changedCellsAloneAreMeasured_data();
    void changedCellsAloneAreMeasured();
    void widestCellShrinkingNarrowsItsColumn();
    void cellsWiderThanTheTableAreCut_data();
    void cellsWiderThanTheTableAreCut();
    void alikeCellsAreMeasuredOnce();
    void fitterResizesAreTold();
};

void tst_ColumnWidthFitter::fitTakesTheWidestCellOfEveryRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("wideRow"); // the row whose second cell reads wideText
    QTest::addColumn<QString>("wideText");

    QTest::newRow("short table, every row") << 10 << 9 << LONG_TEXT;
    QTest::newRow("long table, first row") << 1000 << 0 << LONG_TEXT;
    QTest::newRow("long table, far below the screen") << 1000 << 777 << LONG_TEXT;
    QTest::newRow("long table, last row") << 1000 << 999 << LONG_TEXT;
    // Fewer characters than the narrow texts of many rows, yet wider.
    QTest::newRow("capitals below narrow longer texts") << 200 << 180 << CAPITALS;
}

// Whichever row holds the widest cell, its column is as wide as that cell:
// every cell is measured, each text once.
void tst_ColumnWidthFitter::fitTakesTheWidestCellOfEveryRow()
{
    QFETCH(int, rows);
    QFETCH(int, wideRow);
    QFETCH(QString, wideText);

    Table table(rows);
    // Texts with more characters than wideText, yet narrower, in more
    // rows than a screen shows.
    for (int row = rows / 2; row < rows / 2 + 40 && row < rows; ++row)
        table.model.item(row, 1)->setText(NARROW_TEXT);
    table.model.item(wideRow, 1)->setText(wideText);
    QVERIFY(table.needed(NARROW_TEXT) < table.needed(wideText));
    table.fitter->fit({});

    QVERIFY(table.view.columnWidth(1) >= table.needed(wideText));
    QCOMPARE(table.fitter->needs().at(1), table.needed(wideText));
    QCOMPARE(table.total(), table.view.viewport()->width());
    QSet<QString> texts;
    for (int row = 0; row < rows; ++row)
        texts.insert(table.model.item(row, 1)->text());
    QCOMPARE(table.measured, 2 * rows + int(texts.size()));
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
            QVERIFY(table.view.columnWidth(1) >= table.needed(LONG_TEXT));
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

// The widest cell reads shorter: its column narrows to the next widest
// cell, the others share the room given back; twice over, and the column
// widens again when the text grows back.
void tst_ColumnWidthFitter::widestCellShrinkingNarrowsItsColumn()
{
    Table table(1000);
    table.model.item(600, 1)->setText(LONG_TEXT);
    table.model.item(900, 1)->setText(CAPITALS);
    table.fitter->fit({});
    const int fittedWidth = table.view.columnWidth(1);

    for (int round = 0; round < 2; ++round) {
        QCOMPARE(table.fitter->needs().at(1), table.needed(LONG_TEXT));
        table.edit(600, 1, QStringLiteral("Short"));
        QCOMPARE(table.fitter->needs().at(1), table.needed(CAPITALS));
        QVERIFY(table.view.columnWidth(1) < fittedWidth);
        QVERIFY(table.view.columnWidth(1) >= table.needed(CAPITALS));
        QCOMPARE(table.total(), table.view.viewport()->width());
        // The next widest goes too: the column fits "Row <n>".
        table.edit(900, 1, QStringLiteral("Short"));
        QCOMPARE(table.fitter->needs().at(1), table.needed(QStringLiteral("Row 999")));
        QCOMPARE(table.view.columnWidth(0), table.view.columnWidth(1));
        table.edit(900, 1, CAPITALS);
        table.edit(600, 1, LONG_TEXT);
        QVERIFY(table.view.columnWidth(1) >= table.needed(LONG_TEXT));
    }
}

void tst_ColumnWidthFitter::cellsWiderThanTheTableAreCut_data()
{
    QTest::addColumn<int>("tableWidth");
    QTest::addColumn<bool>("scrolls");

    QTest::newRow("wide table, nothing cut") << 2400 << false;
    QTest::newRow("narrow table, the long text cut") << 500 << false;
    QTest::newRow("narrower than the long column would have been") << 200 << false;
    QTest::newRow("too narrow for the titles") << 100 << true;
}

// A text far wider than the table: its column takes the room the others
// leave, so that every column stays in view while their titles fit; where
// they do not, the table scrolls, no column wider than the table. Resizes
// measure nothing again.
void tst_ColumnWidthFitter::cellsWiderThanTheTableAreCut()
{
    QFETCH(int, tableWidth);
    QFETCH(bool, scrolls);

    const QString longest = QString(LONG_TEXT + u' ').repeated(6);
    Table table(50);
    table.model.item(30, 2)->setText(longest);
    table.view.resize(tableWidth, 300);
    // Twice: fitted, then after the window changed width and back.
    for (int round = 0; round < 2; ++round) {
        if (round == 0) {
            table.fitter->fit({});
        } else {
            table.measured = 0;
            table.view.resize(tableWidth + 300, 300);
            table.fitter->shareOut();
            table.view.resize(tableWidth, 300);
            table.fitter->shareOut();
            QCOMPARE(table.measured, 0);
        }
        const int width = table.view.viewport()->width();
        const int titles = table.view.horizontalHeader()->sectionSizeHint(0) * 3;
        const int shorter = table.needed(QStringLiteral("Row 49"));
        QCOMPARE(table.view.columnWidth(2) < table.needed(longest), width < table.needed(longest));
        const bool fits = table.needed(longest) + 2 * shorter <= width;
        for (int column : {0, 1}) {
            if (fits)
                QVERIFY(table.view.columnWidth(column) >= shorter);
            else if (width >= 3 * shorter)
                QCOMPARE(table.view.columnWidth(column), shorter);
            else
                QVERIFY(table.view.columnWidth(column) <= table.view.columnWidth(2) + 1);
        }
        QCOMPARE(titles > width, scrolls);
        QCOMPARE(table.total() == width, titles <= width);
        QCOMPARE(table.total() > width, titles > width);
        QVERIFY(table.view.columnWidth(2) <= width);
    }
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
