/*
 * Three-row, two-column table of presence, currency and tariff, held only in the model's own
 * members. Column 0 shows the row labels and column 1 the values. Display gives text for the view,
 * while edit and user roles give the raw bool, int and double for editors. setData() writes the
 * raw value back into the member and reports the cell.
 */
#include "tablemodels/EconomicEvalTableModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/StringConsts.h"

#include <QLocale>

namespace Corvane::Configurator::TableModels {

namespace {

// In the language's digits and decimal point, as one word: the way the
// tariff is typed.
QString shownNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Six significant digits with no grouping. In an English locale 1234.5678 shows as "1234.57"
    // rather than "1,234.57", and a comma-decimal locale shows "1234,57".
    return locale.toString(value, 'g', 6);
}

} // namespace

EconomicEvalTableModel::EconomicEvalTableModel(bool presence, int currency, double tariff, QObject* parent)
    : BaseModel(parent)
    , m_presence(presence)
    , m_currency(currency)
    , m_tariff(tariff)
{
}

int EconomicEvalTableModel::rowCount(const QModelIndex& parent) const
{
    // Fixed at the three rows PresenceRow, CurrencyRow and TariffRow; a valid parent has none.
    return parent.isValid() ? 0 : 3;
}

int EconomicEvalTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant EconomicEvalTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    if (index.column() == 0) {
        // Labels exist only as display text, so editors get nothing from column 0.
        if (role != Qt::DisplayRole)
            return {};
        switch (index.row()) {
        case PresenceRow: return QObject::tr("Presence");
        case CurrencyRow: return QObject::tr("Currency");
        case TariffRow: return QObject::tr("Tariff");
        default: return {};
        }
    }
    if (role == Qt::DisplayRole) {
        switch (index.row()) {
        // Presence shows as yes or no, and currency as its name rather than its number.
        case PresenceRow: return Devices::ConfigUtilities::getYesNoString(m_presence);
        case CurrencyRow: return Devices::StringConsts::getCurrencyString(m_currency);
        case TariffRow: return shownNumber(m_tariff);
        default: return {};
        }
    }
    if (role == Qt::EditRole || role == Qt::UserRole) {
        switch (index.row()) {
        case PresenceRow: return m_presence;
        case CurrencyRow: return m_currency;
        case TariffRow: return m_tariff;
        default: return {};
        }
    }
    return {};
}

Qt::ItemFlags EconomicEvalTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool EconomicEvalTableModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    // The role is ignored and only the value column is written, so any role edits.
    if (!index.isValid() || index.model() != this || index.column() != 1)
        return false;
    switch (index.row()) {
    case PresenceRow:
        m_presence = value.toBool();
        break;
    case CurrencyRow:
        m_currency = value.toInt();
        break;
    case TariffRow: {
        bool ok = false;
        const double tariff = value.toDouble(&ok);
        // A value that does not convert to a number sets the tariff to 0.0; for example, "abc"
        // becomes 0.0.
        m_tariff = ok ? tariff : 0.0;
        break;
    }
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

HelpMessage EconomicEvalTableModel::getHelpMessage(const QModelIndex& index) const
{
    // An invalid index maps to -1 and gets the empty message. Both columns of a row share the same
    // help.
    switch (index.isValid() ? index.row() : -1) {
    case PresenceRow: return {tr("Presence"), tr("Set whether economic evaluation will be shown")};
    case CurrencyRow: return {tr("Currency"), tr("Set the currency")};
    case TariffRow: return {tr("Tariff"), tr("Set the tariff")};
    default: return {};
    }
}

} // namespace Corvane::Configurator::TableModels
