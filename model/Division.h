#pragma once

namespace dimmerlin {

// Integer division that truncates toward zero, also for negative operands: Div(-5, 4) == -1.
// C++ guarantees this for the built-in operator; the name keeps the rule visible wherever the
// geometry divides, because a floor division would move every negative coordinate by a pixel.
constexpr int Div(int numerator, int denominator) {
    return numerator / denominator;
}

} // namespace dimmerlin
