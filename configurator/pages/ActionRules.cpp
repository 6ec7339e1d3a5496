/*
 * Decides which device and configuration actions are enabled, using a snapshot of the editor's
 * state, and pushes those decisions to the action registry. evaluate reads only its ActionContext,
 * so the result can be compared with an earlier one through ActionStates' equality. apply then
 * enables or disables each of the eight registered actions by key.
 */
#include "pages/ActionRules.h"

#include "common/ActionManager.h"
#include "tree/DefaultDevices.h"

namespace Corvane::Configurator {

namespace {

// Moving is possible with two rows or more, a selection, and no selected
// row already at the end it would move past.
bool canMove(const ActionContext& context, bool towardsEnd)
{
    if (context.rowIds.size() < 2 || context.selectedIds.isEmpty())
        return false;
    // For example, with rows 4, 7 and 9 and only 9 selected, the rows can move up but not down;
    // with only 4 selected it is the other way round.
    const int endId = towardsEnd ? context.rowIds.constLast() : context.rowIds.constFirst();
    return !context.selectedIds.contains(endId);
}

} // namespace

ActionStates ActionRules::evaluate(const ActionContext& context)
{
    ActionStates states;
    states.add = context.node == DevicesTreeModel::NodePlantList || DefaultDevices::isFamilyNode(context.node);
    // Remove All stays enabled on the plant list node while the project has any web server, even
    // when the table reports no rows.
    states.removeAll = !context.rowIds.isEmpty()
        || (context.hasProject && context.node == DevicesTreeModel::NodePlantList && context.webServerCount > 0);
    // On a plant node, Remove needs no row selection because the plant itself is removed.
    states.remove = context.node == DevicesTreeModel::NodePlant || !context.selectedIds.isEmpty();
    states.moveDown = canMove(context, true);
    states.moveUp = canMove(context, false);
    states.saveAs = context.hasProject;
    states.activate = context.hasProject;
    // Save needs an open project with pending changes; Save As and Activate need only the project.
    states.save = context.hasProject && context.hasChanges;
    return states;
}

void ActionRules::apply(const ActionStates& states)
{
    ActionManager::setEnabled(ActionManager::DEVICES_ADD_ACTION, states.add);
    ActionManager::setEnabled(ActionManager::DEVICES_REMOVE_ALL_ACTION, states.removeAll);
    ActionManager::setEnabled(ActionManager::DEVICES_REMOVE_ACTION, states.remove);
    ActionManager::setEnabled(ActionManager::DEVICES_MOVE_DOWN_ACTION, states.moveDown);
    ActionManager::setEnabled(ActionManager::DEVICES_MOVE_UP_ACTION, states.moveUp);
    ActionManager::setEnabled(ActionManager::CONFIG_SAVE_AS_ACTION, states.saveAs);
    ActionManager::setEnabled(ActionManager::CONFIG_ACTIVATE_ACTION, states.activate);
    ActionManager::setEnabled(ActionManager::CONFIG_SAVE_ACTION, states.save);
}

} // namespace Corvane::Configurator
