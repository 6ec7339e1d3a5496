/*
 * Builds the sound-source dialog of one gateway: a disabled one-row table showing the sound-system
 * type, then a scroll area of SoundSourceDeviceEditor panes, one per project source up to
 * maxSoundSourcesCount. m_editors holds the panes in display order and drives the titles, the
 * selection and the duplicate check. m_selected is the highlighted pane that Remove deletes. Add
 * and Remove change only the panes, and closing with accept is blocked while two panes share an
 * area. Descriptions of the sources past the maximum are kept, and a warning about them is shown
 * once after the first show.
 */
#include "editing/SoundSystemEditor.h"

#include "common/DialogService.h"
#include "devices/BaseDeviceProperties.h"
#include "devices/ConfigUtilities.h"
#include "devices/Configuration.h"
#include "devices/Utilities.h"
#include "editing/SoundSourceDeviceEditor.h"
#include "tablemodels/SoundSourceDeviceModel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Corvane::Configurator::Editors {

using Devices::BaseDeviceProperties;

namespace {

// Address types passed to every pane, chosen in the constructor from the gateway's sound-system
// type.
constexpr int BASIC_SOURCE_ADDRESS_TYPE = 13;
constexpr int ALL_AREAS_SOURCE_ADDRESS_TYPE = 14;

} // namespace

