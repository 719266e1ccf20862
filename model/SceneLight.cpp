/*
 * Builds the list of lamps for a kind of lamp. It gives either one white strip or disc of
 * half-width W2l, or three coloured points at -W2l, 0 and +W2l, or white points spread evenly.
 * Each position is kept as an exact fraction.
 */
#include "SceneLight.h"

namespace dimmerlin {

SceneLight LightOf(LampKind kind, int W2l) {
    SceneLight light{kind, 0, {}};
    switch (kind.Shape()) {
    case LampShape::Strip:
        // A numerator of 0 over a denominator of 1 centres the strip and the disc on the axis.
        light.Lamps[light.Count++] = {LampForm::Strip, 0, 1, W2l, clWhite};
        break;
    case LampShape::Disc:
        light.Lamps[light.Count++] = {LampForm::Disc, 0, 1, W2l, clWhite};
        break;
    case LampShape::Rgb:
        light.Lamps[light.Count++] = {LampForm::Point, -W2l, 1, 0, clRed};
        light.Lamps[light.Count++] = {LampForm::Point, 0, 1, 0, clGreen};
        light.Lamps[light.Count++] = {LampForm::Point, W2l, 1, 0, clBlue};
        break;
    case LampShape::Points: {
        // Lamp k of n stands at W2l (2k - (n - 1)) / (n - 1): the gaps are equal and exact.
        const int gaps = kind.PointCount() - 1;
        // For 3 points with W2l 50, gaps is 2, so the positions are 50*(-2)/2 = -50, then 0, then
        // +50. The product is taken in int64.
        for (int k = 0; k <= gaps; ++k) {
            light.Lamps[light.Count++] = {LampForm::Point, std::int64_t{W2l} * (2 * k - gaps), gaps,
                                          0, clWhite};
        }
        break;
    }
    }
    return light;
}

} // namespace dimmerlin
