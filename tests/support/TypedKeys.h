#pragma once

#include <QTest>
#include <QWidget>

// Typing as a keyboard does, also characters that have no key code of
// their own (Arabic-Indic digits and separators): those arrive as key
// events carrying only their text, as an input method delivers them.
namespace TypedKeys {

inline void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace TypedKeys
