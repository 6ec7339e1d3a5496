#pragma once

#include <QTableView>

namespace Corvane::Configurator {

// The table of a pane of properties: Tab and Shift+Tab go from value to
// value, passing over the captions.
class PropertyTableView : public QTableView
{
    Q_OBJECT

public:
    explicit PropertyTableView(QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace Corvane::Configurator
