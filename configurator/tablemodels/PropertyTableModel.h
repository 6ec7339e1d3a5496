#pragma once

#include "tablemodels/BaseModel.h"

#include <QList>
#include <QVariant>

#include <functional>

namespace Corvane::Configurator::TableModels {

// A two-column table of properties: the label of each row in column 0, its
// value in column 1. Each row tells what its value cell holds per role,
// stores an edit of it (a row without a setter is read-only) and gives the
// help of its cells.
class PropertyTableModel : public BaseModel
{
    Q_OBJECT

public:
    static constexpr int COLUMN_LABEL_INDEX = 0;
    static constexpr int COLUMN_VALUE_INDEX = 1;

    struct Property
    {
        // Label (also the help's caption) and help text, source texts
        // translated in the context of the model's own class when shown
        // (mark them with QT_TR_NOOP); no help text gives an empty one.
        const char* label;
        const char* helpText;
        // The value cell's data for a role: an invalid QVariant for a role
        // the row does not answer.
        std::function<QVariant(int role)> value;
        // Stores an edit of the value cell; none for a read-only row.
        std::function<void(const QVariant& value)> setValue;
        // Rows whose value an edit of this one changes too; each is
        // reported after the edited row.
        QList<int> alsoChanged;
    };

    // What the label cells are: Selectable ones answer the display role
    // only; Captions are not selectable and answer the display, edit and
    // user roles alike, as the captions of the pages' panes always have.
    enum class Labels { Selectable, Captions };

    explicit PropertyTableModel(QObject* parent = nullptr, Labels labels = Labels::Selectable);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Column 0: the label, for the roles the label cells answer.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The value cell of an editable row only, whatever the role.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    HelpMessage getHelpMessage(const QModelIndex& index) const override;

protected:
    void addProperty(const Property& property);

private:
    const Property* propertyAt(const QModelIndex& index) const;
    QString translated(const char* text) const;

    bool labelAnswers(int role) const;

    Labels m_labels;
    QList<Property> m_properties;
};

} // namespace Corvane::Configurator::TableModels
