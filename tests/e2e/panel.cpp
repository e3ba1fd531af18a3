// A task bar for the end-to-end tests: a dock window along the bottom edge of the screen that
// reserves its height (_NET_WM_STRUT_PARTIAL), as a desktop's panel does. The window manager
// takes it out of its work area, and the program sees a smaller free area on the screen.
//
//   e2e_panel HEIGHT
//
// Runs until it is ended; exit status 2 when the display cannot be used.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const long height = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (height <= 0) {
        std::fprintf(stderr, "usage: %s HEIGHT\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "e2e_panel: cannot connect to the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.data;
    const auto width = screen->width_in_pixels, bottom = screen->height_in_pixels;

    const xcb_window_t panel = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, panel, screen->root, 0, int16_t(bottom - height), width,
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      values);
    const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE"), dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, type, XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each edge's reserved stretch
    const uint32_t strut[12] = {0, 0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, 0, uint32_t(width - 1)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    // On every desktop, and where it was put: a window manager places a window that names no
    // position itself.
    const uint32_t everyDesktop = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &everyDesktop);
    enum : uint32_t { UserPosition = 1, ProgramPosition = 4, ProgramSize = 8 };
    uint32_t sizeHints[18] = {UserPosition | ProgramPosition | ProgramSize, 0, uint32_t(bottom - height), width,
                              uint32_t(height)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        sizeHints);
    const char name[] = "e2e panel";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1, name);
    // A window manager that is only just starting may miss a window mapped meanwhile; until one
    // takes the panel into a frame of its own, the panel is mapped again.
    const uint32_t structure[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_change_window_attributes(c, panel, XCB_CW_EVENT_MASK, structure);
    bool managed = false;
    for (int attempt = 0; attempt < 20 && !managed; ++attempt) {
        xcb_unmap_window(c, panel);
        xcb_map_window(c, panel);
        xcb_flush(c);
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        for (int waited = 0; waited < 10 && !managed; ++waited) {
            poll(&fd, 1, 100);
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                managed = managed || (event->response_type & 0x7F) == XCB_REPARENT_NOTIFY;
                std::free(event);
            }
        }
    }
    while (xcb_generic_event_t* event = xcb_wait_for_event(c))
        std::free(event);
    xcb_disconnect(c);
    return 0;
}
