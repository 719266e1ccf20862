#pragma once

#include "SceneInputs.h"

#include <cstdint>
#include <string>

namespace dimmerlin {

// A width in pixels as the similar triangles give it, exactly: Numerator / Denominator, with
// Numerator >= 0 and Denominator > 0 (the lamp-to-plate distance).
struct ExactWidth {
    std::int64_t Numerator;
    std::int64_t Denominator;

    // The width in hundredths of a pixel, rounded to nearest with halves up, so that every front
    // end prints the same two decimals: 29950 for 299.5.
    std::int64_t Hundredths() const;

    friend constexpr bool operator==(const ExactWidth&, const ExactWidth&) = default;
};

// The shadow's widths by the formulas a class uses, without the truncation of the drawn edges
// to whole columns: each penumbra 2 W2l Ds / Dl, the shadow 50 + 2 (W2l + 25) Ds / Dl, and
// between the penumbras the umbra 50 - 2 (W2l - 25) Ds / Dl or, where that is negative, an
// overlap of its opposite. The drawn widths (ShadowMeasures) differ from these by less than two
// pixels, because each drawn edge lies at its spread truncated toward zero.
struct ExactShadowWidths {
    ExactWidth Umbra;    // 0 where the penumbras overlap
    ExactWidth Penumbra; // each of the two
    ExactWidth Shadow;
    ExactWidth Overlap; // 0 where there is an umbra

    friend constexpr bool operator==(const ExactShadowWidths&, const ExactShadowWidths&) = default;
};

ExactShadowWidths ExactWidthsOf(const SceneInputs& scene);

// "299.50": hundredths (>= 0) as a number with two decimals and a full stop, for files and the
// tool.
std::string TwoDecimals(std::int64_t hundredths);

} // namespace dimmerlin
