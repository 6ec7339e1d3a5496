#include "app/LanguageButton.h"

#include <QCoreApplication>
#include <QHoverEvent>
#include <QMenu>
#include <QMouseEvent>

namespace Corvane::Configurator {

LanguageButton::LanguageButton(QMenu* menu, QWidget* parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setMenu(menu);
    setIcon(QIcon(QStringLiteral(":/Images/flags.png")));
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("languageButton"));
    setFocusPolicy(Qt::StrongFocus);
    // While open, the menu has every pointer event, wherever the pointer is.
    menu->installEventFilter(this);
    connect(menu, &QMenu::aboutToShow, this, [this] { m_pointer.reset(); });
    // Once the menu has closed and the pointer is the window's again.
    connect(menu, &QMenu::aboutToHide, this, &LanguageButton::leaveIfPointerGone, Qt::QueuedConnection);
}

bool LanguageButton::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        m_pointer = static_cast<QMouseEvent*>(event)->globalPosition();
        break;
    default:
        break;
    }
    return QToolButton::eventFilter(watched, event);
}

void LanguageButton::leaveIfPointerGone()
{
    if (!m_pointer || !underMouse() || rect().contains(mapFromGlobal(*m_pointer).toPoint()))
        return;
    // The leave that the window would have sent, had the menu not held the
    // mouse when the pointer went away.
    const QPointF pointer = *m_pointer;
    setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(this, &leave);
    if (testAttribute(Qt::WA_Hover)) {
        QHoverEvent hoverLeave(QEvent::HoverLeave, QPointF(-1, -1), pointer, mapFromGlobal(pointer));
        QCoreApplication::sendEvent(this, &hoverLeave);
    }
    update();
}

} // namespace Corvane::Configurator
