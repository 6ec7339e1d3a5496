#pragma once

#include "pages/ColumnWidthFitter.h"

#include <QList>
#include <QTableView>

namespace Corvane::Devices {
class BaseDeviceProperties;
}

namespace Corvane::Configurator {

namespace TableModels {
class BaseTableModel;
}

// The device table of a page; whole rows are selected. Reaches the devices
// through its BaseTableModel. Its columns fit their titles and cells, in
// whatever language, and share the rest of the table's width out.
class DeviceTableView : public QTableView
{
    Q_OBJECT

public:
    explicit DeviceTableView(QWidget* parent = nullptr);

    using QTableView::edit;

    void setModel(QAbstractItemModel* model) override;
    // Fits every column to its title and widest cell, or to its entry in
    // widths when wider (one per column, else ignored), and shares the rest
    // of the table's width out; when the columns need more than the table's
    // width, the widest are cut to a common width and their long texts show
    // elided, whole in their tool tips.
    void fitColumns(const QList<int>& widths = {});
    // Whether the columns are being fitted now (a column resized meanwhile
    // was not resized by the user).
    bool isFittingColumns() const { return m_columnFitter.isResizing(); }

    void removeDevice(int id);
    int devicesCount() const;
    QList<Devices::BaseDeviceProperties*> devices() const;
    // Id of the device in the current row, -1 for none.
    int selectedDeviceId() const;
    // Ids of the selected rows in selection order, each once.
    void selectedDevices(QList<int>& ids) const;
    bool hasSelectedDevice() const;

    // Whether a cell's editor is open (the text typed into it is not in
    // the project yet).
    bool isEditing() const { return state() == EditingState; }
    // Writes the open cell editor's value into the model and closes it, as
    // leaving the cell would; a cell's own dialog is left to its buttons.
    void commitOpenEditor();

Q_SIGNALS:
    // A cell's editor was opened or closed.
    void editingChanged();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Tab and Shift+Tab pass over the captions of the property pages.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TableModels::BaseTableModel* tableModel() const;
    int cellWidth(const QModelIndex& cell) const;
    void refitColumns();

    ColumnWidthFitter m_columnFitter;
};

} // namespace Corvane::Configurator
