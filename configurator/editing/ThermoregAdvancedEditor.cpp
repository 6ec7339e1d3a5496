/*
 * Builds a dialog of four BasePropertyEditorControl panes. Each pane is a table on its own model,
 * built from the device's temperature range and step, modes, fan settings or swings, with a
 * delegate set for it. The panes are appended to m_panes in the order of the Pane enum. A
 * selection change in any pane shows the help message of that pane's current cell. Without a
 * device the dialog gets only its size hint and has no models or panes.
 */
#include "editing/ThermoregAdvancedEditor.h"

#include "devices/ThermoregulationDeviceProperties.h"
#include "editing/BasePropertyEditorControl.h"
#include "editing/BoolPropertyEditorDelegate.h"
#include "editing/ThermoregTemperatureDelegate.h"
#include "tablemodels/ThermoregFanModel.h"
#include "tablemodels/ThermoregModeModel.h"
#include "tablemodels/ThermoregSwingModel.h"
#include "tablemodels/ThermoregTemperatureEditModel.h"

#include <QTableView>
#include <QVBoxLayout>

namespace Corvane::Configurator::Editors {

using namespace TableModels;

namespace {

// The values are positions in m_panes and hold only because init adds the panes in this order.
enum Pane { TemperaturePane = 0, ModePane = 1, FanPane = 2, SwingPane = 3 };

constexpr int CAPTION_WIDTH = 200;

} // namespace

ThermoregAdvancedEditor::ThermoregAdvancedEditor(const Devices::ThermoregulationDeviceProperties* device,
                                                 QWidget* parent)
    : BaseEditorDialog(false, parent)
{
    // The size hint is set even for a null device, while the minimum size is set only in init.
    setSizeHint(QSize(350, 620));
    if (device)
        init(*device);
}

void ThermoregAdvancedEditor::init(const Devices::ThermoregulationDeviceProperties& device)
{
    setMinimumSize(350, 620);
    contentLayout()->setSpacing(0);
    // The models are parented to the dialog, which deletes them along with itself.
    m_temperatureModel = new ThermoregTemperatureEditModel(device.minTemperature(), device.maxTemperature(),
                                                           device.step(), this);
    m_modesModel = new ThermoregModeModel(device.airConditioningModes(), this);
    m_fanModel = new ThermoregFanModel(device.fanSettings(), this);
    m_swingModel = new ThermoregSwingModel(device.airConditionerSwings(), device.swingPresence(), this);

    // The delegates are parented to the dialog because a view does not take ownership of its item
    // delegate.
    addPane(tr("Temperature"), m_temperatureModel, new EditDelegates::ThermoregTemperatureDelegate(this));
    addPane(tr("Mode"), m_modesModel, new EditDelegates::BoolPropertyEditorDelegate(this));
    addPane(tr("Fan speed"), m_fanModel, new EditDelegates::BoolPropertyEditorDelegate(this));
    addPane(tr("Swing"), m_swingModel, new EditDelegates::BoolPropertyEditorDelegate(this));

    // These connections come after addPane, since setModel gives each table the selection model
    // that is connected here.
    connect(m_panes.at(TemperaturePane)->table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ThermoregAdvancedEditor::temperatureEditorSelectionChanged);
    connect(m_panes.at(ModePane)->table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ThermoregAdvancedEditor::modeEditorSelectionChanged);
    connect(m_panes.at(FanPane)->table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ThermoregAdvancedEditor::fanEditorSelectionChanged);
    connect(m_panes.at(SwingPane)->table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ThermoregAdvancedEditor::swingEditorSelectionChanged);
    // The stretch keeps the panes packed at the top of the dialog.
    contentLayout()->addStretch(100);
}

BasePropertyEditorControl* ThermoregAdvancedEditor::addPane(const QString& title, BaseModel* model,
                                                            QAbstractItemDelegate* delegate)
{
    auto* pane = new BasePropertyEditorControl(title, this);
    pane->table()->setModel(model);
    // Column 0 of every pane is given the same caption width.
    pane->table()->setItemDelegate(delegate);
    pane->table()->setColumnWidth(0, CAPTION_WIDTH);
    m_panes.append(pane);
    contentLayout()->addWidget(pane);
    return pane;
}

void ThermoregAdvancedEditor::showHelpOfCurrent(int pane)
{
    const QTableView* table = m_panes.at(pane)->table();
    // A table whose model is not a BaseModel shows no help.
    const auto* model = qobject_cast<const BaseModel*>(table->model());
    if (model)
        displayHelpMessage(model->getHelpMessage(table->selectionModel()->currentIndex()).toHtml());
}

void ThermoregAdvancedEditor::temperatureEditorSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    showHelpOfCurrent(TemperaturePane);
}

void ThermoregAdvancedEditor::modeEditorSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    showHelpOfCurrent(ModePane);
}

void ThermoregAdvancedEditor::fanEditorSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    showHelpOfCurrent(FanPane);
}

void ThermoregAdvancedEditor::swingEditorSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    showHelpOfCurrent(SwingPane);
}

} // namespace Corvane::Configurator::Editors
