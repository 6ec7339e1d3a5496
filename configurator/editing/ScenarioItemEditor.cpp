/*
 * Shows one scheduled-scenario item as a property table over its own ScenarioItemModel, with
 * ScenarioItemEditDelegate editing the value cells. Model changes resize the table, and a change
 * on the presence row also raises presenceChanged. Inserted and removed rows reset the pane's
 * minimum height. The current cell's help text goes out through helpMessageChanged.
 */
#include "editing/ScenarioItemEditor.h"

#include "editing/ScenarioItemEditDelegate.h"
#include "tablemodels/ScenarioItemModel.h"

#include <QTableView>

namespace Corvane::Configurator::Editors {

using TableModels::ScenarioItemModel;

ScenarioItemEditor::ScenarioItemEditor(const Devices::ScheduledScenarioItem& item, const QString& title, QWidget* parent)
    : BasePropertyEditorControl(title, parent)
    , m_model(new ScenarioItemModel(item, this))
{
    table()->setModel(m_model);
    // The delegate is parented to the table and lives as long as it does.
    table()->setItemDelegate(new EditDelegates::ScenarioItemEditDelegate(table()));
    updateTableHeight();
    connect(m_model, &ScenarioItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft) { dataChanged(topLeft); });
    // Rows come and go with the presence; the pane grows and shrinks with them.
    connect(m_model, &ScenarioItemModel::rowsInserted, this, &ScenarioItemEditor::fitToRows);
    connect(m_model, &ScenarioItemModel::rowsRemoved, this, &ScenarioItemEditor::fitToRows);
    connect(table()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ScenarioItemEditor::currentIndexChanged);
}

bool ScenarioItemEditor::presence() const
{
    return m_model->index(ScenarioItemModel::ROW_PRESENCE_INDEX, ScenarioItemModel::COLUMN_VALUE_INDEX)
        .data(Qt::EditRole)
        .toBool();
}

void ScenarioItemEditor::setPresence(bool presence)
{
    // An unchanged presence returns at once, so two panes that set each other stop after one
    // round.
    if (presence == this->presence())
        return;
    // The rows that go move this pane's current cell onto Presence; an
    // editor opened there by that move would show the old presence and
    // write it back when committed.
    const QAbstractItemView::EditTriggers triggers = table()->editTriggers();
    table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model->setData(m_model->index(ScenarioItemModel::ROW_PRESENCE_INDEX, ScenarioItemModel::COLUMN_VALUE_INDEX),
                     presence, Qt::EditRole);
    table()->setEditTriggers(triggers);
    // A hidden table is shown through the same handler as the pane's show button.
    if (table()->isHidden())
        onShowButtonClicked();
    updateTableHeight();
}

void ScenarioItemEditor::fitToRows()
{
    updateTableHeight();
    // Sets the minimum height to the new size hint, so the pane is neither squeezed below its rows
    // nor kept at the height of rows that went away.
    setMinimumHeight(sizeHint().height());
}

Devices::ScheduledScenarioItem ScenarioItemEditor::createItem() const
{
    return m_model->createItem();
}

void ScenarioItemEditor::dataChanged(const QModelIndex& index)
{
    updateTableHeight();
    if (index.row() == ScenarioItemModel::ROW_PRESENCE_INDEX)
        emit presenceChanged();
}

void ScenarioItemEditor::currentIndexChanged(const QModelIndex& current, const QModelIndex&)
{
    emit helpMessageChanged(m_model->getHelpMessage(current).toHtml());
}

} // namespace Corvane::Configurator::Editors
