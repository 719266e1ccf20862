/*
 * Turns what a point of the Earth sees of the Sun into the tooltip's sentence and covered part;
 * for a pixel, EclipseSeenAt first finds that point, and a pixel away from the surface gets no
 * sentence.
 */
#include "EclipseExplanation.h"

#include "EclipsePicture.h"

#include <algorithm>
#include <cmath>

namespace dimmerlin {

EclipseSentence EclipseSentenceFor(const SunSight& seen) {
    const auto tenths = [&] {
        // A fraction times 1000 gives tenths of a percent: 0.4996 becomes 500, said as 50.0 %;
        // 0.0004 rounds to 0 and is raised to 1.
        return std::clamp<std::int64_t>(std::llround(seen.CoveredPart * 1000), 1, 999);
    };
    switch (seen.Seen) {
    case SunSight::Eclipse::Total:
        return {EclipseSentenceId::Total};
    case SunSight::Eclipse::Annular:
        return {EclipseSentenceId::Annular, tenths()};
    case SunSight::Eclipse::Partial:
        return {EclipseSentenceId::Partial, tenths()};
    case SunSight::Eclipse::None:
        break;
    }
    return {EclipseSentenceId::None};
}

std::optional<EclipseSentence> EclipseToolTip(int Width, int Height, const EclipseInputs& inputs,
                                              int x, int y) {
    const std::optional<SunSight> seen = EclipseSeenAt(Width, Height, inputs, x, y);
    if (!seen) {
        return std::nullopt;
    }
    return EclipseSentenceFor(*seen);
}

} // namespace dimmerlin
