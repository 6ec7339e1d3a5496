#pragma once

#include "app/ProjectActivator.h"

#include <QObject>
#include <QString>

#include <functional>

#include <sys/types.h>

class QWidget;

namespace Corvane::Devices {
class Configuration;
}

namespace Corvane::Configurator {

// The Activate command with its dialogs: the project is checked, what
// refuses the active path is told before anything is asked, the user is
// asked before an active project is replaced, the project goes to the
// working copy and from there into place (ProjectActivator), and the
// outcome is told.
class ProjectActivation : public QObject
{
    Q_OBJECT

public:
    // Writes the open project to path (a new file gets newFileMode less the
    // umask), telling the user of a failure.
    using Writer = std::function<bool(const QString& path, mode_t newFileMode)>;

    ProjectActivation(QWidget* window, Writer writer);

    ProjectActivator* activator() { return &m_activator; }
    // Activates project (null: none open); true when it is now the active
    // project.
    bool activate(Devices::Configuration* project);
    // What the user is told when activating into active failed.
    QString failureText(ProjectActivator::Result result, const QString& active) const;

private:
    bool isRefused(const QString& active);
    bool replaceConfirmed(const QString& active);
    // Why the administrator's folder cannot be reached, in a few words.
    QString obstacleText() const;

    QWidget* m_window;
    Writer m_writer;
    ProjectActivator m_activator;
};

} // namespace Corvane::Configurator
