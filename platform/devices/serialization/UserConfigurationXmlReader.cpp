/*
 * Reads a user settings file. read starts the guard and enters the root, then readRoot checks the
 * format and walks the children, dispatching gui, devices and projectDevices elements. Device
 * settings are gathered into a map keyed by project id and handed to the properties only when the
 * guard finishes without failure. GUI values, by contrast, are written into the properties as they
 * are read. The guard's countItem bounds how many entries a file may hold; when it refuses, the
 * readers stop or skip.
 */
#include "UserConfigurationXmlReader.h"

#include "UserConfigurationProperties.h"
#include "UserConfigurationXmlSerializer.h"
#include "XmlReadLimits.h"

#include <QCoreApplication>

namespace Corvane::Devices::Serialization {

// The serializer writes with these same constants, so writer and reader cannot drift apart on
// these names.
const QString UserConfigurationXmlReader::ROOT_ELEMENT = QStringLiteral("userSettings");
const QString UserConfigurationXmlReader::PROJECT_DEVICES_ELEMENT = QStringLiteral("projectDevices");
const QString UserConfigurationXmlReader::PROJECT_ATTRIBUTE = QStringLiteral("project");

namespace {

using L = XmlReadLimits;

// Far more favourite windows than fit on any desktop.
const int MAX_FAVORITES = 1000;

// Scales of pages this version does not know are dropped.
bool isKnownPageType(int page)
{
    // A plain scan over the known page types. Any integer not among them is rejected.
    for (ConfigPage::PageType known : ConfigPage::allPageTypes()) {
        if (known == page)
            return true;
    }
    return false;
}

} // namespace

bool UserConfigurationXmlReader::read(const QByteArray& data, UserConfigurationProperties& properties)
{
    // Resets the guard on the new data. Clearing the id stops a previous read's project id from
    // leaking into this one.
    m_guard.start(data);
    m_configId = QUuid();
    // readRoot runs only when the root element is the expected one.
    if (m_guard.enterRoot(ROOT_ELEMENT, QT_TRANSLATE_NOOP("Devices", "The file does not hold user settings.")))
        readRoot(properties);
    return !m_guard.hasFailed();
}

void UserConfigurationXmlReader::readRoot(UserConfigurationProperties& properties)
{
    // A missing format is taken as the current version, so such files are read as current.
    const int format = L::intAttribute(m_xml, QStringLiteral("format"),
                                       UserConfigurationXmlSerializer::FORMAT_VERSION);
    // With FORMAT_VERSION 1, a file with format 2 fails, while format 0 or 1 is read.
    if (!m_xml.hasError() && format > UserConfigurationXmlSerializer::FORMAT_VERSION) {
        m_guard.fail(QCoreApplication::translate("Devices", "The user settings were written by a newer version of the program."));
        return;
    }
    // A missing or unparsable configId yields a null id. Device settings from a "devices" element
    // are then stored under that null id.
    m_configId = QUuid(L::textAttribute(m_xml, QStringLiteral("configId")));
    UserDeviceSettings settings;
    bool hasSettings = false;
    QMap<QUuid, UserDeviceSettings> projects;
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("gui")) {
            readGui(properties.gui());
        } else if (m_xml.name() == QLatin1String("devices")) {
            readDeviceSettings(settings);
            hasSettings = true;
        } else if (m_xml.name() == PROJECT_DEVICES_ELEMENT) {
            // projectDevices elements for different projects can appear in any number. A later one
            // with the same id replaces an earlier one.
            readProjectDevices(projects);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // The project the file names keeps its "devices" element, whatever
    // another element says.
    if (hasSettings)
        projects.insert(m_configId, settings);
    // On failure the gathered map is discarded, though GUI values already set stay changed in the
    // properties.
    if (m_guard.finish())
        properties.setProjectsSettings(projects);
}

void UserConfigurationXmlReader::readProjectDevices(QMap<QUuid, UserDeviceSettings>& projects)
{
    const QUuid project(L::textAttribute(m_xml, PROJECT_ATTRIBUTE));
    UserDeviceSettings settings;
    // Children are read even when the id is null, so the element is still consumed and its entries
    // still counted.
    readDeviceSettings(settings);
    // Settings without a project id belong to no project that can be shown.
    if (!project.isNull())
        projects.insert(project, settings);
}

void UserConfigurationXmlReader::readGui(GuiProperties& gui)
{
    // Each attribute falls back to the value already held, so a missing attribute leaves that
    // setting unchanged.
    gui.setLanguage(L::textAttribute(m_xml, QStringLiteral("language"), gui.language()));
    gui.setDimension(L::intAttribute(m_xml, QStringLiteral("dimension"), gui.dimension()));
    gui.setTransparency(L::intAttribute(m_xml, QStringLiteral("transparency"), gui.transparency()));
    gui.setHideLabelsTimeout(L::intAttribute(m_xml, QStringLiteral("hideLabelsTimeout"), gui.hideLabelsTimeout()));
    gui.setGoHomepageTimeout(L::intAttribute(m_xml, QStringLiteral("goHomepageTimeout"), gui.goHomepageTimeout()));
    gui.setSkin(L::textAttribute(m_xml, QStringLiteral("skin"), gui.skin()));
    // Only 1 is kept as 1; any other number, such as 2 or -1, becomes 0.
    gui.setTemperatureUnit(L::intAttribute(m_xml, QStringLiteral("temperatureUnit"), gui.temperatureUnit()) == 1 ? 1 : 0);
    gui.setPosition(QPoint(L::intAttribute(m_xml, QStringLiteral("x"), gui.position().x()),
                           L::intAttribute(m_xml, QStringLiteral("y"), gui.position().y())));
    gui.setAlwaysOnTop(L::boolAttribute(m_xml, QStringLiteral("onTop"), gui.alwaysOnTop()));
    gui.setTempConfigFileName(L::textAttribute(m_xml, QStringLiteral("tempConfig"), gui.tempConfigFileName()));
    gui.setInstallConfigFileName(L::textAttribute(m_xml, QStringLiteral("installConfig"), gui.installConfigFileName()));
    gui.setLastConfigFolderPath(L::textAttribute(m_xml, QStringLiteral("lastFolder"), gui.lastConfigFolderPath()));
    gui.setLastDefConfigId(L::textAttribute(m_xml, QStringLiteral("lastDefConfigId"), gui.lastDefConfigId()));
    gui.setLastDefConfigVersion(L::intAttribute(m_xml, QStringLiteral("lastDefConfigVersion"), gui.lastDefConfigVersion()));
    gui.setIsUserConfDialogMaximized(L::boolAttribute(m_xml, QStringLiteral("dialogMaximized"), gui.isUserConfDialogMaximized()));
    gui.setUserConfDialogSize(QSize(L::intAttribute(m_xml, QStringLiteral("dialogWidth"), gui.userConfDialogSize().width()),
                                    L::intAttribute(m_xml, QStringLiteral("dialogHeight"), gui.userConfDialogSize().height())));
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        // When countItem refuses, the element is skipped without being read.
        if (m_xml.name() == QLatin1String("carouselScale") && m_guard.countItem()) {
            const int page = L::intAttribute(m_xml, QStringLiteral("page"), 0);
            const double scale = L::doubleAttribute(m_xml, QStringLiteral("scale"),
                                                    GuiProperties::DEFAULT_CAROUSEL_SCALE);
            // A scale for a page that isn't known is read but dropped.
            if (isKnownPageType(page))
                gui.setCarouselScale(ConfigPage::PageType(page), scale);
        }
        // Each child is skipped to its end tag after its attributes are read.
        m_xml.skipCurrentElement();
    }
}

