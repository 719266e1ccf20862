#include "ShadowScene.h"

#include "Division.h"

#include <cassert>

namespace dimmerlin {

ShadowScene ComputeShadowScene(int Width, const SceneInputs& inputs) {
    assert(Width >= MinWidth && Width <= MaxWidth);
    const int Ds = inputs.Ds(), Dl = inputs.Dl(), W2l = inputs.W2l();

    ShadowScene scene{};
    scene.Inputs = inputs;
    scene.AxisX = Div(Width, 2) + 100;
    // Each product is formed first and divided once; dividing Ds by Dl first would lose the
    // fraction and move the edges.
    scene.OuterSpread = Div((W2l + PlateHalfWidth) * Ds, Dl);
    scene.InnerSpread = Div((W2l - PlateHalfWidth) * Ds, Dl);
    scene.OuterLeftX = scene.AxisX - PlateHalfWidth - scene.OuterSpread;
    scene.UmbraLeftX = scene.AxisX - PlateHalfWidth + scene.InnerSpread;
    scene.UmbraRightX = 2 * scene.AxisX - scene.UmbraLeftX;
    scene.OuterRightX = 2 * scene.AxisX - scene.OuterLeftX;
    scene.ShadowHeight = Div((Ds + Dl) * PlateHeight, Dl);
    return scene;
}

} // namespace dimmerlin
