/*
 * Keeps the file of each file-open event and reports it by fileNameArgument; every other event
 * goes to the single-instance base.
 */
#include "app/Application.h"

#include <QFileOpenEvent>

namespace Corvane::Configurator {

Application::Application(int& argc, char** argv, const QString& key)
    : SingleInstanceApplication(argc, argv, key)
{
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        m_fileName = static_cast<QFileOpenEvent*>(event)->file();
        emit fileNameArgument(m_fileName);
        // Returning true marks the event handled, so the base never sees it.
        return true;
    }
    return SingleInstanceApplication::event(event);
}

} // namespace Corvane::Configurator
