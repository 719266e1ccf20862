#pragma once

#include "ShadowScene.h"

namespace dimmerlin {

// Which of the five shapes the shadow takes, as drawn in whole columns.
enum class ShadowCase {
    HardShadow, // no penumbra: a point lamp, or the plate against the screen
    // A lamp with a width always casts penumbras; here they are narrower than a pixel, so that
    // no column of the drawing is grey.
    PenumbrasUnderAPixel,
    UmbraAndPenumbras, // a black umbra between two grey penumbras
    PenumbrasMeet,     // the penumbras just meet in a single black column
    PenumbrasOverlap,  // the lamp is wider than the plate and the penumbras overlap: no umbra
};

// The shadow's measures in pixels, as distances between the scene's edges, so that they can be
// held against the similar-triangle formulas (penumbra 2 W2l Ds / Dl, shadow
// 50 + 2 (W2l + 25) Ds / Dl), up to the truncation of those quotients. Every field is >= 0.
struct ShadowMeasures {
    ShadowCase Case;
    int UmbraWidth;    // UmbraRightX - UmbraLeftX, or 0 where the penumbras overlap
    int OverlapWidth;  // UmbraLeftX - UmbraRightX where the penumbras overlap, else 0
    int PenumbraWidth; // each penumbra: UmbraLeftX - OuterLeftX = OuterRightX - UmbraRightX
    int ShadowWidth;   // OuterRightX - OuterLeftX, at least 50
    int ShadowHeight;  // the band's height above the base line, at least 25

    friend constexpr bool operator==(const ShadowMeasures&, const ShadowMeasures&) = default;
};

ShadowMeasures MeasureShadow(const ShadowScene& scene);

} // namespace dimmerlin
