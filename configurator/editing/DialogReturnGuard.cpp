#include "editing/DialogReturnGuard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

namespace Corvane::Configurator::Editors {

DialogReturnGuard::DialogReturnGuard(QDialog* dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
}

DialogReturnGuard::~DialogReturnGuard()
{
    stop();
}

void DialogReturnGuard::start()
{
    if (m_watching)
        return;
    m_watching = true;
    m_taken = false;
    qApp->installEventFilter(this);
}

void DialogReturnGuard::stop()
{
    if (!m_watching)
        return;
    m_watching = false;
    qApp->removeEventFilter(this);
}

bool DialogReturnGuard::isReturn(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool DialogReturnGuard::belongsToDialog(const QObject* object) const
{
    // A drop-down's list is a child of its combo, though a window.
    for (; object; object = object->parent()) {
        if (object == m_dialog)
            return true;
    }
    return false;
}

bool DialogReturnGuard::reachesListOrEditor(const QObject* receiver) const
{
    if (!receiver || !receiver->isWidgetType() || !belongsToDialog(receiver))
        return false;
    if (QApplication::activePopupWidget())
        return true;
    // A cell's editor lies on the viewport of its view.
    for (auto* widget = static_cast<const QWidget*>(receiver); widget && widget != m_dialog;
         widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        const auto* view = parent ? qobject_cast<const QAbstractItemView*>(parent->parentWidget()) : nullptr;
        if (view && parent == view->viewport())
            return true;
    }
    return false;
}

bool DialogReturnGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A key press begins at the focus, then goes on to its parents
        // while they ignore it: the first one it meets tells.
        if (isReturn(event) && reachesListOrEditor(watched))
            m_taken = true;
        break;
    case QEvent::KeyPress:
        if (!isReturn(event)) {
            m_taken = false;
        } else if (watched == m_dialog && m_taken) {
            m_taken = false;
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyRelease:
        if (isReturn(event))
            m_taken = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Corvane::Configurator::Editors
