/*
 * Shows a table model as a grid of reusable cell items. setModel wires the model's change signals,
 * and setDimensions hides items outside the new grid, grows the pool, then initialises each cell
 * and header from the model by role. obtainCellData and obtainHeaderData copy only the requested
 * roles onto an item. Bounds come from the model's RectRole and SizeRole or, when dimensions are
 * overridden, from per-index sizes summed from the table's origin, and are mirrored in a
 * right-to-left layout. Edited cell text returns through onCellTextChanged, which parses it with
 * the cell's validator and writes a number to the model.
 */
#include "energy/GraphicsTable.h"

#include "energy/AbstractTableModel.h"
#include "energy/DecimalValueValidator.h"
#include "energy/GraphicsTableCell.h"

#include <QGradientStops>
#include <QGuiApplication>
#include <QLocale>
#include <QStyle>

#include <cmath>

namespace Corvane::Gadgets {

using namespace GadgetsCommon;

const int GraphicsTable::BORDER_WIDTH_DEFAULT = 1;
const double GraphicsTable::CELL_HEIGHT_DEFAULT = 20.0;
const double GraphicsTable::CELL_WIDTH_DEFAULT = 50.0;
const double GraphicsTable::VALUE_MIN = 0.0;
const double GraphicsTable::VALUE_MAX = 100000.0;
// The precision a tariff is kept and configured with.
const int GraphicsTable::DECIMALS_COUNT = 6;

namespace {

// Roles fetched whenever an item is (re)initialised; SizeRole is not among them, so initial bounds
// come only from RectRole.
const TableModelRoles InitRoles = TableModelRoles(BackGradientStopsRole | ForeGradientStopsRole | BorderColorRole
                                                  | TextRole | TextAlignmentRole | RectRole);
// Added to InitRoles only for items whose flags say they are editable.
const TableModelRoles EditRoles =
    TableModelRoles(EditBackGradientStopsRole | EditForeGradientStopsRole | EditForeColorRole);

bool isEditable(Qt::ItemFlags flags)
{
    return flags.testFlag(Qt::ItemIsEditable);
}

// A text set at a column's start keeps to it when the columns run from the
// right.
Qt::Alignment visualAlignment(const QVariant& alignment)
{
    return QStyle::visualAlignment(QGuiApplication::layoutDirection(), Qt::Alignment(alignment.toInt()));
}

} // namespace

// The table starts with no cells; they appear once a model with valid dimensions is set or the
// model signals its rows and columns.
GraphicsTable::GraphicsTable(SvgControlObject* parent)
    : SvgControlObject(nullptr, parent)
{
    setAcceptHoverEvents(true);
}

void GraphicsTable::setModel(Models::AbstractTableModel* model)
{
    // Drops every connection from the previous model to this table so it no longer drives the
    // grid. A null model returns early and leaves the existing cells as they are.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!m_model)
        return;
    connect(m_model, &Models::AbstractTableModel::dataChanged, this, &GraphicsTable::onDataChanged);
    connect(m_model, &Models::AbstractTableModel::headerDataChanged, this, &GraphicsTable::onHeaderDataChanged);
    connect(m_model, &Models::AbstractTableModel::rowsInserted, this, &GraphicsTable::onRowsAdded);
    connect(m_model, &Models::AbstractTableModel::rowsRemoved, this, &GraphicsTable::onRowsRemoved);
    connect(m_model, &Models::AbstractTableModel::columnsInserted, this, &GraphicsTable::onColumnsAdded);
    connect(m_model, &Models::AbstractTableModel::columnsRemoved, this, &GraphicsTable::onColumnsRemoved);
    // Without valid dimensions the grid waits for the model's insert signals to build it.
    if (m_model->hasValidDimensions())
        setDimensions(m_model->rowCount(), m_model->columnCount());
}

void GraphicsTable::setBorderWidth(int width)
{
    // Negative widths and the current width are ignored.
    if (width < 0 || width == int(m_borderWidth))
        return;
    m_borderWidth = width;
    // Existing cells keep their old border until they are next initialised; the flag makes
    // onRowsAdded fall back to a full setDimensions, which initialises every cell.
    m_cellsNeedInit = true;
    update();
}

// The item is parented to the table and registered as a child, but callers must put it into
// m_cells or m_headers themselves.
GraphicsTableCell* GraphicsTable::newItem()
{
    auto* item = new GraphicsTableCell(this);
    addToChildrensList(item);
    return item;
}

GraphicsTableCell* GraphicsTable::createCell(int row, int column)
{
    GraphicsTableCell* item = newItem();
    initCell(row, column, item);
    return item;
}

GraphicsTableCell* GraphicsTable::createHeader(Qt::Orientation orientation, int section)
{
    GraphicsTableCell* item = newItem();
    initHeader(orientation, section, item);
    return item;
}

// Items are hidden, never deleted, so the pool only grows. Example: a 4×5 pool cut to 2×3 hides
// all of rows 2 and 3 and columns 3 and 4 of rows 0 and 1.
void GraphicsTable::hideLeavingItems(int rows, int columns)
{
    for (int r = 0; r < int(m_cells.size()); ++r) {
        for (int c = 0; c < int(m_cells[r].size()); ++c) {
            if (r >= rows || c >= columns)
                m_cells[r][c]->hide();
        }
    }
    const QList<GraphicsTableCell*> vertical = m_headers.value(Qt::Vertical);
    for (int r = rows; r < int(vertical.size()); ++r)
        vertical[r]->hide();
    const QList<GraphicsTableCell*> horizontal = m_headers.value(Qt::Horizontal);
    for (int c = columns; c < int(horizontal.size()); ++c)
        horizontal[c]->hide();
}

void GraphicsTable::bringInEnteringItems(int rows, int columns, bool verticalHeader, bool horizontalHeader,
                                         int firstShownRow)
{
    // The pool size is taken before appending, so the first loop only widens rows that already
    // exist and the later loop adds whole new rows. Rows are never narrowed, so a row may hold
    // more cells than the current column count.
    const int poolRows = int(m_cells.size());
    for (int r = 0; r < qMin(poolRows, rows); ++r) {
        while (m_cells[r].size() < columns)
            m_cells[r].append(newItem());
    }
    if (horizontalHeader) {
        QList<GraphicsTableCell*>& headers = m_headers[Qt::Horizontal];
        while (headers.size() < columns)
            headers.append(newItem());
    }
    for (int r = poolRows; r < rows; ++r) {
        QList<GraphicsTableCell*> row;
        for (int c = 0; c < columns; ++c)
            row.append(newItem());
        m_cells.append(row);
        // A vertical header is added alongside each new row; the loop below also fills any gap
        // left when the header list was shorter than the existing rows.
        if (verticalHeader && m_headers[Qt::Vertical].size() <= r)
            m_headers[Qt::Vertical].append(newItem());
    }
    if (verticalHeader) {
        QList<GraphicsTableCell*>& headers = m_headers[Qt::Vertical];
        while (headers.size() < rows)
            headers.append(newItem());
    }
    // Only rows from firstShownRow on are shown, which lets onRowsAdded leave earlier rows
    // untouched. Headers are not shown here; showHeaders does that.
    for (int r = firstShownRow; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            m_cells[r][c]->show();
    }
}

// The copied list holds the same item pointers, so showing or hiding affects the pooled headers.
// The count is capped at the number of headers in the pool. Only visible headers are
// re-initialised from the model.
void GraphicsTable::showHeaders(Qt::Orientation orientation, int count, bool visible)
{
    const QList<GraphicsTableCell*> headers = m_headers.value(orientation);
    for (int section = 0; section < qMin(count, int(headers.size())); ++section) {
        headers[section]->setVisible(visible);
        if (visible)
            initHeader(orientation, section, headers[section]);
    }
}

// Negative counts clamp to 0. Hiding comes before growing so that reused items are hidden first,
// and every cell of the new grid is re-initialised, which covers any pending border change.
void GraphicsTable::setDimensions(int rowsCount, int columnsCount)
{
    if (!m_model)
        return;
    const int rows = qMax(0, rowsCount);
    const int columns = qMax(0, columnsCount);
    const bool verticalHeader = m_model->hasHeader(Qt::Vertical);
    const bool horizontalHeader = m_model->hasHeader(Qt::Horizontal);
    hideLeavingItems(rows, columns);
    bringInEnteringItems(rows, columns, verticalHeader, horizontalHeader);
    m_rowsCount = rows;
    m_columnsCount = columns;
    m_cellsNeedInit = false;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            initCell(r, c, m_cells[r][c]);
    }
    // Example: 0 rows by 3 columns keeps the three horizontal headers hidden even though
    // hideLeavingItems left them alone.
    const bool headersVisible = rows > 0 && columns > 0;
    if (verticalHeader)
        showHeaders(Qt::Vertical, rows, headersVisible);
    if (horizontalHeader)
        showHeaders(Qt::Horizontal, columns, headersVisible);
    // Bounds are set after the cells are initialised, because tableBounds reads the last cell's
    // rectangle.
    setBounds(tableBounds());
    emit dimensionsChanged();
}

