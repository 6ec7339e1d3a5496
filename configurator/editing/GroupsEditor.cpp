/*
 * Shows ten combos of values 0 to 255, one per group row, seeded from the given groups, and
 * returns the chosen non-zero groups. The dialog filters each combo's events. Focus shows that
 * row's help and clears any pending value, and a value-changing key marks the row pending. A
 * Return on the pending row moves focus to the next row instead of reaching the dialog.
 */
#include "editing/GroupsEditor.h"

#include "common/HelpMessage.h"
#include "editing/ChoiceComboBox.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace Corvane::Configurator::Editors {

namespace {

constexpr int MAX_GROUP = 255;

QString rowCaption(int row)
{
    return QObject::tr("Group ") + QString::number(row + 1);
}

} // namespace

GroupsEditor::GroupsEditor(const QList<int>& groups, QWidget* parent)
    : BaseEditorDialog(false, parent)
{
    setSizeHint(QSize(200, 380));
    auto* form = new QFormLayout;
    contentLayout()->addLayout(form);
    // A list with more than ROWS entries is ignored as a whole, and every row then opens on 0.
    const bool useGroups = !groups.isEmpty() && groups.size() <= ROWS;
    for (int row = 0; row < ROWS; ++row) {
        auto* combo = new ChoiceComboBox(this);
        for (int value = 0; value <= MAX_GROUP; ++value)
            combo->addItem(QString::number(value), value);
        const int group = useGroups ? groups.value(row, 0) : 0;
        // Item index equals the value, so a group in range selects itself, and anything outside 0
        // to 255 opens on 0. Example: {3, 7} gives rows 3 and 7, then eight 0s.
        combo->setCurrentIndex(group >= 0 && group <= MAX_GROUP ? group : 0);
        combo->installEventFilter(this);
        form->addRow(rowCaption(row), combo);
        m_combos.append(combo);
    }
}

void GroupsEditor::getSelectedGroups(QList<int>& groups) const
{
    for (const QComboBox* combo : m_combos) {
        const int group = combo->currentData().toInt();
        // Index 0 means no group. Groups already in the list, whether passed in or appended
        // earlier, are skipped: rows 5, 0, 5, 9 append 5 and 9.
        if (combo->currentIndex() != 0 && !groups.contains(group))
            groups.append(group);
    }
}

bool GroupsEditor::changesValue(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.size() == 1 && text.at(0).isDigit())
        return true;
    // Alt with an arrow opens the list rather than stepping, so Alt combinations never count as a
    // change.
    if (key.modifiers() & Qt::AltModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void GroupsEditor::showHelp(int row)
{
    displayHelpMessage(
        HelpMessage(rowCaption(row),
                    tr("A group the device belongs to, from 1 to 255: the device also answers the commands sent to "
                       "the group. 0: no group."))
            .toHtml());
}

bool GroupsEditor::eventFilter(QObject* watched, QEvent* event)
{
    const int row = int(m_combos.indexOf(static_cast<QComboBox*>(watched)));
    if (row < 0)
        return BaseEditorDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        m_pendingRow = -1;
        showHelp(row);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            if (changesValue(*key))
                m_pendingRow = row;
        } else if (m_pendingRow == row) {
            // The value is taken; the next one is typed in the next row.
            m_pendingRow = -1;
            // The last row has no next row and keeps the focus. Returning true consumes the event,
            // so this Return does not confirm the dialog.
            m_combos.value(row + 1, m_combos.at(row))->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return BaseEditorDialog::eventFilter(watched, event);
}

} // namespace Corvane::Configurator::Editors
