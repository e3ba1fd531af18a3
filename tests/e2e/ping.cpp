// Asks windows whether the program behind them answers: sends each the window manager's
// _NET_WM_PING message, which a Qt program answers from its event loop, and times the replies.
//
//   e2e_ping LIMIT_MS WINDOW...
//
// Prints one line per window ("0x1a00007 3 ms", or "0x1a00007 no answer"). Exit status 0 when
// every window answered within LIMIT_MS, 1 when one did not, 2 when the display cannot be used.
// A window that no longer exists (closed meanwhile) is skipped.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

bool exists(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    std::free(reply);
    return reply != nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LIMIT_MS WINDOW...\n", argv[0]);
        return 2;
    }
    const long limitMs = std::strtol(argv[1], nullptr, 10);
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "e2e_ping: cannot connect to the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(c, "_NET_WM_PING");

    // The answer is sent to the root window for the clients that watch its structure (Qt) or
    // its substructure (the usual convention), and never redirect it.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Each message carries a token of its own in place of the timestamp.
    std::map<uint32_t, xcb_window_t> waiting;
    const uint32_t base = static_cast<uint32_t>(getpid()) << 12;
    for (int i = 2; i < argc; ++i) {
        const xcb_window_t w = static_cast<xcb_window_t>(std::strtoul(argv[i], nullptr, 0));
        if (!exists(c, w))
            continue;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = w;
        message.type = protocols;
        message.data.data32[0] = ping;
        message.data.data32[1] = base + static_cast<uint32_t>(i);
        message.data.data32[2] = w;
        xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        waiting[message.data.data32[1]] = w;
    }
    xcb_flush(c);

    while (!waiting.empty()) {
        const long elapsed =
            static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        if (elapsed > limitMs)
            break;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(event);
                const auto found = waiting.find(reply->data.data32[1]);
                if (reply->window == root && reply->type == protocols && reply->data.data32[0] == ping &&
                    found != waiting.end()) {
                    std::printf("0x%x %ld ms\n", found->second, elapsed);
                    waiting.erase(found);
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "e2e_ping: the display connection broke\n");
            return 2;
        }
        if (waiting.empty())
            break;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 10);
    }
    // A window closed while its answer was awaited has nothing to answer for.
    int silent = 0;
    for (const auto& [token, w] : waiting) {
        if (!exists(c, w))
            continue;
        std::printf("0x%x no answer within %ld ms\n", w, limitMs);
        ++silent;
    }
    xcb_disconnect(c);
    return silent ? 1 : 0;
}