SoundSystemEditor::SoundSystemEditor(const Devices::Configuration* project, int serverId, QWidget* parent)
    : BaseEditorDialog(true, parent)
    , m_serverId(serverId)
{
    // With a null project no pane layout or scroll area is built, so onAddClicked returns early.
    if (!project)
        return;
    setMinimumSize(310, 500);
    // Sound-system type 0 gives 13; any other type, for example 1, gives 14.
    m_addressType = project->soundSystemType(serverId) == 0 ? BASIC_SOURCE_ADDRESS_TYPE : ALL_AREAS_SOURCE_ADDRESS_TYPE;
    contentLayout()->setSpacing(0);
    // The type table is added before the scroll area, so it sits above the panes.
    initializeTypeTable(project);
    m_maximum = project->maxSoundSourcesCount(serverId);

    auto* container = new QWidget;
    // A maximum vertical policy keeps the container from growing taller than its panes within the
    // resizable scroll area.
    container->setSizePolicy(container->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    m_paneLayout = new QVBoxLayout(container);
    m_paneLayout->setContentsMargins(0, 0, 0, 0);
    m_paneLayout->setSpacing(0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidget(container);
    contentLayout()->addWidget(m_scrollArea);

    QList<BaseDeviceProperties*> sources;
    project->getDevicesByGroup(sources, BaseDeviceProperties::SoundSources, serverId, true);
    // The panes follow the order from getDevicesByGroup. With a maximum of 4 and 6 sources, the
    // first four get panes and the last two descriptions go to m_droppedSources.
    for (int i = 0; i < sources.size(); ++i) {
        if (i < m_maximum)
            addEditor(sources.at(i));
        else
            m_droppedSources.append(sources.at(i)->description());
    }
}

void SoundSystemEditor::initializeTypeTable(const Devices::Configuration* project)
{
    auto* table = new QTableWidget(1, 2, this);
    table->setEnabled(false);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMaximumHeight(21);
    table->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    table->setItem(0, 0, new QTableWidgetItem(tr("Type")));
    table->setItem(0, 1, new QTableWidgetItem(
                             Devices::ConfigUtilities::getSoundSystemTypeString(project->soundSystemType(m_serverId))));
    contentLayout()->addWidget(table);
}

QString SoundSystemEditor::title(int position)
{
    // Positions are zero-based, so position 0 gives "Sound source 1".
    return tr("Sound source %1").arg(position + 1);
}

void SoundSystemEditor::addEditor(const BaseDeviceProperties* device)
{
    // The device id is kept in the pane so that updateSoundSourceDevices can find the device
    // again.
    addEditor(device->address(), device->description(), device->deviceType(), device->id());
}

void SoundSystemEditor::addEditor(const Devices::DeviceAddress& address, const QString& description, int type,
                                  int deviceId)
{
    // The title uses the count before the append, so a new pane is numbered after the existing
    // ones.
    auto* editor = new SoundSourceDeviceEditor(address, description, type, deviceId, m_addressType,
                                               title(int(m_editors.size())));
    m_editors.append(editor);
    connect(editor, &SoundSourceDeviceEditor::helpMessageChanged, this, &BaseEditorDialog::displayHelpMessage);
    connect(editor, &SoundSourceDeviceEditor::selected, this, &SoundSystemEditor::onEditorSelected);
    m_paneLayout->addWidget(editor);
    // Each new pane becomes the selected one, so after construction the last source is selected.
    selectEditor(editor);
}

void SoundSystemEditor::selectEditor(SoundSourceDeviceEditor* editor)
{
    const auto mark = [](SoundSourceDeviceEditor* pane, bool selected) {
        QPushButton* button = pane->expandButton();
        button->setProperty("selected", selected);
        // The look depends on the property: polish the button again.
        button->style()->unpolish(button);
        button->style()->polish(button);
    };
    // A pane that has left the list is not touched.
    if (m_selected && m_editors.contains(m_selected))
        mark(m_selected, false);
    if (editor)
        mark(editor, true);
    m_selected = editor;
}

void SoundSystemEditor::onEditorSelected()
{
    // Only a pane's selected() signal has a sender to cast; a direct call does nothing.
    if (auto* editor = qobject_cast<SoundSourceDeviceEditor*>(sender()))
        selectEditor(editor);
}

void SoundSystemEditor::onAddClicked()
{
    if (!m_paneLayout)
        return;
    if (m_editors.size() >= m_maximum) {
        DialogService::instance()->message(this, QMessageBox::Information, QApplication::applicationName(),
                                           tr("Maximum number of sound sources is %1").arg(m_maximum),
                                           QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The empty device id marks the pane as new, so confirming the dialog adds a device for it.
    addEditor(TableModels::SoundSourceDeviceModel::newSourceAddress(), tr("Sound source"),
              TableModels::SoundSourceDeviceModel::NEW_SOURCE_TYPE, Devices::Utilities::emtpyDeviceId());
    // Show the new pane once the layout has placed it.
    QTimer::singleShot(0, m_scrollArea, [scrollBar = m_scrollArea->verticalScrollBar()] {
        scrollBar->setValue(scrollBar->maximum());
    });
}

void SoundSystemEditor::onRemoveClicked()
{
    // With nothing selected, Remove does nothing.
    if (m_selected)
        removeEditor(m_selected);
}

void SoundSystemEditor::removeEditor(SoundSourceDeviceEditor* editor)
{
    const int position = int(m_editors.indexOf(editor));
    if (position < 0)
        return;
    // Disconnecting first stops signals from the pane being removed from reaching this dialog.
    disconnect(editor, nullptr, this, nullptr);
    m_paneLayout->removeWidget(editor);
    m_editors.removeAt(position);
    if (m_selected == editor)
        m_selected = nullptr;
    // Selection moves to the pane now at the same position, or to the new last pane. Removing the
    // middle one of three selects the former third; removing the last of three selects the second.
    selectEditor(m_editors.isEmpty() ? nullptr : m_editors.at(qMin(position, int(m_editors.size()) - 1)));
    updateEditorTitles();
    // The pane is deleted only after the list, the layout and the selection no longer refer to it.
    delete editor;
}

void SoundSystemEditor::updateEditorTitles()
{
    for (int i = 0; i < m_editors.size(); ++i)
        m_editors.at(i)->setTitle(title(i));
}

const SoundSourceDeviceEditor* SoundSystemEditor::duplicateSource() const
{
    QList<int> seen;
    for (const SoundSourceDeviceEditor* editor : m_editors) {
        // Only the area id is compared. For areas 3, 5 and 3, the third pane is returned.
        const int area = editor->address().area();
        if (seen.contains(area))
            return editor;
        seen.append(area);
    }
    return nullptr;
}

void SoundSystemEditor::closeEvent(QCloseEvent* event)
{
    // Only an accepting close is checked, so a rejected dialog closes even with duplicates.
    if (const SoundSourceDeviceEditor* duplicate = accepted() ? duplicateSource() : nullptr) {
        // The address as the panes show it.
        const QString address = Devices::ConfigUtilities::addressString(duplicate->address(), duplicate->deviceType());
        DialogService::instance()->message(this, QMessageBox::Warning, QApplication::applicationName(),
                                           tr("There is more than one source with address \"%1\"").arg(address),
                                           QMessageBox::Ok, QMessageBox::Ok);
        // Ignoring the event keeps the dialog open for the user to change an area.
        event->ignore();
        return;
    }
    BaseEditorDialog::closeEvent(event);
}

void SoundSystemEditor::showEvent(QShowEvent* event)
{
    BaseEditorDialog::showEvent(event);
    // m_warned limits the warning to the first show.
    if (!m_droppedSources.isEmpty() && !m_warned) {
        m_warned = true;
        // Once the dialog is on screen, above it.
        QTimer::singleShot(0, this, &SoundSystemEditor::warnAboutDroppedSources);
    }
}

void SoundSystemEditor::warnAboutDroppedSources()
{
    // The count includes the sources without a pane. With 6 sources and a maximum of 4, the
    // message reads 6 and 4 and lists two descriptions.
    const int count = int(m_editors.size() + m_droppedSources.size());
    DialogService::instance()->message(
        this, QMessageBox::Warning, QApplication::applicationName(),
        tr("This plant has %1 sound sources, but its sound system takes at most %2. Only the first %2 are shown; "
           "confirming this dialog removes the others from the project:\n%3")
            .arg(count)
            .arg(m_maximum)
            .arg(m_droppedSources.join(u'\n')),
        QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace Corvane::Configurator::Editors
