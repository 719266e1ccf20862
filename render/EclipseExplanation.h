#pragma once

#include "EclipseInputs.h"
#include "SunSeen.h"

#include <cstdint>
#include <optional>

namespace dimmerlin {

// What a point of the Earth sees of the Sun, as the eclipse view's tooltip says it. Each front end
// has one translation of each; the part covered is in tenths of a percent, said with one decimal.
enum class EclipseSentenceId { Total, Annular, Partial, None };

struct EclipseSentence {
    EclipseSentenceId Id;
    // Annular and partial only: never 0 nor 1000, so that a part is never said as none or all.
    std::int64_t CoveredTenths = 0;

    friend constexpr bool operator==(const EclipseSentence&, const EclipseSentence&) = default;
};

// The sentence for a point that sees `seen`.
EclipseSentence EclipseSentenceFor(const SunSight& seen);

// The sentence for the point of the Earth's surface under pixel (x, y) of the eclipse picture at
// Width x Height (EclipseSeenAt); nothing away from the surface.
std::optional<EclipseSentence> EclipseToolTip(int Width, int Height, const EclipseInputs& inputs,
                                              int x, int y);

} // namespace dimmerlin
