/*
 * Edits copies of a basic air conditioner's favourite commands and its OFF command in one dialog.
 * The OFF command's presence and address sit in a table above, and below them a scroll area stacks
 * one collapsible pane per favourite command. m_editors keeps the panes in display order, and
 * m_selected marks the pane whose title is highlighted, which Remove deletes. Add and showing the
 * OFF command are both checked through commandsCount against MAX_COMMANDS_COUNT. Once the dialog
 * is accepted, the caller reads the panes and the OFF values.
 */
#include "editing/ThermoregCommandsEditor.h"

#include "common/DialogService.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "editing/ThermoregulationCommandEditor.h"
#include "editing/PropertyTableView.h"
#include "editing/ThermoregulationOffCmdDelegate.h"
#include "tablemodels/ThermoregulationOffCmdModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace Corvane::Configurator::Editors {

using Devices::DeviceAddress;
using Devices::ThermoregulationCommandProperties;
using Devices::ThermoregulationDeviceProperties;
using TableModels::ThermoregulationOffCmdModel;

namespace {

constexpr int ROW_HEIGHT = 22;

} // namespace

ThermoregCommandsEditor::ThermoregCommandsEditor(const ThermoregulationDeviceProperties* device, QWidget* parent)
    : BaseEditorDialog(true, parent)
{
    // With no device the dialog stays empty and has no OFF model, so onAddClicked then does
    // nothing and commandsCount is zero.
    if (!device)
        return;
    // Every pane, including one added later by Add, takes this address type for its A combo.
    m_addressType = ThermoregulationDeviceProperties::COMMAND_ADDRESS_TYPE;
    contentLayout()->setSpacing(0);
    setMinimumSize(320, 550);
    setSizeHint(QSize(320, 550));

    m_panes = new QWidget;
    m_panes->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_panesLayout = new QVBoxLayout(m_panes);
    m_panesLayout->setContentsMargins(0, 0, 0, 0);
    m_panesLayout->setSpacing(0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidget(m_panes);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The OFF table is added to the content layout before the scroll area, so it sits above the
    // panes.
    initializeOffCommandEditor(*device);
    contentLayout()->addWidget(m_scrollArea);
    for (const ThermoregulationCommandProperties* command : device->commands())
        addEditor(*command);
    // addEditor selects each pane it adds, so after this loop the last command's pane is the
    // selected one.
    updateEditorTitles();
}

void ThermoregCommandsEditor::initializeOffCommandEditor(const ThermoregulationDeviceProperties& device)
{
    // The model starts from the device's OFF address and its show flag. Its presenceChanged signal
    // lets the limit be checked when the OFF command is turned on.
    m_offModel = new ThermoregulationOffCmdModel(device.offCommand().address(), device.showOffCommand(), this);
    connect(m_offModel, &ThermoregulationOffCmdModel::presenceChanged, this,
            &ThermoregCommandsEditor::onOffCmdPresenceChanged);
    m_offView = new PropertyTableView(this);
    m_offView->setModel(m_offModel);
    m_offView->setItemDelegate(new EditDelegates::ThermoregulationOffCmdDelegate(m_offView));
    m_offView->horizontalHeader()->hide();
    m_offView->verticalHeader()->hide();
    m_offView->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    m_offView->horizontalHeader()->setStretchLastSection(true);
    // Caps the table at its rows plus 2 pixels, so it never shows empty space. For example, two
    // rows of 22 would give a cap of 46.
    m_offView->setMaximumHeight(m_offModel->rowCount() * m_offView->rowHeight(0) + 2);
    m_offView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_offView->resizeColumnToContents(0);
    connect(m_offView, &QTableView::clicked, this, &ThermoregCommandsEditor::offCommandEditorClicked);
    // The help follows the keyboard too, from the first value the dialog
    // opens on.
    connect(m_offView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ThermoregCommandsEditor::offCommandEditorClicked);
    contentLayout()->addWidget(m_offView);
}

ThermoregulationCommandEditor* ThermoregCommandsEditor::getEditor(int id) const
{
    // This is a linear search that returns the first match. Panes added by Add all carry EMPTY_ID,
    // so looking up that id finds only the first of them.
    for (ThermoregulationCommandEditor* editor : m_editors) {
        if (editor->originalId() == id)
            return editor;
    }
    return nullptr;
}

int ThermoregCommandsEditor::commandsCount() const
{
    // For example, three panes with the OFF command shown count as 4.
    return int(m_editors.size()) + (offCommandPresence() ? 1 : 0);
}

bool ThermoregCommandsEditor::offCommandPresence() const
{
    // This is false when there is no model, which is the case for a null device.
    return m_offModel && m_offModel->presence();
}

DeviceAddress ThermoregCommandsEditor::offCmdAddress() const
{
    return m_offModel ? m_offModel->address() : DeviceAddress();
}

void ThermoregCommandsEditor::addEditor(const ThermoregulationCommandProperties& command)
{
    // Numbers follow the panes already present, so adding to two panes gives "Favorite command 3".
    const QString title = tr("Favorite command %1").arg(m_editors.size() + 1);
    // The pane carries the command's id, so that writeCommands can match it back to the device
    // command. It is parented to m_panes so that it shows inside the scroll area.
    auto* editor = new ThermoregulationCommandEditor(command.address(), command.description(), command.id(),
                                                     m_addressType, title, m_panes);
    m_editors.append(editor);
    connect(editor, &BasePropertyEditorControl::helpMessageChanged, this, &BaseEditorDialog::displayHelpMessage);
    connect(editor, &ThermoregulationCommandEditor::selected, this, &ThermoregCommandsEditor::onEditorSelected);
    m_panesLayout->addWidget(editor);
    // The new pane becomes the selected one, so Remove right after Add removes it.
    selectEditor(editor);
}

void ThermoregCommandsEditor::removeEditor(ThermoregulationCommandEditor* editor)
{
    if (!editor)
        return;
    // Disconnects first, so the pane's help and selection signals no longer reach the dialog while
    // it is torn down.
    disconnect(editor, nullptr, this, nullptr);
    m_panesLayout->removeWidget(editor);
    const int position = int(m_editors.indexOf(editor));
    const int count = int(m_editors.size());
    m_editors.removeAt(position);
    // Clears the pointer so that selectEditor does not unmark a pane that is leaving.
    if (m_selected == editor)
        m_selected = nullptr;
    if (m_editors.isEmpty())
        selectEditor(nullptr);
    else
        selectEditor(m_editors.at(position == count - 1 ? count - 2 : position));
    updateEditorTitles();
    // The pane is deleted only after it is out of both the list and the layout.
    delete editor;
}

void ThermoregCommandsEditor::selectEditor(ThermoregulationCommandEditor* editor)
{
    if (m_selected)
        m_selected->expandButton()->setProperty("selected", false);
    if (editor)
        editor->expandButton()->setProperty("selected", true);
    m_selected = editor;
    // Re-applying the style sheet lets the rule of a selected title take effect.
    setStyleSheet(styleSheet());
}

void ThermoregCommandsEditor::updateEditorTitles()
{
    // Renumbers in display order, so removing pane 2 of 3 turns "3" into "2".
    for (int i = 0; i < m_editors.size(); ++i)
        m_editors.at(i)->setTitle(tr("Favorite command %1").arg(i + 1));
}

void ThermoregCommandsEditor::onEditorSelected()
{
    // Ignores senders that are not panes.
    if (auto* editor = qobject_cast<ThermoregulationCommandEditor*>(sender()))
        selectEditor(editor);
}

void ThermoregCommandsEditor::showLimitReached()
{
    DialogService::instance()->message(this, QMessageBox::Information, QApplication::applicationName(),
                                       tr("Maximum number of commands is %1")
                                           .arg(ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT),
                                       QMessageBox::Ok, QMessageBox::Ok);
}

void ThermoregCommandsEditor::onAddClicked()
{
    if (!m_offModel)
        return;
    // The test uses >= because an addition would exceed the limit. At MAX_COMMANDS_COUNT the add
    // is refused.
    if (commandsCount() >= ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT) {
        showLimitReached();
        return;
    }
    // The new command's address has a first field of 1 and its other fields empty. EMPTY_ID marks
    // it as new, so writeCommands adds it to the device rather than updating a command.
    const ThermoregulationCommandProperties command(
        DeviceAddress(1, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE),
        tr("Command"), ThermoregulationCommandProperties::EMPTY_ID);
    addEditor(command);
}

void ThermoregCommandsEditor::onRemoveClicked()
{
    if (m_selected)
        removeEditor(m_selected);
}

void ThermoregCommandsEditor::onOffCmdPresenceChanged()
{
    // Only the OFF command turning on while the panes already fill the maximum pushes the count
    // one over, for example MAX_COMMANDS_COUNT + 1. Turning it off, or staying within the limit,
    // passes through.
    if (!offCommandPresence() || commandsCount() <= ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT)
        return;
    showLimitReached();
    // The presence is turned back off after the message, which restores the count to the maximum.
    m_offModel->setPresence(false);
}

void ThermoregCommandsEditor::offCommandEditorClicked(const QModelIndex& index)
{
    // The OFF model supplies the help for the cell, which is shown as HTML.
    displayHelpMessage(m_offModel->getHelpMessage(index).toHtml());
}

} // namespace Corvane::Configurator::Editors
