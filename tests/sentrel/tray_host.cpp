// A small XEmbed system tray for scripts run by hand on a bare X server
// (stalled-window-manager.sh): it takes _NET_SYSTEM_TRAY_S0, docks each
// icon that asks into a 24x24 cell of its own window at the screen's
// top-left (one after the other to the right), and prints each docked
// icon's window. Its window is kept out of the window manager's hands;
// with the argument "dock" it is a dock window the window manager shows,
// as a panel's is (trayer, stalonetray, tint2): a window manager that
// grabs the pointer over the windows it manages holds clicks on the icons
// too while it is stopped.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static xcb_atom_t atom(xcb_connection_t *c, const char *n)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(n), n), 0);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}
int main(int argc, char **argv)
{
    const bool dock = argc > 1 && std::strcmp(argv[1], "dock") == 0;
    xcb_connection_t *c = xcb_connect(0, 0);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t tray = xcb_generate_id(c);
    uint32_t values[] = {dock ? 0u : 1u, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, tray, s->root, 0, 0, 240, 24, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      s->root_visual, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    if (dock) {
        xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, tray, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &type);
        /* Placed where asked: program-specified position and size. */
        uint32_t hints[18] = {1 | 2 | 4 | 8, 0, 0, 240, 24};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, tray, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                            hints);
    }
    xcb_map_window(c, tray);
    xcb_atom_t selection = atom(c, "_NET_SYSTEM_TRAY_S0"), opcode = atom(c, "_NET_SYSTEM_TRAY_OPCODE");
    xcb_atom_t xembed = atom(c, "_XEMBED");
    xcb_set_selection_owner(c, tray, selection, XCB_CURRENT_TIME);
    xcb_client_message_event_t manager {};
    manager.response_type = XCB_CLIENT_MESSAGE;
    manager.format = 32;
    manager.window = s->root;
    manager.type = atom(c, "MANAGER");
    manager.data.data32[0] = XCB_CURRENT_TIME;
    manager.data.data32[1] = selection;
    manager.data.data32[2] = tray;
    xcb_send_event(c, 0, s->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&manager));
    xcb_flush(c);
    int docked = 0;
    xcb_generic_event_t *e;
    while ((e = xcb_wait_for_event(c))) {
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            xcb_client_message_event_t *m = reinterpret_cast<xcb_client_message_event_t *>(e);
            if (m->type == opcode && m->data.data32[1] == 0) {
                xcb_window_t icon = m->data.data32[2];
                uint32_t size[] = {24, 24};
                xcb_reparent_window(c, icon, tray, 24 * docked++, 0);
                xcb_configure_window(c, icon, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
                xcb_map_window(c, icon);
                xcb_client_message_event_t notify {};
                notify.response_type = XCB_CLIENT_MESSAGE;
                notify.format = 32;
                notify.window = icon;
                notify.type = xembed;
                notify.data.data32[1] = 0; /* XEMBED_EMBEDDED_NOTIFY */
                notify.data.data32[3] = tray;
                xcb_send_event(c, 0, icon, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
                xcb_flush(c);
                std::printf("docked 0x%x\n", icon);
                std::fflush(stdout);
            }
        }
        std::free(e);
    }
    return 0;
}
