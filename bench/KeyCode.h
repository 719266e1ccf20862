#pragma once

#include <xcb/xcb.h>

namespace dimmerlin {

// The first key code of the X server at the other end of `connection` whose first key symbol
// is `symbol` (XK_Down is 0xff54), for pressing it through XTest; 0 where there is none.
xcb_keycode_t KeyCodeOf(xcb_connection_t* connection, xcb_keysym_t symbol);

} // namespace dimmerlin
