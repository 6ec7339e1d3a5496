#include "windows/FocusReturn.h"

#include "desktop/SceneWindowHints.h"
#include "windows/BaseSceneWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace Corvane::Sentrel {

FocusReturn::FocusReturn(QWidget* home)
    : QObject(home)
    , m_home(home)
{
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn()
{
    qApp->removeEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowActivate)
        m_holder = window;
    // The window system may take the activation away before or after the
    // window hides: the window that held the keyboard last is the one.
    else if (event->type() == QEvent::Hide && window == m_holder && window != m_home)
        returnTo(originOf(window), window);
    return false;
}

QWidget* FocusReturn::originOf(const QWidget* closing) const
{
    const QWidget* parent = closing->parentWidget();
    return parent ? parent->window() : m_home;
}

// Once the closing window is gone, unless another window of the program
// has taken the keyboard meanwhile, or the closing one is on its way back
// (a scene window hidden as Qt makes it anew for "Always on top").
void FocusReturn::returnTo(QWidget* origin, const QWidget* closing)
{
    const QPointer<const BaseSceneWindow> sceneWindow = qobject_cast<const BaseSceneWindow*>(closing);
    QMetaObject::invokeMethod(
        this,
        [origin = QPointer<QWidget>(origin), closing, sceneWindow] {
            const QWidget* active = QApplication::activeWindow();
            if (!origin || !origin->isVisible() || (active && active != closing))
                return;
            if (sceneWindow && sceneWindow->isShownOrShowing())
                return;
            origin->activateWindow();
            SceneWindowHints::activate(origin);
        },
        Qt::QueuedConnection);
}

} // namespace Corvane::Sentrel