// Refetches only RectRole, so cells move and resize without their colours or text being reread. An
// empty grid or a missing model does nothing.
void GraphicsTable::recalculateCellsBounds()
{
    if (!m_model || m_rowsCount < 1 || m_columnsCount < 1)
        return;
    for (int r = 0; r < m_rowsCount; ++r) {
        for (int c = 0; c < m_columnsCount; ++c)
            obtainCellData(r, c, RectRole, m_cells[r][c]);
    }
    setBounds(tableBounds());
    emit dimensionsChanged();
}

void GraphicsTable::initCell(int row, int column, GraphicsTableCell* cell)
{
    // Pooled cells are initialised many times; the unique connection keeps each edit from being
    // written back once per initialisation.
    connect(cell, &GraphicsTableCell::textChanged, this, &GraphicsTable::onCellTextChanged, Qt::UniqueConnection);
    cell->setBorderWidth(m_borderWidth);
    TableModelRoles roles = InitRoles;
    if (isEditable(m_model->flags(row, column))) {
        cell->setIsEditable(true);
        // The validator is created once per cell and parented to it, so a reused cell keeps its
        // validator even across later initialisations.
        if (!cell->validator())
            cell->setValidator(new DecimalValueValidator(VALUE_MIN, VALUE_MAX, DECIMALS_COUNT, cell));
        roles |= EditRoles;
    } else {
        cell->setIsEditable(false);
    }
    obtainCellData(row, column, roles, cell);
}

