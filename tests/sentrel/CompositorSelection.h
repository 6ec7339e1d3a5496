#pragma once

#include "desktop/XcbAtom.h"

#include <xcb/xcb.h>

#include <QByteArray>

// Owns the compositing manager's selection for as long as it lives, as a
// compositing manager that starts does, with a window named as the given
// one names it.
class CompositorSelection
{
public:
    explicit CompositorSelection(xcb_connection_t* connection, const QByteArray& name = QByteArray())
        : m_connection(connection)
        , m_window(xcb_generate_id(connection))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (!name.isEmpty())
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                uint32_t(name.size()), name.constData());
        xcb_set_selection_owner(connection, m_window,
                                Corvane::Sentrel::XcbAtom::of(connection, "_NET_WM_CM_S0"), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    ~CompositorSelection()
    {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    CompositorSelection(const CompositorSelection&) = delete;
    CompositorSelection& operator=(const CompositorSelection&) = delete;

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
};
