#include "PageScene.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace dimmerlin {

namespace {

// Every call reads it after JavaScript has filled it.
PageScene pageScene{};

} // namespace

const PageScene& ThePageScene() {
    return pageScene;
}

bool InRange(const PageScene& scene) {
    return scene.Width >= 0 && scene.Height >= 0 &&
           SceneInputs::InRange(scene.Ds, scene.Dl, scene.W2l);
}

SceneInputs InputsOf(const PageScene& scene) {
    return SceneInputs(scene.Ds, scene.Dl, scene.W2l);
}

PagePredict PredictOf(const PageScene& scene) {
    switch (scene.Predict) {
    case static_cast<int>(PagePredict::Hidden):
        return PagePredict::Hidden;
    case static_cast<int>(PagePredict::Checked):
        return PagePredict::Checked;
    default:
        return PagePredict::Off;
    }
}

} // namespace dimmerlin

extern "C" {

// The address of the scene's block, for the module's lifetime.
EMSCRIPTEN_KEEPALIVE std::uintptr_t PageSceneBlock() {
    return reinterpret_cast<std::uintptr_t>(&dimmerlin::pageScene);
}
}
