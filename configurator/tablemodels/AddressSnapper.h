#pragma once

#include "devices/DeviceAddress.h"

#include <QList>
#include <QString>

class QVariant;

namespace Corvane::Configurator::TableModels {

// What an address tree does with the values entered in its rows: the
// number an edit stores, the address after the edit (moved to the nearest
// one the address type's rules allow, or kept as entered) and the address
// the dialog returns. The address trees differ only in the parameters.
class AddressSnapper
{
public:
    enum class Field { Area, Point, Level, Interface };
    // SnapToRules: an edit moves the address to the nearest valid one at
    // once, so that a field whose choices depend on another (PL on A)
    // never shows a value the rules refuse. KeepEntered: what is chosen
    // stays, for trees whose combos offer only allowed values anyway.
    // SnapPointToArea: only PL moves, to the nearest value the entered A
    // allows; the other fields stay as entered (the zone trees, where ZB
    // depends on ZA and the combos keep ZA and the third field in range).
    enum class Mode { SnapToRules, KeepEntered, SnapPointToArea };
    // How the returned address holds the placeholder of a new item (A1 PL1
    // on the private riser, Interface 1): as entered, or without the
    // interface when not on the local bus, so that the address chosen in
    // the dialog is told apart from the placeholder.
    enum class Placeholder { Kept, InterfaceDroppedOffLocalBus };

    // A field's value after snapping, with the text and icon its row shows.
    struct FieldValue
    {
        Field field;
        int value;
        QString text;
        QString iconPath;
    };

    AddressSnapper(int addressType, Mode mode, Placeholder placeholder = Placeholder::Kept);

    // The number an edit of a field stores: the value as an int; empty or
    // non-numeric text gives 0.
    static int editedValue(const QVariant& value);
    static int fieldValue(const Devices::DeviceAddress& address, Field field);
    static Devices::DeviceAddress withFieldValue(const Devices::DeviceAddress& address, Field field, int value);

    // entered: the values of the tree's rows, EMPTY_INT_VALUE for a field
    // the tree has no row for.
    Devices::DeviceAddress snapped(const Devices::DeviceAddress& entered) const;
    // Every field of the snapped address when snapping changed any of
    // them, else none.
    QList<FieldValue> snappedFields(const Devices::DeviceAddress& entered) const;
    Devices::DeviceAddress result(const Devices::DeviceAddress& entered) const;

private:
    Devices::DeviceAddress withPointSnappedToArea(const Devices::DeviceAddress& entered) const;
    static FieldValue snappedField(const Devices::DeviceAddress& address, Field field);

    int m_addressType;
    Mode m_mode;
    Placeholder m_placeholder;
};

} // namespace Corvane::Configurator::TableModels
