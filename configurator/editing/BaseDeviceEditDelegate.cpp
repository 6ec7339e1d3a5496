/*
 * Delegate for the device tables. For each index it looks up the BaseTableModel and the row's
 * device, and the column decides what happens. Painting lays a translucent red over rows whose
 * device has errors in the project. sizeHint gives the Type, Description, Address and Pul columns
 * minimum widths. Type is edited in a DeviceTypeEditor that commits on any change of entry.
 * setModelData writes Description within the configured limit, Type only on a real choice and
 * Address only from an accepted dialog; everything else goes to BaseEditDelegate.
 */
#include "editing/BaseDeviceEditDelegate.h"

#include "devices/BaseDeviceProperties.h"
#include "devices/Configuration.h"
#include "editing/AddressEditor.h"
#include "editing/DescriptionLimit.h"
#include "editing/DeviceTypeEditor.h"
#include "log/Logger.h"
#include "tablemodels/BaseTableModel.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace Corvane::Configurator::EditDelegates {

using Devices::BaseDeviceProperties;
using Log::Logger;
using TableModels::BaseTableModel;
using TableModels::Column;

// An alpha of 100 out of 255 leaves the cell's text readable under the tint.
const QColor BaseDeviceEditDelegate::ERROR_TINT(255, 0, 0, 100);

BaseDeviceEditDelegate::BaseDeviceEditDelegate(const Devices::Configuration* project, QObject* parent)
    : BaseEditDelegate(parent)
    , m_project(project)
{
}

BaseTableModel* BaseDeviceEditDelegate::model(const QModelIndex& index)
{
    // qobject_cast yields null for any other model, and every caller treats null by falling back
    // to the base behaviour.
    return qobject_cast<BaseTableModel*>(const_cast<QAbstractItemModel*>(index.model()));
}

bool BaseDeviceEditDelegate::isRowMarked(const QModelIndex& index) const
{
    const BaseTableModel* tableModel = model(index);
    const BaseDeviceProperties* device = tableModel ? tableModel->device(index.row()) : nullptr;
    // A null project, or a row without a device, is never marked.
    return device && m_project && !m_project->deviceErrors(device->id()).isEmpty();
}

void BaseDeviceEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The tint is filled after the normal painting so it lies over text and background.
    BaseEditDelegate::paint(painter, option, index);
    if (isRowMarked(index))
        painter->fillRect(option.rect, ERROR_TINT);
}

QSize BaseDeviceEditDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The common columns open at least this wide; a cell whose text needs
    // more (a longer name, another language) widens them.
    const QSize content = BaseEditDelegate::sizeHint(option, index);
    const BaseTableModel* tableModel = model(index);
    if (!tableModel)
        return content;
    const int column = index.column();
    // Only the width is adjusted; the height comes from the cell rectangle.
    const int height = option.rect.height();
    if (column == tableModel->columnIndex(Column::Type))
        return {std::max(180, comboWidth(option, content)), height};
    // Example: content 120 wide gives 150; content 170 wide gives 170.
    if (column == tableModel->columnIndex(Column::Description))
        return {std::max(150, content.width()), height};
    if (column == tableModel->columnIndex(Column::Address))
        return {std::max(120, content.width()), height};
    if (column == tableModel->columnIndex(Column::Pul))
        return {std::max(80, content.width()), height};
    return content;
}

// The width of a cell whose combo box shows the content (the Type cell is
// edited in one, placed inside the cell's grid line), so that its editor
// shows the name whole too.
int BaseDeviceEditDelegate::comboWidth(const QStyleOptionViewItem& option, const QSize& content)
{
    const QWidget* widget = option.widget;
    // Without a widget, the application style measures the combo.
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionComboBox box;
    if (widget)
        box.initFrom(widget);
    const int gridLine = 1;
    // The style adds the combo's frame and arrow to the content size; one pixel is added for the
    // grid line.
    return style->sizeFromContents(QStyle::CT_ComboBox, &box, content, widget).width() + gridLine;
}

QWidget* BaseDeviceEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    const BaseTableModel* tableModel = model(index);
    BaseDeviceProperties* device = tableModel ? tableModel->device(index.row()) : nullptr;
    if (device && index.column() == tableModel->columnIndex(Column::Type)) {
        QList<BaseDeviceProperties::DeviceType> types;
        // getAllowedTypes fills the list that the editor offers.
        device->getAllowedTypes(types);
        auto* editor = new Editors::DeviceTypeEditor(types, device->deviceType(), parent);
        // The entry it opens on is recorded so that setModelData can tell a real choice from a
        // mere visit.
        rememberOpeningEntry(editor);
        // Any change of entry commits and closes at once.
        connect(editor, &QComboBox::currentIndexChanged, this, &BaseEditDelegate::endEditing);
        Logger(Logger::Trace) << "Type editor created for device " << device->description();
        return editor;
    }
    return BaseEditDelegate::createEditor(parent, option, index);
}

void BaseDeviceEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const BaseTableModel* tableModel = model(index);
    // The editor was built with the device's type selected, and its opening entry was recorded
    // from that, so it is not set again.
    if (tableModel && index.column() == tableModel->columnIndex(Column::Type))
        return;
    BaseEditDelegate::setEditorData(editor, index);
}

void BaseDeviceEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const
{
    const BaseTableModel* tableModel = model(index);
    if (!tableModel) {
        BaseEditDelegate::setModelData(editor, itemModel, index);
        return;
    }
    const int column = index.column();
    if (column == tableModel->columnIndex(Column::Description)) {
        setDescription(editor, itemModel, index);
    } else if (column == tableModel->columnIndex(Column::Type)) {
        // Writing a type snaps the address to it: passing through the cell
        // writes nothing.
        auto* typeEditor = qobject_cast<Editors::DeviceTypeEditor*>(editor);
        // Leaving the cell without choosing, or with the same entry not picked from the list,
        // writes nothing.
        if (typeEditor && choseAnotherEntry(typeEditor))
            itemModel->setData(index, typeEditor->currentData(Qt::UserRole), Qt::EditRole);
    } else if (column == tableModel->columnIndex(Column::Address)) {
        auto* dialog = qobject_cast<Editors::AddressEditor*>(editor);
        // A cancelled dialog, or one closed without Confirm, writes nothing.
        if (dialog && dialog->accepted())
            itemModel->setData(index, QVariant::fromValue(dialog->createAddress()), Qt::EditRole);
    } else {
        BaseEditDelegate::setModelData(editor, itemModel, index);
    }
}

void BaseDeviceEditDelegate::setDescription(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const
{
    const auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (!lineEdit) {
        BaseEditDelegate::setModelData(editor, itemModel, index);
        return;
    }
    const QString text = lineEdit->text();
    // Example with a limit of 40: 40 characters go straight through; 45 characters are passed to
    // DescriptionLimit.
    if (text.size() <= Utilities::InitSettings::maxDescriptionChars()) {
        BaseEditDelegate::setModelData(editor, itemModel, index);
        return;
    }
    // When DescriptionLimit returns no text, nothing is written and the cell keeps its old value.
    if (const std::optional<QString> stored = DescriptionLimit::textToStore(text, editor))
        itemModel->setData(index, *stored, Qt::EditRole);
}

} // namespace Corvane::Configurator::EditDelegates
