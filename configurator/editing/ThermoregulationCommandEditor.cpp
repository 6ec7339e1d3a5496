/*
 * Wraps one favourite command in a collapsible pane, showing its model in the base control's table
 * through the command edit delegate. The getters read the model, so the dialog sees the edited
 * description and address together with the id the command started with. Clicks, keyboard movement
 * in the table and the show button all emit selected, and clicks and movement also send the cell's
 * help.
 */
#include "editing/ThermoregulationCommandEditor.h"

#include "editing/ThermoregCommandEditDelegate.h"
#include "tablemodels/ThermoregulationCommandModel.h"

#include <QTableView>

namespace Corvane::Configurator::Editors {

using TableModels::ThermoregulationCommandModel;

ThermoregulationCommandEditor::ThermoregulationCommandEditor(const Devices::DeviceAddress& address,
                                                             const QString& description, int id, int addressType,
                                                             const QString& title, QWidget* parent)
    : BasePropertyEditorControl(title, parent)
    , m_model(new ThermoregulationCommandModel(address, description, id, addressType, this))
{
    table()->setModel(m_model);
    table()->setItemDelegate(new EditDelegates::ThermoregCommandEditDelegate(table()));
    table()->resizeColumnToContents(0);
    updateTableHeight();
    // Moving with the keys takes the same path as a click, so help and selection follow the
    // keyboard.
    connect(table()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ThermoregulationCommandEditor::currentIndexChanged);
    connect(table(), &QTableView::clicked, this, &ThermoregulationCommandEditor::tableClicked);
}

int ThermoregulationCommandEditor::originalId() const
{
    return m_model->originalDeviceId();
}

QString ThermoregulationCommandEditor::description() const
{
    return m_model->description();
}

Devices::DeviceAddress ThermoregulationCommandEditor::address() const
{
    return m_model->address();
}

void ThermoregulationCommandEditor::tableClicked(const QModelIndex& index)
{
    emit helpMessageChanged(m_model->getHelpMessage(index).toHtml());
    emit selected();
}

void ThermoregulationCommandEditor::currentIndexChanged(const QModelIndex& current, const QModelIndex&)
{
    tableClicked(current);
}

void ThermoregulationCommandEditor::onShowButtonClicked()
{
    // The base expands or collapses the pane first, and then the pane reports itself selected.
    BasePropertyEditorControl::onShowButtonClicked();
    emit selected();
}

} // namespace Corvane::Configurator::Editors
