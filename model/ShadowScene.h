#pragma once

#include "SceneInputs.h"

namespace dimmerlin {

// Every quantity of the diagram that depends on the drawing width and the three scene
// parameters. The shadow is mirror-symmetric about AxisX pixel for pixel: the right edges are
// reflected from the left ones, never computed from their own ray.
struct ShadowScene {
    int AxisX;          // lateral position of the common axis of lamp and plate
    int OuterSpread;    // how far the outer penumbra edges lie beyond the plate's edges
    int InnerSpread;    // how far the umbra edges lie outside (positive) the plate's edges
    int OuterLeftX;     // outer edge of the left penumbra: the shadow's left end
    int UmbraLeftX;     // inner edge of the left penumbra; the umbra's left edge
    int UmbraRightX;    // the umbra's right edge; inner edge of the right penumbra
    int OuterRightX;    // outer edge of the right penumbra: the shadow's right end
    int ShadowHeight;   // height of the shadow band above the base line
    SceneInputs Inputs; // the inputs it was computed from

    friend constexpr bool operator==(const ShadowScene&, const ShadowScene&) = default;
};

// The widths for which the model is exact, with inputs in their ranges (SceneInputs.h). The
// bound comes from 2 * AxisX, the largest intermediate; the window and the command-line tool
// never pass widths near it.
inline constexpr int MinWidth = 0, MaxWidth = 2'147'483'447;

// The plate: 50 pixels wide, 25 high, centred on the axis.
inline constexpr int PlateHalfWidth = 25;
inline constexpr int PlateHeight = 25;

// The y of the screen's base line at lateral position x: one pixel down per four to the right.
// Division truncates toward zero, so BaseY(-5) is 49, not 48.
constexpr int BaseY(int x) {
    return x / 4 + 50;
}

// Precondition: Width within the range above.
ShadowScene ComputeShadowScene(int Width, const SceneInputs& inputs);

// The same for loose values; throws std::out_of_range for an input outside its range.
inline ShadowScene ComputeShadowScene(int Width, int Ds, int Dl, int W2l) {
    return ComputeShadowScene(Width, SceneInputs(Ds, Dl, W2l));
}

} // namespace dimmerlin
