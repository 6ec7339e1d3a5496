/*
 * Keeps one process-wide set of QTranslator objects installed in QCoreApplication for a single
 * locale. updateTranslators() first removes and deletes the set it installed before, then records
 * the locale and sets the default QLocale. It then tries the program's file, each additional
 * target's file and Qt's base file. Only translators that both load and install are kept in
 * m_translators, and the destructor deletes them.
 */
#include "utilities/Localization/TranslatorsManager.h"

#include "utilities/PathProvider.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Corvane::Utilities::Localization {

TranslatorsManager* TranslatorsManager::instance()
{
    // A function-local static is built on the first call and destroyed at program exit, so the
    // destructor's qDeleteAll runs then.
    static TranslatorsManager manager;
    return &manager;
}

TranslatorsManager::~TranslatorsManager()
{
    qDeleteAll(m_translators);
}

void TranslatorsManager::updateTranslators(const QString& locale)
{
    // Without this step, a switch from "de" to "fr" would leave the German translators installed,
    // and Qt would still consult them.
    removeTranslators();
    m_currentLocale = locale;
    // Numbers, dates and times are shown and read in the chosen language,
    // whatever the system's own locale is.
    QLocale::setDefault(QLocale(locale));
    const QString folder = PathProvider::translationsPath();
    installTranslator(QCoreApplication::applicationName() + u'_' + locale, folder);
    // For a target "core" and locale "fr", this tries "core_fr" in the same folder as the
    // program's own file.
    for (const QString& target : std::as_const(m_additionalTargets))
        installTranslator(target + u'_' + locale, folder);
    // Qt searches translators in reverse order of installation, so this file, installed last, is
    // consulted first.
    installTranslator(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString TranslatorsManager::currentLocale() const
{
    return m_currentLocale;
}

void TranslatorsManager::setAdditionalTranslatableTargets(const QStringList& targets)
{
    m_additionalTargets = targets;
}

QStringList TranslatorsManager::additionalTranslatableTargets() const
{
    return m_additionalTargets;
}

void TranslatorsManager::removeTranslators()
{
    for (QTranslator* translator : std::as_const(m_translators)) {
        // The translator is uninstalled before it is deleted, so the application never keeps a
        // pointer to a freed translator.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
}

void TranslatorsManager::installTranslator(const QString& fileName, const QString& folder)
{
    auto* translator = new QTranslator;
    // A file that is missing or fails to install is deleted at once, so m_translators holds only
    // installed translators, which removeTranslators() relies on.
    if (translator->load(fileName, folder) && QCoreApplication::installTranslator(translator))
        m_translators.append(translator);
    else
        delete translator;
}

} // namespace Corvane::Utilities::Localization
