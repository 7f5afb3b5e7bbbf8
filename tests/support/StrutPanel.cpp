// A desktop panel for the tests that run the program under a real X server: `strut_panel
// <height>` with DISPLAY set docks a bar of that height along the bottom of the screen and
// reserves its room (_NET_WM_STRUT and _NET_WM_STRUT_PARTIAL), so that the window manager
// leaves it out of the work area, as a laptop's task bar does. It stays until it is killed or
// the X server ends.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

void setCardinals(xcb_connection_t *x, xcb_window_t window, const char *name,
                  const std::uint32_t *values, std::uint32_t count)
{
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, atom(x, name), XCB_ATOM_CARDINAL, 32,
                        count, values);
}

} // namespace

int main(int argc, char *argv[])
{
    const int height = argc == 2 ? std::atoi(argv[1]) : 0;
    if (height <= 0) {
        std::fprintf(stderr, "usage: strut_panel <height>\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "strut_panel: cannot reach the X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint16_t width = screen->width_in_pixels;
    const auto bar = static_cast<std::uint16_t>(height);
    const xcb_window_t window = xcb_generate_id(x);
    const std::uint32_t grey = 0x404040;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0,
                      static_cast<std::int16_t>(screen->height_in_pixels - bar), width, bar, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &grey);

    const xcb_atom_t dock = atom(x, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, atom(x, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // Left, right, top, bottom; the partial form adds where along each edge the bar lies.
    const std::uint32_t strut[] = {0, 0, 0, bar};
    const std::uint32_t partial[] = {0, 0, 0, bar, 0, 0, 0, 0, 0, 0, 0, width - 1u};
    setCardinals(x, window, "_NET_WM_STRUT", strut, 4);
    setCardinals(x, window, "_NET_WM_STRUT_PARTIAL", partial, 12);
    // Its place and size are its own: the window manager is not to place it elsewhere.
    enum : std::uint32_t { userPosition = 1, userSize = 2, minimumSize = 16, maximumSize = 32 };
    std::uint32_t hints[18] = {userPosition | userSize | minimumSize | maximumSize};
    hints[5] = hints[7] = width;
    hints[6] = hints[8] = bar;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    const char name[] = "panel";
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof name - 1, name);
    xcb_map_window(x, window);
    xcb_flush(x);

    // Nothing to do but stay: until the server goes away.
    while (xcb_generic_event_t *event = xcb_wait_for_event(x))
        std::free(event);
    xcb_disconnect(x);
    return 0;
}
