#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace Corvane::Gadgets {

class LabelPlate;
class SvgControlObject;
class SvgDropDown;

namespace Models {
class DropDownItemModel;
}

namespace Utilities {
class RendererContainer;
}

// The drop-down in a label's second row, made when first needed: most
// labels never show a second row. Until then it keeps what the label tells
// it, and the drop-down is made with all of it, in the place the plate has
// for it and in the label's scale, look and name.
class LabelDropDown
{
public:
    // made is called once with the new drop-down, for the label to connect it.
    LabelDropDown(SvgControlObject& label, const LabelPlate& plate, Utilities::RendererContainer* renderer,
                  Utilities::RendererContainer* itemRenderer, std::function<void(SvgDropDown*)> made);

    bool isMade() const { return m_dropDown != nullptr; }
    // The drop-down, made now if it was not yet.
    SvgDropDown* dropDown();
    bool isShown() const { return m_shown; }
    // Shows the drop-down, made now if it was not yet, or hides it.
    void setShown(bool shown);
    void setText(const QString& text);
    // The entries are not owned; one deleted before the drop-down is made is left out.
    void setItems(const QList<Models::DropDownItemModel*>& items);
    void setOpacity(qreal opacity);
    // Named after the label, once the label has a name.
    void setLabelControlId(const QString& labelId);
    // Places the drop-down again where the plate now has its place.
    void layOut();

private:
    void create();

    SvgControlObject& m_label;
    const LabelPlate& m_plate;
    Utilities::RendererContainer* m_renderer;
    Utilities::RendererContainer* m_itemRenderer;
    std::function<void(SvgDropDown*)> m_made;
    SvgDropDown* m_dropDown = nullptr;
    bool m_shown = false;
    QString m_text;
    QList<QPointer<Models::DropDownItemModel>> m_items;
    qreal m_opacity = 1.0;
};

} // namespace Corvane::Gadgets