// Headers get no textChanged connection and no validator, so header text is never written back to
// the model.
void GraphicsTable::initHeader(Qt::Orientation orientation, int section, GraphicsTableCell* header)
{
    header->setBorderWidth(m_borderWidth);
    TableModelRoles roles = InitRoles;
    if (isEditable(m_model->headerFlags(orientation, section)))
        roles |= EditRoles;
    obtainHeaderData(orientation, section, roles, header);
}

const DecimalValueValidator* GraphicsTable::numberValidator(const GraphicsTableCell* cell)
{
    return cell ? qobject_cast<const DecimalValueValidator*>(cell->validator()) : nullptr;
}

// The cell must not be null because it is dereferenced. Doubles of non-editable cells, and all
// other types, use QVariant's own string conversion.
QString GraphicsTable::cellText(const QVariant& answer, const GraphicsTableCell* cell) const
{
    // An editable number is shown as its validator reads it, so that an edit
    // that keeps the text gives the same value back.
    const DecimalValueValidator* validator = numberValidator(cell);
    if (cell->isEditable() && validator && answer.typeId() == QMetaType::Double)
        return validator->text(answer.toDouble());
    // A whole number (an address) is written in the language's digits, as
    // one word.
    QLocale locale;
    // Example: an Int 12345 becomes "12345", not "12,345".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (answer.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return locale.toString(answer.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return locale.toString(answer.toULongLong());
    default:
        return answer.toString();
    }
}

