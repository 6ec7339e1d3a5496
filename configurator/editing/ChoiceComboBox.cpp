/*
 * Keeps browsing apart from choosing. Keys, the wheel and typed digits change the entry while
 * m_navigating is set, and that flag silences chosen(). A change made with the flag clear, or an
 * activation from the opened list, emits chosen(), and a list pick also sets m_picked. Digits skip
 * QComboBox and build a number over successive presses.
 */
#include "editing/ChoiceComboBox.h"

#include "time/Clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace Corvane::Configurator::Editors {

ChoiceComboBox::ChoiceComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_navigating)
            emit chosen();
    });
    // A pick in the list activates even the entry already shown.
    connect(this, &QComboBox::activated, this, [this] {
        if (m_navigating)
            return;
        m_picked = true;
        emit chosen();
    });
}

void ChoiceComboBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isDigit()) {
        selectTypedNumber(text.at(0));
        return;
    }
    m_typed.clear();
    // The rollback clears the flag again when the scope ends, so any currentIndexChanged fired
    // inside the base handler sees it set.
    const QScopedValueRollback<bool> navigating(m_navigating, true);
    QComboBox::keyPressEvent(event);
}

void ChoiceComboBox::wheelEvent(QWheelEvent* event)
{
    m_typed.clear();
    const QScopedValueRollback<bool> navigating(m_navigating, true);
    QComboBox::wheelEvent(event);
}

void ChoiceComboBox::selectTypedNumber(QChar digit)
{
    const qint64 now = Time::Clock::program()->monotonicMsecs();
    // keyboardInputInterval is the platform's gap for type-ahead; a digit typed after a longer
    // pause starts a new number.
    if (now - m_typedAt > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_typedAt = now;
    // The entries spell their numbers in ASCII digits, whatever digits the
    // keyboard gives.
    const QString typed = m_typed + QChar(u'0' + digit.digitValue());
    const int entry = entrySpelledBy(typed);
    if (entry < 0) {
        QApplication::beep();
        return;
    }
    m_typed = typed;
    const QScopedValueRollback<bool> navigating(m_navigating, true);
    setCurrentIndex(entry);
}

int ChoiceComboBox::entrySpelledBy(const QString& number) const
{
    const int entry = findText(number, Qt::MatchExactly);
    // An exact match wins, so "6" selects the entry "6" before "60". Otherwise the first entry
    // that starts with the digits is selected.
    return entry >= 0 ? entry : findText(number, Qt::MatchStartsWith);
}

} // namespace Corvane::Configurator::Editors
