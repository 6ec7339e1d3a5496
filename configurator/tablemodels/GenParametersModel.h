#pragma once

#include "tablemodels/PropertyTableModel.h"

namespace Corvane::Devices {
class GuiProperties;
}

namespace Corvane::Configurator::TableModels {

// The general parameters of a project: the language and the temperature
// unit the control program runs with, written at once into the project.
class GenParametersModel : public PropertyTableModel
{
    Q_OBJECT

public:
    enum FieldType { NoField = 0, LanguageField = 1, TemperatureField = 2 };

    explicit GenParametersModel(Devices::GuiProperties& properties, QObject* parent = nullptr);

    FieldType getFieldType(const QModelIndex& index) const;

private:
    QVariant languageValue(int role) const;
    QVariant temperatureValue(int role) const;
    void setLanguage(const QString& language);
    void setTemperatureUnit(int unit);
    QString languageName() const;

    Devices::GuiProperties& m_properties;
};

} // namespace Corvane::Configurator::TableModels