// A null cell means the cell is looked up in the pool by its indices, which is how the change
// slots call this. A role that is not requested, or that the model answers with an invalid value,
// leaves that property unchanged.
void GraphicsTable::obtainCellData(int row, int column, TableModelRoles roles, GraphicsTableCell* cell)
{
    if (!m_model)
        return;
    if (!cell) {
        if (!areCellIndicesValid(row, column))
            return;
        cell = m_cells[row][column];
        if (!cell)
            return;
    }
    auto ask = [&](TableModelRole role) { return roles.testFlag(role) ? m_model->data(row, column, role) : QVariant(); };
    if (const QVariant v = ask(BackGradientStopsRole); v.isValid())
        cell->setBackGradientStops(v.value<QGradientStops>());
    if (const QVariant v = ask(ForeGradientStopsRole); v.isValid())
        cell->setForeGradientStops(v.value<QGradientStops>());
    if (const QVariant v = ask(BorderColorRole); v.isValid())
        cell->setBorderColor(v.value<QColor>());
    if (const QVariant v = ask(TextAlignmentRole); v.isValid())
        cell->setTextAlignment(visualAlignment(v));
    // The text is always read under TextRole, even when only EditTextRole was signalled, so a
    // value written back by an edit refreshes what the cell shows.
    if (roles.testFlag(TextRole) || roles.testFlag(EditTextRole)) {
        if (const QVariant v = m_model->data(row, column, TextRole); v.isValid())
            cell->setText(cellText(v, cell));
    }
    // Edit properties depend on the flags at the time of the call, not on whether the cell was
    // made editable at initialisation.
    if (isEditable(m_model->flags(row, column))) {
        if (const QVariant v = ask(EditBackGradientStopsRole); v.isValid())
            cell->setEditBackGradientStops(v.value<QGradientStops>());
        if (const QVariant v = ask(EditForeGradientStopsRole); v.isValid())
            cell->setForeGradientStops(v.value<QGradientStops>());
        if (const QVariant v = ask(EditForeColorRole); v.isValid())
            cell->setEditForeColor(v.value<QColor>());
    }
    // The model's answer only gates the change; the size itself comes from cellSize, which honours
    // overridden dimensions. The cell keeps its position.
    if (roles.testFlag(SizeRole) && m_model->data(row, column, SizeRole).isValid())
        cell->setBounds(QRectF(cell->pos(), cellSize(row, column)));
    // Applied after SizeRole, so the rectangle wins when both roles are requested.
    if (roles.testFlag(RectRole) && m_model->data(row, column, RectRole).isValid())
        cell->setBounds(cellBounds(row, column));
}

void GraphicsTable::obtainHeaderData(Qt::Orientation orientation, int section, TableModelRoles roles,
                                     GraphicsTableCell* header)
{
    if (!m_model)
        return;
    if (!header) {
        if (!areHeaderIndicesValid(orientation, section))
            return;
        // Unlike cells, a header found here is not checked for null.
        header = m_headers.value(orientation).at(section);
    }
    auto ask = [&](TableModelRole role) {
        return roles.testFlag(role) ? m_model->headerData(orientation, section, role) : QVariant();
    };
    if (const QVariant v = ask(BackGradientStopsRole); v.isValid())
        header->setBackGradientStops(v.value<QGradientStops>());
    if (const QVariant v = ask(ForeGradientStopsRole); v.isValid())
        header->setForeGradientStops(v.value<QGradientStops>());
    if (const QVariant v = ask(BorderColorRole); v.isValid())
        header->setBorderColor(v.value<QColor>());
    if (const QVariant v = ask(TextAlignmentRole); v.isValid())
        header->setTextAlignment(visualAlignment(v));
    if (roles.testFlag(TextRole) || roles.testFlag(EditTextRole)) {
        if (const QVariant v = m_model->headerData(orientation, section, TextRole); v.isValid())
            header->setText(cellText(v, header));
    }
    if (isEditable(m_model->headerFlags(orientation, section))) {
        if (const QVariant v = ask(EditBackGradientStopsRole); v.isValid())
            header->setEditBackGradientStops(v.value<QGradientStops>());
        if (const QVariant v = ask(EditForeGradientStopsRole); v.isValid())
            header->setForeGradientStops(v.value<QGradientStops>());
        if (const QVariant v = ask(EditForeColorRole); v.isValid())
            header->setEditForeColor(v.value<QColor>());
    }
    if (roles.testFlag(SizeRole) && m_model->headerData(orientation, section, SizeRole).isValid())
        header->setBounds(QRectF(header->pos(), headerSize(orientation, section)));
    if (roles.testFlag(RectRole) && m_model->headerData(orientation, section, RectRole).isValid())
        header->setBounds(headerBounds(orientation, section));
}

// The model's rectangle is relative to the table's top-left. No answer gives a zero rectangle at
// 0,0, which visualBounds passes through and tableBounds treats as an empty table.
QRectF GraphicsTable::modelCellBounds(int row, int column) const
{
    const QVariant rect = m_model ? m_model->data(row, column, RectRole) : QVariant();
    return rect.isValid() ? rect.toRectF().translated(boundingRect().topLeft()) : QRectF(0, 0, 0, 0);
}

QSizeF GraphicsTable::modelCellSize(int row, int column) const
{
    const QVariant size = m_model ? m_model->data(row, column, SizeRole) : QVariant();
    // (-1, -1) is an invalid QSizeF and marks that the model gives no size.
    return size.isValid() ? size.toSizeF() : QSizeF(-1, -1);
}

QRectF GraphicsTable::modelHeaderBounds(Qt::Orientation orientation, int section) const
{
    const QVariant rect = m_model ? m_model->headerData(orientation, section, RectRole) : QVariant();
    return rect.isValid() ? rect.toRectF().translated(boundingRect().topLeft()) : QRectF(0, 0, 0, 0);
}

