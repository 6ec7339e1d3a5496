#pragma once

#include "label/LabelRows.h"

#include <QList>
#include <QRectF>

class QString;

namespace Corvane::Gadgets {

class SvgButton;
class SvgControlObject;

// A label's plate as its theme draws it: both rows' plates and tails, the
// refresh and close buttons in the plain and the edit look, and the places
// of the text (beside a button, or across the plate without one) and of the
// second row's drop-down. Everything is placed relative to the top-left of
// the first row's plate.
class LabelPlate
{
public:
    // The label whose elements and buttons the plate makes and places.
    explicit LabelPlate(SvgControlObject& label);

    void createRows(int tailNumber);
    // The buttons in both looks, hidden; made anew on every call.
    void createButtons();
    SvgButton* loadButton(const QString& id);
    // index: the label's RefreshButton or CloseButton.
    SvgButton* button(int index, bool edit) const;
    // Whether the element is the button of index, in either look.
    bool isButton(const SvgElement* element, int index) const;
    void hideButtons();

    const LabelRows& rows() const { return m_rows; }
    void setRowCount(int count);
    // Shows the shown row in the edit look or in the plain one.
    void showEditLook(bool edit);
    // The union of the shown row's plate and tail.
    QRectF totalBounds() const;
    QRectF backgroundBounds() const;

    // Places every part where the theme draws it, at the label's present scale.
    void layOut();
    // The text's place beside a button, or across the plate without one.
    QRectF textBox(bool besideButton) const;
    QRectF row2DropDownBounds() const;

private:
    void createRow(const QString& idPrefix, int tailNumber);

    SvgControlObject& m_label;
    LabelRows m_rows;
    QList<SvgButton*> m_buttons;
    QList<SvgButton*> m_editButtons;
    QRectF m_textPlaceholder;
    QRectF m_fullTextPlaceholder;
};

} // namespace Corvane::Gadgets