void UserConfigurationXmlReader::readDeviceSettings(UserDeviceSettings& settings)
{
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        // The name is taken before the counting and attribute reads that follow.
        const QStringView name = m_xml.name();
        // Every child counts against the guard, known or not, before it is dispatched.
        if (!m_guard.countItem())
            return;
        // Missing ids default to 0, and a missing sub to ItemKey::INVALID_SUB_ID.
        const int device = L::intAttribute(m_xml, QStringLiteral("device"), 0);
        const int sub = L::intAttribute(m_xml, QStringLiteral("sub"), ItemKey::INVALID_SUB_ID);
        if (name == QLatin1String("favorite")) {
            // The 1001st favourite fails the whole read rather than being dropped.
            if (settings.favorites().size() >= MAX_FAVORITES) {
                m_guard.fail(QCoreApplication::translate("Devices", "The file holds too many favourites."));
                return;
            }
            settings.addFavorite(UserDeviceSettings::Favorite(
                device, sub, L::intAttribute(m_xml, QStringLiteral("page"), 0),
                L::intAttribute(m_xml, QStringLiteral("x"), 0), L::intAttribute(m_xml, QStringLiteral("y"), 0),
                L::doubleAttribute(m_xml, QStringLiteral("scale"), 1.0),
                L::boolAttribute(m_xml, QStringLiteral("onTop"), false),
                L::doubleAttribute(m_xml, QStringLiteral("opacity"), 1.0)));
        } else if (name == QLatin1String("name")) {
            settings.setItemName(device, L::textAttribute(m_xml, QStringLiteral("text")), sub);
        } else if (name == QLatin1String("order")) {
            // readOrder reads through its own end tag, so skipping here would skip the rest of the
            // parent. That is why the loop continues instead.
            readOrder(settings);
            continue;
        } else if (name == QLatin1String("tariff")) {
            // A tariff without a value is stored as 0.0.
            settings.setItemTariff(device, sub, L::doubleAttribute(m_xml, QStringLiteral("value"), 0.0));
        }
        m_xml.skipCurrentElement();
    }
}

void UserConfigurationXmlReader::readOrder(UserDeviceSettings& settings)
{
    const int page = L::intAttribute(m_xml, QStringLiteral("page"), 0);
    const int sub = L::intAttribute(m_xml, QStringLiteral("sub"), ItemKey::INVALID_SUB_ID);
    QList<int> ids;
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        // Children other than id are skipped without being counted.
        if (m_xml.name() != QLatin1String("id")) {
            m_xml.skipCurrentElement();
            continue;
        }
        // Returning here leaves this page's order unset.
        if (!m_guard.countItem())
            return;
        // Reading the element text consumes the id element up to its end tag.
        ids.append(L::intElementText(m_xml));
    }
    // With no id children, an empty order is stored for the page.
    settings.setPageItemsOrder(page, ids, sub);
}

} // namespace Corvane::Devices::Serialization
