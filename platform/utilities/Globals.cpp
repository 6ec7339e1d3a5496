/*
 * Supplies fixed product names, Updater switches and library names. It also installs a message
 * handler that drops Qt debug messages unless CORVANE_DEBUG is set, and passes every other message
 * to the handler installed before it.
 */
#include "utilities/Globals.h"

#include <QCoreApplication>

namespace Corvane::Utilities {

const QString Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH = QStringLiteral("/automaticupdate");
const QString Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH = QStringLiteral("/inifile");
const QString Globals::UPDATER_LOCALE_ARGUMENT_SWITCH = QStringLiteral("/locale");

namespace {

QtMessageHandler previousHandler = nullptr;

void noDebugOutputHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// QT_TRANSLATE_NOOP only marks the text for translation under this context. defaultSkinName
// translates it at call time, and defaultSkinEnglishName returns it unchanged.
const char* const DEFAULT_SKIN_NAME = QT_TRANSLATE_NOOP("Corvane::Utilities::Globals", "Default");

} // namespace

QString Globals::defaultSkinName()
{
    // The context must match the one given to QT_TRANSLATE_NOOP, or the lookup finds no
    // translation.
    return QCoreApplication::translate("Corvane::Utilities::Globals", DEFAULT_SKIN_NAME);
}

QString Globals::defaultSkinEnglishName()
{
    return QString::fromLatin1(DEFAULT_SKIN_NAME);
}

QString Globals::productFamily()
{
    return QStringLiteral("Vantrel");
}

int Globals::company()
{
    return 2;
}

QString Globals::gadgetsLibName()
{
    return QStringLiteral("Gadgets");
}

QString Globals::devicesLibName()
{
    return QStringLiteral("Devices");
}

QString Globals::platformLibName()
{
    return QStringLiteral("Platform");
}

QString Globals::configuratorAppName()
{
    return QStringLiteral("VantrelConfig");
}

QString Globals::sentrelAppName()
{
    return QStringLiteral("TalveraVantrel");
}

QString Globals::appKey(const QString& applicationName, const QString& organisationName)
{
    // Example: appKey("App", "Org") gives "Org.App".
    return organisationName + u'.' + applicationName;
}

void Globals::installNoDebugOutputMsgHandlerIfNeeded()
{
    if (qEnvironmentVariableIsSet("CORVANE_DEBUG"))
        return;
    QtMessageHandler previous = qInstallMessageHandler(noDebugOutputHandler);
    // On a second install, qInstallMessageHandler returns this same handler. Storing it would make
    // the handler call itself without end, so the first previous handler is kept.
    if (previous != noDebugOutputHandler)
        previousHandler = previous;
}

} // namespace Corvane::Utilities
