#include <QLocale>

// Linked into every test program: it starts in the C locale before main()
// runs, so that a test reads the same whether it runs under CTest or by
// hand, in whatever language (see TestLocale.h).
namespace {

const bool C_LOCALE_CHOSEN = [] {
    QLocale::setDefault(QLocale::c());
    return true;
}();

} // namespace
