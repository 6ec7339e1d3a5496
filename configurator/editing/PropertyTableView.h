#pragma once

#include <QTableView>

namespace Corvane::Configurator {

// The table of a pane of properties: Tab and Shift+Tab go from value to
// value, passing over the captions.
//
// Up and Down walk the rows: a drop-down that opened as the user walked
// onto its row passes them on, closing with no value changed, until the
// user does something else in it (types, opens its list); then, as any
// drop-down, it steps through its entries.
class PropertyTableView : public QTableView
{
    Q_OBJECT

public:
    explicit PropertyTableView(QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isRowStep(const QKeyEvent& event);

    // An Up or Down press is moving the current row now.
    bool m_walking = false;
};

} // namespace Corvane::Configurator
