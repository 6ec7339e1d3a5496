/*
 * Edits and paints the rows of the gateway tree. paint tints a row before its normal drawing when
 * isRowWrong finds one of two problems. The first is an IP address that is invalid, still the
 * default, or flagged in the project's validation errors for the model's server. The second is a
 * univocal code at the default or flagged. createEditor gives the address-type and viewer rows
 * combos that end editing on any change. Other rows get the base editor, which setEditorData fits
 * with validators for the IP address and password. setModelData converts typed text to ASCII form,
 * lets accepts refuse it with a reason, and only then writes it.
 */
#include "editing/GatewayEditDelegate.h"

#include "editing/DescriptionLimit.h"
#include "editing/ValueRefusal.h"

#include "devices/ConfigUtilities.h"
#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/validation/ConfigurationValidator.h"
#include "devices/validation/ValidationItem.h"
#include "editing/IpTypeEditor.h"
#include "editing/TypedDigitsValidator.h"
#include "editing/TypedIpValidator.h"
#include "editing/TypedNumber.h"
#include "tablemodels/GatewayTreeModel.h"
#include "utilities/GeneralUtilities.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>

namespace Corvane::Configurator::EditDelegates {

using Devices::DeviceNetworkAddress;
using Devices::Validation::ValidationItem;
using TableModels::GatewayTreeModel;
using Utilities::GeneralUtilities;

// Red at half opacity (alpha 128 of 255), filled before the item is drawn over it.
const QColor GatewayEditDelegate::WRONG_ADDRESS_TINT(255, 0, 0, 128);

namespace {

const GatewayTreeModel* gatewayModel(const QModelIndex& index)
{
    return qobject_cast<const GatewayTreeModel*>(index.model());
}

} // namespace

GatewayEditDelegate::GatewayEditDelegate(const Devices::Configuration* project, QObject* parent)
    : BaseEditDelegate(parent)
    , m_project(project)
{
}

bool GatewayEditDelegate::isRowWrong(const QModelIndex& index) const
{
    const GatewayTreeModel* model = gatewayModel(index);
    if (!model)
        return false;
    const GatewayTreeModel::FieldType field = model->getFieldType(index);
    // Without a project no validation errors apply, and only the value itself can make the row
    // wrong.
    const QList<int> errors = m_project ? m_project->deviceErrors(model->serverId()) : QList<int>();
    // The value is always read from the value column, whatever column index is in, so every cell
    // of a wrong row gets the tint.
    const QString value = index.siblingAtColumn(GatewayTreeModel::COLUMN_VALUE_INDEX).data(Qt::EditRole).toString();
    if (field == GatewayTreeModel::IpAddress) {
        QString normalized = value;
        // normalized is the value as isIPAddressValid leaves it. An invalid address counts as
        // wrong, and so does a valid one equal to the default.
        if (!GeneralUtilities::isIPAddressValid(normalized, QChar(), true)
            || normalized == DeviceNetworkAddress::IP_DEFAULT_VALUE)
            return true;
        return errors.contains(ValidationItem::InvalidIp) || errors.contains(ValidationItem::DuplicateIp);
    }
    if (field == GatewayTreeModel::UnivocalCode)
        return value.toInt() == DeviceNetworkAddress::UC_DEFAULT_VALUE || errors.contains(ValidationItem::InvalidUc);
    return false;
}

void GatewayEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (isRowWrong(index))
        painter->fillRect(option.rect, WRONG_ADDRESS_TINT);
    BaseEditDelegate::paint(painter, option, index);
}

QSize GatewayEditDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == 0)
        return {200, option.rect.height()};
    return BaseEditDelegate::sizeHint(option, index);
}

QWidget* GatewayEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const GatewayTreeModel* model = gatewayModel(index);
    const GatewayTreeModel::FieldType field = model ? model->getFieldType(index) : GatewayTreeModel::NoField;
    QComboBox* combo = nullptr;
    if (field == GatewayTreeModel::AddressType) {
        combo = new Editors::IpTypeEditor(index.data(Qt::EditRole).toInt(), parent);
    } else if (field == GatewayTreeModel::Viewer) {
        combo = new QComboBox(parent);
        combo->addItem(Devices::ConfigUtilities::getEnabledString(false), false);
        combo->addItem(Devices::ConfigUtilities::getEnabledString(true), true);
        // Item data false and true match the stored bool, so setModelData can write currentData as
        // it is.
        combo->setCurrentIndex(index.data(Qt::EditRole).toBool() ? 1 : 0);
    }
    if (combo) {
        // Any index change, by mouse or key, ends editing at once, so setModelData runs for each
        // choice.
        connect(combo, &QComboBox::currentIndexChanged, this, &BaseEditDelegate::endEditing);
        return combo;
    }
    // Other fields, and indexes of another model, get the base editor; setEditorData adapts it
    // when it is a QLineEdit.
    return BaseEditDelegate::createEditor(parent, option, index);
}

void GatewayEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const GatewayTreeModel* model = gatewayModel(index);
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (model && lineEdit) {
        const GatewayTreeModel::FieldType field = model->getFieldType(index);
        if (field == GatewayTreeModel::IpAddress) {
            // What is typed shows as typed, in the order typed, in the
            // user's own digits and separators: an address reads left to
            // right in every language. Every number keeps the digits typed,
            // also above 255: the address is checked as a whole when it is
            // committed, rather than keystrokes being dropped unseen.
            lineEdit->setLayoutDirection(Qt::LeftToRight);
            lineEdit->setValidator(new TypedIpValidator(lineEdit));
            // Qt can call setEditorData again on an open editor; UniqueConnection keeps a single
            // connection per editor.
            connect(lineEdit, &QLineEdit::textEdited, this, &GatewayEditDelegate::onIpAddressEdited, Qt::UniqueConnection);
        } else if (field == GatewayTreeModel::Password) {
            // Digits only, in any script; the length is checked when
            // committed. (An input mask would show a stored password
            // shorter than it as blank.)
            lineEdit->setLayoutDirection(Qt::LeftToRight);
            // 9 is also the longest password that accepts lets through.
            lineEdit->setValidator(new TypedDigitsValidator(9, lineEdit));
        }
    }
    if (qobject_cast<QComboBox*>(editor))
        return; // built with the current value
    BaseEditDelegate::setEditorData(editor, index);
}

void GatewayEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Combos commit their item data directly, with no refusal check.
        model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    // A plant's description has the same length limit as a device's: a
    // longer one is cut only when the user agrees, never silently at save.
    const GatewayTreeModel* gateway = gatewayModel(index);
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (gateway && lineEdit && gateway->getFieldType(index) == GatewayTreeModel::Description) {
        // An empty optional leaves the stored description unchanged.
        if (const std::optional<QString> text = DescriptionLimit::textToStore(lineEdit->text(), editor))
            model->setData(index, *text, Qt::EditRole);
        return;
    }
    if (!gateway || !lineEdit) {
        BaseEditDelegate::setModelData(editor, model, index);
        return;
    }
    // Numbers typed in the user's own digits are stored as the project
    // writes them: ASCII digits, an address with dots.
    const int field = gateway->getFieldType(index);
    const QString typed = lineEdit->text();
    // An address typed in the user's own digits becomes ASCII digits with dots; every other
    // line-edit field goes through asciiDigits.
    QString stored = field == GatewayTreeModel::IpAddress ? TypedNumber::ipAddress(typed) : TypedNumber::asciiDigits(typed);
    if (!accepts(field, typed, stored, editor, index))
        return;
    if (field == GatewayTreeModel::IpAddress)
        GeneralUtilities::isIPAddressValid(stored, QChar(), true);
    model->setData(index, stored, Qt::EditRole);
}

bool GatewayEditDelegate::accepts(int field, const QString& typed, const QString& read, QWidget* editor,
                                  const QModelIndex& index) const
{
    QString refusal;
    // Each field is checked on read, but the message quotes typed, so the user sees what they
    // entered.
    if (field == GatewayTreeModel::IpAddress && !Devices::Validation::ConfigurationValidator::isIpAddressValid(read))
        refusal = tr("\"%1\" is not a valid IP address: it has four numbers from 0 to 255, separated by dots, "
                     "such as 192.168.1.20. The address was not changed.")
                      .arg(typed);
    else if (field == GatewayTreeModel::UnivocalCode && !QRegularExpression(QStringLiteral("^[0-9]{1,9}$")).match(read).hasMatch())
        refusal = tr("\"%1\" is not a valid univocal code: it is a whole number of up to 9 digits. "
                     "The univocal code was not changed.")
                      .arg(typed);
    else if (field == GatewayTreeModel::Password && !QRegularExpression(QStringLiteral("^[0-9]{5,9}$")).match(read).hasMatch())
        refusal = tr("The password must have 5 to 9 digits. The password was not changed.");
    // Any other field leaves refusal empty.
    return ValueRefusal::accepts(editor, index, refusal);
}

void GatewayEditDelegate::onIpAddressEdited()
{
    auto* lineEdit = qobject_cast<QLineEdit*>(sender());
    if (!lineEdit)
        return;
    QString normalized = lineEdit->text();
    // Nothing is rewritten while the text is not yet a valid address or is already in normalized
    // form, so partial typing is left alone.
    if (!GeneralUtilities::isIPAddressValid(normalized, QChar(), true) || normalized == lineEdit->text())
        return;
    const int cursor = lineEdit->cursorPosition();
    // setText moves the cursor to the end; restoring the old position keeps the user's place while
    // the text is rewritten.
    lineEdit->setText(normalized);
    lineEdit->setCursorPosition(cursor);
}

} // namespace Corvane::Configurator::EditDelegates
