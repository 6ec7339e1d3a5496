#pragma once

#include <QPointF>
#include <QToolButton>

#include <optional>

class QMenu;

namespace Corvane::Configurator {

// The tool bar's language button: a flag that opens the language menu at
// once. A click gives it the keyboard, as Tab does, so that the pane keys
// lead from it into the panes (F6 to the pages tree) whether the menu was
// opened with the mouse or the keys. When its menu closes with the pointer
// elsewhere, it drops its hover look: the menu held the mouse while the
// pointer went away, and no leave reached the button.
class LanguageButton : public QToolButton
{
    Q_OBJECT

public:
    LanguageButton(QMenu* menu, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leaveIfPointerGone();

    // Where the pointer last was while the menu was open.
    std::optional<QPointF> m_pointer;
};

} // namespace Corvane::Configurator
