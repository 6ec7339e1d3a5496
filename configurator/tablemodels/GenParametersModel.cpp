/*
 * Shows the project's language and temperature unit as two caption/value rows, and writes each
 * edit straight into the GuiProperties object it holds by reference, so that object must outlive
 * the model. The constructor registers each row with PropertyTableModel as a getter and setter
 * pair, and the base class calls these lambdas from data() and setData(). Value cells give a
 * readable text for the display role and the stored value for the edit and user roles.
 */
#include "tablemodels/GenParametersModel.h"

#include "common/LocaleList.h"
#include "devices/ConfigUtilities.h"
#include "devices/GuiProperties.h"
#include "log/Logger.h"

namespace Corvane::Configurator::TableModels {

namespace {

// Row numbers follow the order of the addProperty calls in the constructor, so reordering those
// calls means changing these constants.
constexpr int ROW_LANGUAGE_INDEX = 0;
constexpr int ROW_TEMPERATURE_INDEX = 1;

// These are the roles a value cell answers, the same three that the caption cells answer under
// Labels::Captions.
bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole;
}

} // namespace

GenParametersModel::GenParametersModel(Devices::GuiProperties& properties, QObject* parent)
    : PropertyTableModel(parent, Labels::Captions)
    , m_properties(properties)
{
    // The lambdas capture this, so each call reads or writes m_properties as it is at that moment.
    addProperty({QT_TR_NOOP("Language"), QT_TR_NOOP("Set the language of the application"),
                 [this](int role) { return languageValue(role); },
                 [this](const QVariant& value) { setLanguage(value.toString()); },
                 {}});
    addProperty({QT_TR_NOOP("Temperature"), QT_TR_NOOP("Set the temperature unit that will be displayed"),
                 [this](int role) { return temperatureValue(role); },
                 [this](const QVariant& value) { setTemperatureUnit(value.toInt()); },
                 {}});
}

// The field is chosen by row alone, so a row's caption cell and value cell give the same field. An
// invalid index, or one from another model, gives NoField.
GenParametersModel::FieldType GenParametersModel::getFieldType(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return NoField;
    switch (index.row()) {
    case ROW_LANGUAGE_INDEX:
        return LanguageField;
    case ROW_TEMPERATURE_INDEX:
        return TemperatureField;
    default:
        return NoField;
    }
}

QString GenParametersModel::languageName() const
{
    // This is a linear search of the offered locales for the stored code, and the first match's
    // display name wins.
    for (const Utilities::Localization::LocaleData& locale : LocaleList::locales()) {
        if (locale.locale() == m_properties.language())
            return locale.displayName();
    }
    // A language not offered (a later version's, or typed into the file)
    // shows as its code, as it stays stored until another is chosen.
    return m_properties.language();
}

QVariant GenParametersModel::languageValue(int role) const
{
    if (!isTextRole(role))
        return {};
    // The display role shows the name, while the edit and user roles give the stored code, which
    // setLanguage receives back unchanged.
    return role == Qt::DisplayRole ? languageName() : m_properties.language();
}

QVariant GenParametersModel::temperatureValue(int role) const
{
    if (!isTextRole(role))
        return {};
    // Only the display role is turned into text; the edit and user roles return the raw integer
    // that setTemperatureUnit stores back.
    if (role == Qt::DisplayRole)
        return Devices::ConfigUtilities::getTemperatureString(m_properties.temperatureUnit());
    return m_properties.temperatureUnit();
}

void GenParametersModel::setLanguage(const QString& language)
{
    // The change goes into the shared properties at once, and there is no copy held here to commit
    // or cancel.
    m_properties.setLanguage(language);
    Log::Logger(Log::Logger::Trace) << "Language changed of the project";
}

void GenParametersModel::setTemperatureUnit(int unit)
{
    m_properties.setTemperatureUnit(unit);
    Log::Logger(Log::Logger::Trace) << "Temperature unit changed of the project";
}

} // namespace Corvane::Configurator::TableModels
