#pragma once

namespace dimmerlin {

// A pixel position: origin at the top-left corner of the drawing area, x to the right, y
// downward. Positions outside the drawing area are valid; drawing there is clipped.
struct Point {
    int X;
    int Y;

    friend constexpr bool operator==(Point, Point) = default;
};

} // namespace dimmerlin
