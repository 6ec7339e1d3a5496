#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QWidget>

// What a window goes through, in order: the sizes it changes to (and where
// it is at each) and the window states it takes on, the program's and the
// window manager's.
class WindowLog : public QObject
{
public:
    explicit WindowLog(QWidget* widget)
        : m_widget(widget)
        , m_last(widget->size())
    {
        widget->installEventFilter(this);
    }
    QList<QSize> sizes;
    QList<QPoint> places;
    QList<Qt::WindowStates> states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget)
            return false;
        if (event->type() == QEvent::Resize && m_widget->size() != m_last) {
            m_last = m_widget->size();
            sizes.append(m_last);
            places.append(m_widget->geometry().topLeft());
        } else if (event->type() == QEvent::WindowStateChange) {
            states.append(m_widget->windowState());
        }
        return false;
    }

private:
    QWidget* m_widget;
    QSize m_last;
};
