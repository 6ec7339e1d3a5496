/*
 * Exercises DeviceTableView against a BaseTableModel built from the fixture project, and against a
 * plain QStandardItemModel where the device queries have nothing to read. Covers how selected
 * cells become device ids, removing a device from the view, that editing one cell measures only
 * that cell when column widths are kept fitted, and that text too wide for its column is cut by
 * the character. The last two show the view on screen, call fitColumns once it is exposed, and
 * derive their limits from the view's own font metrics rather than from fixed pixel sizes.
 */
#include "ProjectFixture.h"
#include "devices/BaseDeviceProperties.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/BaseTableModel.h"

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <cmath>
#include <numeric>

using namespace Corvane::Configurator;
using Corvane::Devices::Configuration;

using Cells = QList<QPair<int, int>>;

namespace {

// Counts the cells whose size it is asked for.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Increments measured on each call, then returns the base delegate's size; measured is mutable
    // because sizeHint is const.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Reset by the test before each edit, so that it counts only the measuring caused by that
    // edit.
    mutable int measured = 0;
};

} // namespace

class tst_DeviceTableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutTableModel();
    void emptyTable();
    void selection_data();
    void selection();
    void removeDevice();
    void editedCellAloneIsMeasured_data();
    void editedCellAloneIsMeasured();
    void cutTextFillsItsCell_data();
    void cutTextFillsItsCell();
};

void tst_DeviceTableView::withoutTableModel()
{
    // With a model that is not a BaseTableModel, the view reports no devices and no selection, and
    // removeDevice leaves the model's rows as they were.
    DeviceTableView view;
    QStandardItemModel other(2, 2);
    view.setModel(&other);
    view.selectRow(0);
    QCOMPARE(view.devicesCount(), 0);
    QCOMPARE(view.selectedDeviceId(), -1);
    QVERIFY(!view.hasSelectedDevice());
    QVERIFY(view.devices().isEmpty());
    view.removeDevice(1);
    QCOMPARE(other.rowCount(), 2);
}

void tst_DeviceTableView::emptyTable()
{
    DeviceTableView view;
    // An empty model leaves nothing selectable, so the selected id is -1.
    TableModels::BaseTableModel model({});
    view.setModel(&model);
    QCOMPARE(view.selectedDeviceId(), -1);
    QCOMPARE(view.devicesCount(), 0);
}

void tst_DeviceTableView::selection_data()
{
    // Each cell is a (row, column) pair.
    QTest::addColumn<Cells>("cells"); // selected in this order
    QTest::addColumn<QList<int>>("rows");             // rows of the ids expected

    // Two cells of one row give a single id: ids are collected per row, not per cell.
    QTest::newRow("two cells of one row") << Cells{{1, 0}, {1, 3}} << QList<int>{1};
    // Ids follow the order of selection, row 2 before row 0, not the order of the rows.
    QTest::newRow("selection order") << Cells{{2, 0}, {0, 1}} << QList<int>{2, 0};
    QTest::newRow("none") << Cells{} << QList<int>{};
}

void tst_DeviceTableView::selection()
{
    QFETCH(Cells, cells);
    QFETCH(QList<int>, rows);

    // The project is expected to fill at least three rows, since rows 0 to 2 are selected.
    auto project = ConfiguratorTest::makeProject(1, 3);
    TableModels::BaseTableModel model(project->devices());
    DeviceTableView view;
    view.setModel(&model);
    // Item selection lets single cells be selected instead of whole rows.
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    for (const auto& [row, column] : cells)
        view.selectionModel()->select(model.index(row, column), QItemSelectionModel::Select);
    if (!cells.isEmpty())
        view.selectionModel()->setCurrentIndex(model.index(cells.last().first, 0), QItemSelectionModel::NoUpdate);

    QList<int> ids;
    view.selectedDevices(ids);
    QList<int> expected;
    for (int row : rows)
        expected.append(model.device(row)->id());
    QCOMPARE(ids, expected);
    QCOMPARE(view.hasSelectedDevice(), !rows.isEmpty());
    // With nothing selected the id is -1; otherwise it is the device of the last selected cell's
    // row.
    QCOMPARE(view.selectedDeviceId(), rows.isEmpty() ? -1 : model.device(cells.last().first)->id());
}

void tst_DeviceTableView::removeDevice()
{
    auto project = ConfiguratorTest::makeProject(1, 3);
    TableModels::BaseTableModel model(project->devices());
    DeviceTableView view;
    view.setModel(&model);
    const int id = model.device(1)->id();
    // Removing row 1's device takes the count from 3 to 2, while the project itself still holds
    // the device.
    view.removeDevice(id);
    QCOMPARE(view.devicesCount(), 2);
    QVERIFY(project->getDeviceById(id));
}

void tst_DeviceTableView::editedCellAloneIsMeasured_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("widens");

    // Row 800 lies below what a 400-pixel-high view shows and row 1 lies on screen; widens says
    // whether the text is wider than column 2 once the columns are fitted.
    QTest::newRow("longer, below the screen") << 800 << QStringLiteral("A description far longer than the others") << true;
    QTest::newRow("longer, on the screen") << 1 << QStringLiteral("A description far longer than the others") << true;
    QTest::newRow("shorter") << 800 << QStringLiteral("x") << false;
}

