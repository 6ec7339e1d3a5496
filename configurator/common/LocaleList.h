#pragma once

#include "utilities/Localization/LocaleData.h"

#include <QList>

namespace Corvane::Configurator {

// The languages the Configurator offers: those with a translation
// catalogue, read once. The language menu, the general-parameter rows and
// the language combo show them in this order.
class LocaleList
{
public:
    LocaleList() = delete;

    static const QList<Utilities::Localization::LocaleData>& locales();
};

} // namespace Corvane::Configurator
