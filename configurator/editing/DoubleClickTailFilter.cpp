#include "editing/DoubleClickTailFilter.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace Corvane::Configurator::Editors {

DoubleClickTailFilter::DoubleClickTailFilter(QWidget* dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
}

void DoubleClickTailFilter::arm()
{
    disarm();
    m_window = m_dialog->windowHandle();
    if (m_window)
        m_window->installEventFilter(this);
}

void DoubleClickTailFilter::disarm()
{
    m_dropping = false;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

bool DoubleClickTailFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press that makes a double-click of one begun elsewhere; any
        // other is the dialog's own, and from then on every click counts.
        if (static_cast<QMouseEvent*>(event)->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) {
            m_dropping = true;
            return true;
        }
        disarm();
        return false;
    case QEvent::MouseButtonDblClick:
        return m_dropping;
    case QEvent::MouseButtonRelease:
        if (!m_dropping)
            return false;
        disarm();
        return true;
    default:
        return false;
    }
}

} // namespace Corvane::Configurator::Editors
