#pragma once

#include <QLocale>
#include <QScopeGuard>

// The language a test program shows numbers, dates and times in. Every test
// program starts in the C locale, whatever language the machine or the
// person running it has chosen (LANG, LC_ALL): the texts the tests expect
// are written in it (TestLocale.cpp). A test of how numbers, dates or times
// read in a language chooses that language itself, for as long as it needs.
// The layout direction does not follow LANG: Qt takes it from the
// translations installed, so a test that installs a right-to-left catalogue
// or turns the direction sets it back to left to right itself.
namespace TestLocale {

// Shows numbers, dates and times in locale until the returned guard goes,
// then in the C locale again.
[[nodiscard]] inline auto use(const QLocale& locale)
{
    QLocale::setDefault(locale);
    return qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
}

} // namespace TestLocale