QSizeF GraphicsTable::modelHeaderSize(Qt::Orientation orientation, int section) const
{
    const QVariant size = m_model ? m_model->headerData(orientation, section, SizeRole) : QVariant();
    return size.isValid() ? size.toSizeF() : QSizeF(-1, -1);
}

double GraphicsTable::overriddenRowHeight(int row) const
{
    // A per-row override wins; any other row uses the default height.
    return m_rowsHeight.value(row, m_defaultRowHeight);
}

double GraphicsTable::overriddenColumnWidth(int column) const
{
    return m_columnsWidth.value(column, m_defaultColumnWidth);
}

// Sums rows 0 to lastRow inclusive; a lastRow of -1 gives 0, which places row 0 at the origin.
double GraphicsTable::overriddenTotalRowHeight(int lastRow) const
{
    double total = 0.0;
    for (int i = 0; i <= lastRow; ++i)
        total += overriddenRowHeight(i);
    return total;
}

double GraphicsTable::overriddenTotalColumnWidth(int lastColumn) const
{
    double total = 0.0;
    for (int i = 0; i <= lastColumn; ++i)
        total += overriddenColumnWidth(i);
    return total;
}

QSizeF GraphicsTable::overriddenCellSize(int row, int column) const
{
    return {overriddenColumnWidth(column), overriddenRowHeight(row)};
}

// Example: default height 20 with row 1 overridden to 30 puts row 2's top at origin.y + 20 + 30 =
// 50.
QRectF GraphicsTable::overriddenCellBounds(int row, int column) const
{
    const QPointF origin = boundingRect().topLeft();
    return {QPointF(origin.x() + overriddenTotalColumnWidth(column - 1), origin.y() + overriddenTotalRowHeight(row - 1)),
            overriddenCellSize(row, column)};
}

// These bounds are not yet mirrored for right-to-left layouts.
QRectF GraphicsTable::logicalCellBounds(int row, int column) const
{
    return m_overrideModelDimensions ? overriddenCellBounds(row, column) : modelCellBounds(row, column);
}

QRectF GraphicsTable::cellBounds(int row, int column) const
{
    return visualBounds(logicalCellBounds(row, column));
}

// In a right-to-left language the columns run from the right, as the
// language's own tables do: the first column is the rightmost.
QRectF GraphicsTable::visualBounds(const QRectF& logical) const
{
    // Example: a table from x 0 to 150 and a logical cell from 0 to 50 give left = 0 + 150 − 50 =
    // 100, so the cell spans 100 to 150.
    if (!QGuiApplication::isRightToLeft() || logical.isEmpty())
        return logical;
    const QRectF table = tableBounds();
    return {table.left() + table.right() - logical.right(), logical.top(), logical.width(), logical.height()};
}

QSizeF GraphicsTable::cellSize(int row, int column) const
{
    return m_overrideModelDimensions ? overriddenCellSize(row, column) : modelCellSize(row, column);
}

// Headers always take their geometry from the model, even when cell dimensions are overridden.
QRectF GraphicsTable::headerBounds(Qt::Orientation orientation, int section) const
{
    return visualBounds(modelHeaderBounds(orientation, section));
}

QSizeF GraphicsTable::headerSize(Qt::Orientation orientation, int section) const
{
    return modelHeaderSize(orientation, section);
}

// The table runs from its origin to the bottom-right of the model's last cell. Logical bounds are
// used, so visualBounds can call this without recursing, and mirroring would not change the extent
// anyway.
QRectF GraphicsTable::tableBounds() const
{
    const QPointF origin = boundingRect().topLeft();
    if (!m_model)
        return {origin, QSizeF(0, 0)};
    const QRectF last = logicalCellBounds(m_model->rowCount() - 1, m_model->columnCount() - 1);
    if (last.width() == 0.0 && last.height() == 0.0)
        return {origin, QSizeF(0, 0)};
    return QRectF(origin, last.bottomRight());
}

// Checks the pool, not the current grid, so a hidden cell outside the current row or column count
// still counts as valid and can be updated.
bool GraphicsTable::areCellIndicesValid(int row, int column) const
{
    return row >= 0 && column >= 0 && row < int(m_cells.size()) && column < int(m_cells[row].size());
}

