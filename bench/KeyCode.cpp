/*
 * Finds a key code for a key symbol by fetching the X server's whole keyboard mapping in one
 * request and scanning each code's first symbol; the reply is freed before returning, and a failed
 * request gives 0 like a missing symbol.
 */
#include "KeyCode.h"

#include <cstdlib>

namespace dimmerlin {

xcb_keycode_t KeyCodeOf(xcb_connection_t* connection, xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_keycode_t first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
    if (!mapping) {
        return 0;
    }
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t found = 0;
    for (int code = 0; code < count && !found; ++code) {
        // Symbols come keysyms_per_keycode to a code, so this index is each code's first symbol.
        if (symbols[code * mapping->keysyms_per_keycode] == symbol) {
            found = static_cast<xcb_keycode_t>(first + code);
        }
    }
    std::free(mapping);
    return found;
}

} // namespace dimmerlin
