/*
 * Builds the table model and edit delegate behind each device family's page, choosing the pair by
 * tree node. Each model is made over the given device list. Its delegate is parented to the model,
 * so deleting the model also deletes the delegate, while the model itself has no parent. Nodes
 * without such a page get an empty Page with both pointers null.
 */
#include "tree/DevicePageFactory.h"

#include "editing/ActuatorEditDelegate.h"
#include "editing/EnergyDelegate.h"
#include "editing/LoadDelegate.h"
#include "editing/ScenarioEditDelegate.h"
#include "editing/SensorEditDelegate.h"
#include "editing/ThermoregulationEditDelegate.h"
#include "tablemodels/ActuatorsTableModel.h"
#include "tablemodels/AutomationTableModel.h"
#include "tablemodels/EnergyTableModel.h"
#include "tablemodels/LoadTableModel.h"
#include "tablemodels/ScenariosTableModel.h"
#include "tablemodels/SensorsTableModel.h"
#include "tablemodels/ThermoregulationTableModel.h"

namespace Corvane::Configurator {

namespace {

template<typename Model, typename Delegate>
DevicePageFactory::Page makePage(const QList<Devices::BaseDeviceProperties*>& devices,
                                 const Devices::Configuration* project)
{
    // The model is made first because the delegate takes it as parent; project lets the delegate
    // look up validation marks.
    auto* model = new Model(devices);
    return {model, new Delegate(project, model)};
}

} // namespace

DevicePageFactory::Page DevicePageFactory::create(DevicesTreeModel::NodeType node,
                                                  const QList<Devices::BaseDeviceProperties*>& devices,
                                                  const Devices::Configuration* project)
{
    using namespace TableModels;
    using namespace EditDelegates;
    switch (node) {
    case DevicesTreeModel::NodeLights:
        return makePage<ActuatorsTableModel, ActuatorEditDelegate>(devices, project);
    case DevicesTreeModel::NodeAutomation:
        // The automation page reuses the lights' delegate over its own model.
        return makePage<AutomationTableModel, ActuatorEditDelegate>(devices, project);
    case DevicesTreeModel::NodeSensors:
        return makePage<SensorsTableModel, SensorEditDelegate>(devices, project);
    case DevicesTreeModel::NodeScenarios:
        return makePage<ScenariosTableModel, ScenarioEditDelegate>(devices, project);
    case DevicesTreeModel::NodeEnergy:
        return makePage<EnergyTableModel, EnergyDelegate>(devices, project);
    case DevicesTreeModel::NodeLoad:
        return makePage<LoadTableModel, LoadDelegate>(devices, project);
    case DevicesTreeModel::NodeThermoregulation:
        // The thermoregulation page pairs ThermoregulationTableModel with its own delegate, which
        // edits the commands and parameters cell.
        return makePage<ThermoregulationTableModel, ThermoregulationEditDelegate>(devices, project);
    default:
        // The sound-system page and the property pages are built apart.
        return {};
    }
}

} // namespace Corvane::Configurator
