/*
 * Builds the address dialog around a header-less tree view whose item delegate edits each field,
 * and links it to an address tree model given later through setModel. The model's first top-level
 * row is a header spanning all columns, and its children are the fields. Moving the current cell
 * refreshes the help pane from the model, and Tab or Shift+Tab are caught to step between the
 * header's children. The result is read back from the model through createAddress and
 * additionalParameter, with fallback values when no model is set.
 */
#include "editing/AddressEditor.h"

#include "editing/AddressEditDelegate.h"
#include "tablemodels/BaseAddressTreeModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>
#include <QVBoxLayout>

namespace Corvane::Configurator::Editors {

using TableModels::BaseAddressTreeModel;

AddressEditor::AddressEditor(QWidget* parent)
    : BaseEditorDialog(false, parent)
    , m_treeView(new QTreeView(this))
{
    // The minimum is set here too because the base constructor took its minimum from its own size
    // hint before this one was given.
    setSizeHint(QSize(300, 400));
    setMinimumSize(300, 400);
    m_treeView->header()->hide();
    // Single cells, not rows, become current, so a field's Text cell can be the one being edited.
    m_treeView->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The delegate is parented to the view, so it is destroyed with it.
    m_treeView->setItemDelegate(new EditDelegates::AddressEditDelegate(m_treeView));
    m_treeView->setIndentation(0);
    m_treeView->setEditTriggers(CELL_EDIT_TRIGGERS);
    m_treeView->setStyleSheet(QStringLiteral(
        "QTreeView::item:selected {  color: black; } QTreeView::item { min-height: 20; background: white; "
        "border-width: 0  0  1  1; border-style: solid; border-color: rgb(230,228,231); left: 6; } "
        "QTreeView::item:has-children { margin: 0 0 0 0; font: bold; background: qlineargradient(x1: 0.5, y1: 0, "
        "x2: 0.5, y2: 1, stop: 0 white, stop: 1 rgb( 235, 225, 198 )); } QTreeView::item:first { margin: 0 0 0 0; "
        "background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, stop: 0 rgb( 251,249,252 ), stop: 1 rgb( "
        "225, 220, 224 )); }"));
    contentLayout()->addWidget(m_treeView);
    // The filter sees Tab before the tree view uses it to move focus out of the tree.
    m_treeView->installEventFilter(this);
}

void AddressEditor::setModel(BaseAddressTreeModel* model)
{
    // m_model is a QPointer: if the model is destroyed it reads as null, and every method below
    // falls back to its no-model result.
    m_model = model;
    m_treeView->setModel(model);
    if (!model)
        return;
    // Row 0 under the root is the header; spanning it keeps its caption from being cut at the
    // first column.
    m_treeView->setFirstColumnSpanned(0, QModelIndex(), true);
    // The header is expanded so that its field rows are visible at once.
    m_treeView->expand(model->index(0, 0));
    m_treeView->resizeColumnToContents(BaseAddressTreeModel::CaptionColumn);
    // A row shown later (the interface address on the local bus) may have
    // the longest caption.
    connect(model, &QAbstractItemModel::rowsInserted, m_treeView,
            [this] { m_treeView->resizeColumnToContents(BaseAddressTreeModel::CaptionColumn); });
    // Value, field type and icon stay in the model for the delegate but are not shown.
    for (int column : {BaseAddressTreeModel::ValueColumn, BaseAddressTreeModel::FieldTypeColumn,
                       BaseAddressTreeModel::IconColumn})
        m_treeView->setColumnHidden(column, true);
    // This is connected after setModel because the view creates a new selection model for each
    // model it is given.
    connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &AddressEditor::treeSelectionChanged);
}

void AddressEditor::focusFirstField()
{
    m_treeView->setFocus(Qt::TabFocusReason);
    if (m_model && !m_treeView->currentIndex().isValid())
        m_treeView->setCurrentIndex(m_model->index(0, BaseAddressTreeModel::TextColumn, m_model->index(0, 0)));
}

bool AddressEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_treeView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that only the real modifiers decide.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Ctrl+Tab and other modified Tabs fall through unchanged.
        if (key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier && moveToField(1))
            return true;
        // Backtab normally arrives with Shift held, so Shift alone is accepted.
        if (key->key() == Qt::Key_Backtab && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier && moveToField(-1))
            return true;
    }
    // When moveToField returns false (past the first or last field), the key goes on and focus
    // leaves the tree.
    return BaseEditorDialog::eventFilter(watched, event);
}

// Makes the field step rows away current (which opens its editor); false
// when there is none.
bool AddressEditor::moveToField(int step)
{
    if (!m_model)
        return false;
    const QModelIndex header = m_model->index(0, 0);
    const QModelIndex current = m_treeView->currentIndex();
    // Only a child of the header counts as a field; the header row itself or an empty current
    // index stops here.
    if (current.parent() != header)
        return false;
    const int row = current.row() + step;
    // Example: five fields, current row 4, step 1 gives row 5, which is not below 5, so the result
    // is false.
    if (row < 0 || row >= m_model->rowCount(header))
        return false;
    // The Text column is chosen whatever column was current.
    m_treeView->setCurrentIndex(m_model->index(row, BaseAddressTreeModel::TextColumn, header));
    return true;
}

void AddressEditor::treeSelectionChanged(const QModelIndex& current, const QModelIndex&)
{
    if (m_model)
        displayHelpMessage(m_model->getHelpMessage(current).toHtml());
}

Devices::DeviceAddress AddressEditor::createAddress() const
{
    return m_model ? m_model->createAddress() : Devices::DeviceAddress();
}

int AddressEditor::additionalParameter() const
{
    return m_model ? m_model->additionalParameter() : -1;
}

} // namespace Corvane::Configurator::Editors