bool GraphicsTable::areHeaderIndicesValid(Qt::Orientation orientation, int section) const
{
    return m_headers.contains(orientation) && section >= 0 && section < int(m_headers[orientation].size());
}

// A linear search over the rows of the current grid only; the indices stay at -1 when the cell is
// not found there.
void GraphicsTable::cellIndices(const GraphicsTableCell* cell, int& row, int& column) const
{
    row = -1;
    column = -1;
    for (int r = 0; r < qMin(m_rowsCount, int(m_cells.size())); ++r) {
        const int c = int(m_cells[r].indexOf(cell));
        if (c >= 0) {
            row = r;
            column = c;
            return;
        }
    }
}

GraphicsTableCell* GraphicsTable::cell(int row, int column) const
{
    return areCellIndicesValid(row, column) ? m_cells[row][column] : nullptr;
}

GraphicsTableCell* GraphicsTable::header(Qt::Orientation orientation, int section) const
{
    return areHeaderIndicesValid(orientation, section) ? m_headers[orientation][section] : nullptr;
}

// The role argument is read as a set of role flags, so one signal can refresh several properties.
void GraphicsTable::onDataChanged(int row, int column, int role)
{
    if (m_model && areCellIndicesValid(row, column))
        obtainCellData(row, column, TableModelRoles::fromInt(role), nullptr);
}

void GraphicsTable::onHeaderDataChanged(Qt::Orientation orientation, int section, int role)
{
    if (m_model && areHeaderIndicesValid(orientation, section))
        obtainHeaderData(orientation, section, TableModelRoles::fromInt(role), nullptr);
}

// The full rebuild path: hide, grow, then reinitialise every cell.
void GraphicsTable::modelDimensionsChanged()
{
    if (m_model)
        setDimensions(m_model->rowCount(), m_model->columnCount());
}

void GraphicsTable::onRowsAdded(int top, int bottom)
{
    // Rows appended below an unchanged grid leave the cells above as they
    // were: only the new rows need their data (a model fills row by row).
    const bool appended = m_model && !m_cellsNeedInit && top == m_rowsCount && bottom >= top && m_rowsCount > 0
        && m_model->rowCount() == bottom + 1 && m_model->columnCount() == m_columnsCount
        && !m_model->hasHeader(Qt::Vertical);
    if (!appended) {
        modelDimensionsChanged();
        return;
    }
    // Vertical headers are excluded by the condition above, so none are added; firstShownRow = top
    // shows only the new rows. Example: a 3×4 grid and rowsInserted(3, 4) with rowCount 5 creates,
    // shows and initialises rows 3 and 4 only.
    bringInEnteringItems(bottom + 1, m_columnsCount, false, m_model->hasHeader(Qt::Horizontal), top);
    m_rowsCount = bottom + 1;
    for (int r = top; r <= bottom; ++r) {
        for (int c = 0; c < m_columnsCount; ++c)
            initCell(r, c, m_cells[r][c]);
    }
    setBounds(tableBounds());
    emit dimensionsChanged();
}

// Removals and column changes always take the full rebuild.
void GraphicsTable::onRowsRemoved(int, int)
{
    modelDimensionsChanged();
}

void GraphicsTable::onColumnsAdded(int, int)
{
    modelDimensionsChanged();
}

void GraphicsTable::onColumnsRemoved(int, int)
{
    modelDimensionsChanged();
}

void GraphicsTable::onCellTextChanged(QString changedText)
{
    // The sender is a cell connected in initCell; any other sender is ignored.
    auto* edited = qobject_cast<GraphicsTableCell*>(sender());
    if (!m_model || !edited)
        return;
    int row = -1;
    int column = -1;
    cellIndices(edited, row, column);
    if (row < 0 || column < 0)
        return;
    // A text that is no number in the cell's locale writes nothing, so a
    // mistyped value never becomes 0; nor does a text left as it was shown,
    // so that opening an editor and leaving it changes nothing.
    const DecimalValueValidator* validator = numberValidator(edited);
    if (!validator || changedText == cellText(m_model->data(row, column, TextRole), edited))
        return;
    bool ok = false;
    // The text is parsed with the same validator that formatted it, so digits and the decimal
    // separator follow the cell's locale.
    const double value = validator->value(changedText, &ok);
    if (!ok || !std::isfinite(value))
        return;
    // The value is written as a double under EditTextRole, which obtainCellData treats like
    // TextRole when the model signals it back.
    m_model->setData(row, column, QVariant(value), EditTextRole);
}

} // namespace Corvane::Gadgets
