#pragma once

namespace dimmerlin {

// The drawing area of the designed window, in diagram pixels: the window opens with it, the page
// starts at it, the tool draws it unless told otherwise, and the designed view's picture is laid
// out for its width.
inline constexpr int DesignedWidth = 725;
inline constexpr int DesignedHeight = 618;

} // namespace dimmerlin
