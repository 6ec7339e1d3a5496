/*
 * Holds one process-wide list of actions keyed by object name, and defines the key strings.
 * createAction refuses a key that is already present and gives the action an owner. Lookups skip
 * entries whose action has been deleted. setEnabled reaches actions through the same lookup.
 */
#include "common/ActionManager.h"

#include "log/Logger.h"

#include <QAction>

namespace Corvane::Configurator {

const QString ActionManager::CONFIG_NEW_ACTION = QStringLiteral("CONFIG_NEW_ACTION");
const QString ActionManager::CONFIG_OPEN_ACTION = QStringLiteral("CONFIG_OPEN_ACTION");
const QString ActionManager::CONFIG_SAVE_ACTION = QStringLiteral("SAVE_CONFIG_ACTION");
const QString ActionManager::CONFIG_SAVE_AS_ACTION = QStringLiteral("CONFIG_SAVE_AS_ACTION");
const QString ActionManager::IMPORT_DATA_ACTION = QStringLiteral("IMPORT_DATA_ACTION");
const QString ActionManager::EXIT_ACTION = QStringLiteral("EXIT_ACTION");
const QString ActionManager::CONFIG_LOAD_ACTION = QStringLiteral("CONFIG_LOAD_ACTION");
const QString ActionManager::CONFIG_ACTIVATE_ACTION = QStringLiteral("CONFIG_ACTIVATE_ACTION");
const QString ActionManager::ABOUT_ACTION = QStringLiteral("ABOUT_ACTION");
const QString ActionManager::BRAND_SITE_ACTION = QStringLiteral("BRAND_SITE_ACTION");
const QString ActionManager::CHECK_FOR_UPDATE_ACTION = QStringLiteral("CHECK_FOR_UPDATE_ACTION");
const QString ActionManager::DEVICES_ADD_ACTION = QStringLiteral("ADD_DEVICE_ACTION");
const QString ActionManager::DEVICES_REMOVE_ACTION = QStringLiteral("REMOVE_DEVICE_ACTION");
const QString ActionManager::DEVICES_REMOVE_ALL_ACTION = QStringLiteral("REMOVE_ALL_DEVICES_ACTION");
const QString ActionManager::DEVICES_MOVE_UP_ACTION = QStringLiteral("MOVE_UP_DEVICES_ACTION");
const QString ActionManager::DEVICES_MOVE_DOWN_ACTION = QStringLiteral("MOVE_DOWN_DEVICES_ACTION");
const QString ActionManager::LANGUAGE_SET_ACTION = QStringLiteral("LANGUAGE_SET_ACTION");

// QPointer entries turn null when their action is deleted, so lookups can tell a dead entry from a
// live one.
QList<QPointer<QAction>> ActionManager::m_actions;

ActionManager* ActionManager::instance()
{
    // This function-local static is built on the first call and lives until program exit. It owns
    // actions created without an owner and is the context of each destroyed connection.
    static ActionManager manager;
    return &manager;
}

QAction* ActionManager::createAction(const QString& key, const QIcon& icon, QObject* owner)
{
    // The lookup purges null entries first, so the key of an action that was destroyed is free
    // again.
    if (getActionByKey(key)) {
        Log::Logger(Log::Logger::Warning) << Q_FUNC_INFO << ": trying to create action with duplicate key " << key;
        return nullptr;
    }
    // With no owner, the action is parented to the manager and lives until exit.
    auto* action = new QAction(icon, QString(), owner ? owner : instance());
    action->setObjectName(key);
    m_actions.append(action);
    connect(action, &QObject::destroyed, instance(), [action] { m_actions.removeAll(action); });
    return action;
}

QAction* ActionManager::getActionByKey(const QString& key)
{
    // Entries whose action was destroyed are purged before the search, so dead entries do not pile
    // up.
    m_actions.removeAll(nullptr);
    for (const QPointer<QAction>& action : std::as_const(m_actions)) {
        // The first live match wins, and createAction keeps the keys unique.
        if (action && action->objectName() == key)
            return action;
    }
    return nullptr;
}

QList<QAction*> ActionManager::actions()
{
    QList<QAction*> result;
    // Returns only live actions, in creation order. Unlike getActionByKey, this does not purge the
    // list.
    for (const QPointer<QAction>& action : std::as_const(m_actions)) {
        if (action)
            result.append(action);
    }
    return result;
}

void ActionManager::setEnabled(const QString& key, bool enabled)
{
    // An unknown key is ignored silently.
    if (QAction* action = getActionByKey(key))
        action->setEnabled(enabled);
}

} // namespace Corvane::Configurator
