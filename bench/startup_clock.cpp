// Times a program's start-up to its first top-level window on the screen: starts the program
// and waits for the X server's MapNotify of a window whose caption contains a given text. The
// server reports the map the moment it happens, so no polling delays or loads the measurement.
//
//   startup_clock CAPTION PROGRAM [ARG...]
//
// Prints the milliseconds from the launch to the map, then ends the program. Exit status 0,
// 1 when the program ends or 20 s pass first, 2 when the display cannot be used.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string caption(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr), &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CAPTION PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_clock: cannot connect to the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    // Without a window manager every top-level window is a child of the root: its map is
    // reported to whoever watches the root's substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const Clock::time_point launch = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const auto endChild = [child] {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    };
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() - launch < std::chrono::seconds(20)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (!mapped)
                continue;
            const Clock::time_point at = Clock::now();
            if (caption(c, window, netWmName, utf8).find(argv[1]) == std::string::npos &&
                caption(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING).find(argv[1]) == std::string::npos)
                continue;
            std::printf("%.1f\n", std::chrono::duration<double, std::milli>(at - launch).count());
            endChild();
            return 0;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "startup_clock: %s ended before its window appeared\n", argv[2]);
            return 1;
        }
        poll(&fd, 1, 100);
    }
    std::fprintf(stderr, "startup_clock: no window of %s within 20 s\n", argv[2]);
    endChild();
    return 1;
}