// A page of 1000 rows: an edited cell is measured alone, and widens its
// column only when it needs more room.
void tst_DeviceTableView::editedCellAloneIsMeasured()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, widens);

    // 1000 rows of 4 columns; cell / 4 gives the row and cell % 4 the column, so cell 3999 lands
    // at row 999, column 3.
    QStandardItemModel model(1000, 4);
    for (int cell = 0; cell < 4000; ++cell)
        model.setItem(cell / 4, cell % 4, new QStandardItem(QStringLiteral("Device %1").arg(cell / 4)));
    DeviceTableView view;
    CountingDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(700, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The fitted widths are recorded to compare against after each edit.
    view.fitColumns();
    const QList<int> before{view.columnWidth(0), view.columnWidth(1), view.columnWidth(2), view.columnWidth(3)};
    // Guards the data rows: widens must match whether the text is wider than column 2, so each row
    // tests the case it names.
    QCOMPARE(view.columnWidth(2) < view.fontMetrics().horizontalAdvance(text), widens);

    // Twice over, a dot longer the second time.
    for (const QString& typed : {text, text + u'.'}) {
        delegate.measured = 0;
        QVERIFY(model.setData(model.index(row, 2), typed));
        // A single sizeHint call means the edited cell was measured alone, not all 1000 rows of
        // its column.
        QCOMPARE(delegate.measured, 1);
        const QModelIndex cell = model.index(row, 2);
        if (widens) {
            QVERIFY(view.columnWidth(2) >= view.sizeHintForIndex(cell).width());
            int total = 0;
            for (int column = 0; column < 4; ++column)
                total += view.columnWidth(column);
            // After widening, the four columns still add up to the viewport's width, so the other
            // columns gave up the room.
            QCOMPARE(total, view.viewport()->width());
        } else {
            const QList<int> after{view.columnWidth(0), view.columnWidth(1), view.columnWidth(2), view.columnWidth(3)};
            // A shorter text leaves all four widths as they were, on the first pass and on the
            // one-dot-longer second pass.
            QCOMPARE(after, before);
        }
    }
}

void tst_DeviceTableView::cutTextFillsItsCell_data()
{
    QTest::addColumn<QString>("description");

    // Descriptions with non-ASCII letters; the last one holds a single long compound word.
    QTest::newRow("German") << QStringLiteral("Verbraucher mit Energiezählerabrechnung");
    QTest::newRow("French") << QStringLiteral("Données énergétiques de la maison");
    QTest::newRow("German, a long word") << QStringLiteral("Zähler Energieverbrauchsanzeige");
}

// A description too long for its column, shown on one line: it is cut
// by the character and fills its cell up to the ellipsis, not cut at the
// last word that fits, which leaves the end of the cell blank.
void tst_DeviceTableView::cutTextFillsItsCell()
{
    QFETCH(QString, description);

    auto project = ConfiguratorTest::makeProject(1, 1);
    project->devices().constFirst()->setDescription(description);
    TableModels::BaseTableModel model(project->devices());
    DeviceTableView view;
    view.setModel(&model);
    view.resize(360, 120);
    // The pages' rows, a line high.
    view.verticalHeader()->setDefaultSectionSize(22);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.fitColumns();
    const QRect cell = view.visualRect(model.index(0, 0));
    const int textWidth = view.fontMetrics().horizontalAdvance(description);
    // Guards the premise that the text is wider than its cell; on failure the message is the
    // cell's width.
    QVERIFY2(textWidth > cell.width(), qPrintable(QString::number(cell.width())));

    const QImage drawn = view.viewport()->grab().toImage();
    const QColor ground = view.palette().color(QPalette::Base);
    // The last column of the cell's text, the grid line apart.
    int last = -1;
    // Stops two pixels short of the cell's right edge to skip the grid line.
    for (int x = cell.left(); x < cell.right() - 1; ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            // The grabbed image is in device pixels while the cell's rectangle is logical, so both
            // coordinates are scaled by the image's pixel ratio.
            const QColor pixel = drawn.pixelColor(x * drawn.devicePixelRatio(), y * drawn.devicePixelRatio());
            // A pixel counts as text when its lightness differs from the base colour by more than
            // 96; last ends as the rightmost such column.
            if (std::abs(pixel.lightness() - ground.lightness()) > 96)
                last = x;
        }
    }
    QVERIFY(last >= 0);
    // At most a letter's width and the margins are left blank.
    const int blank = cell.right() - last;
    // The blank allowed at the cell's end is one 'W' wide plus 8 pixels of margins.
    QVERIFY2(blank <= view.fontMetrics().horizontalAdvance(u'W') + 8, qPrintable(QString::number(blank)));
}

QTEST_MAIN(tst_DeviceTableView)
#include "tst_devicetableview.moc"
