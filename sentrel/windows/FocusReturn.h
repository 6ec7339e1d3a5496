#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace Corvane::Sentrel {

// Gives the keyboard back when one of the program's windows that holds it
// closes or hides: to the window it came from (the parent of a dialog or a
// message box), else to the gadget's window. Window managers do not all
// pass the focus on (openbox leaves no window focused), and the keys of
// the gadget (Escape, the arrows) would reach nothing until it is clicked.
class FocusReturn : public QObject
{
    Q_OBJECT

public:
    // home: the gadget's window; it watches the program's other windows.
    explicit FocusReturn(QWidget* home);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* originOf(const QWidget* closing) const;
    void returnTo(QWidget* origin, const QWidget* closing);

    QWidget* m_home;
    QPointer<QWidget> m_holder;
};

} // namespace Corvane::Sentrel
