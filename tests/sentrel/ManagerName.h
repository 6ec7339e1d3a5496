/*
 * Points the root's _NET_SUPPORTING_WM_CHECK at an input-only window that carries _NET_WM_NAME as
 * UTF8_STRING, and puts back what was there when it is destroyed. The constructor reads the old
 * value before it changes anything, and the destructor restores that value before destroying the
 * window.
 */
#pragma once

#include "desktop/XcbAtom.h"

#include <QByteArray>

#include <xcb/xcb.h>

// Tells, for as long as it lives, that a window manager of the given name
// runs (_NET_SUPPORTING_WM_CHECK on the root window); then the root's own
// value comes back.
class ManagerName
{
    using XcbAtom = Corvane::Sentrel::XcbAtom;
    template<typename T>
    using XcbReply = Corvane::Sentrel::XcbReply<T>;

public:
    ManagerName(xcb_connection_t* connection, const QByteArray& name)
        : m_connection(connection)
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
        , m_check(xcb_generate_id(connection))
        , m_property(XcbAtom::of(connection, "_NET_SUPPORTING_WM_CHECK"))
    {
        const XcbReply<xcb_get_property_reply_t> old(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, m_root, m_property, XCB_ATOM_WINDOW, 0, 1),
                                   nullptr),
            &std::free);
        // Only a value of exactly 4 bytes, one window id, is remembered; anything else leaves
        // m_old at none, so the destructor deletes the property.
        if (old && xcb_get_property_value_length(old.get()) == 4)
            m_old = *static_cast<const xcb_window_t*>(xcb_get_property_value(old.get()));
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_check, m_root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_check, XcbAtom::of(connection, "_NET_WM_NAME"),
                            XcbAtom::of(connection, "UTF8_STRING"), 8, uint32_t(name.size()), name.constData());
        // Format 32 with one element: the root now names the check window.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_root, m_property, XCB_ATOM_WINDOW, 32, 1, &m_check);
        xcb_flush(connection);
    }
    ~ManagerName()
    {
        if (m_old != XCB_WINDOW_NONE)
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, m_property, XCB_ATOM_WINDOW, 32, 1,
                                &m_old);
        else
            xcb_delete_property(m_connection, m_root, m_property);
        // Destroyed only after the root no longer points at it.
        xcb_destroy_window(m_connection, m_check);
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_window_t m_check;
    xcb_atom_t m_property;
    xcb_window_t m_old = XCB_WINDOW_NONE;
};
