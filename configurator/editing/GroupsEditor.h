#pragma once

#include "editing/BaseEditorDialog.h"

#include <QList>

class QComboBox;

namespace Corvane::Configurator::Editors {

// Chooses up to ten groups (1..255; 0 in a row means no group).
//
// Return follows the rule of every editor dialog: after a value typed or
// stepped to in a row, Return takes it and passes on to the next row; a
// Return with nothing pending confirms the dialog.
class GroupsEditor : public BaseEditorDialog
{
    Q_OBJECT

public:
    static constexpr int ROWS = 10;

    explicit GroupsEditor(const QList<int>& groups, QWidget* parent = nullptr);

    // Appends the chosen groups in row order, each once.
    void getSelectedGroups(QList<int>& groups) const;
    QComboBox* combo(int row) const { return m_combos.value(row); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether key, pressed on a closed drop-down, changes its value.
    static bool changesValue(const QKeyEvent& key);
    void showHelp(int row);

    QList<QComboBox*> m_combos;
    // The row whose value was typed or stepped to and not yet taken by
    // Return; -1 for none.
    int m_pendingRow = -1;
};

} // namespace Corvane::Configurator::Editors
