/*
 * Holds the one scene block that JavaScript fills and turns it into the model's values: range
 * checks, inputs, predict mode, units and the shown picture. InputsOf and ShownOf index the lamp
 * table without checking, so callers test InRange or InputsInRange first.
 */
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

// Checking Lamp against LampKindCount here is what lets InputsOf index EveryLampKind directly.
bool InputsInRange(const PageScene& scene) {
    return SceneInputs::InRange(scene.Ds, scene.Dl, scene.W2l) && scene.Lamp >= 0 &&
           scene.Lamp < LampKindCount;
}

bool ShowsEclipse(const PageScene& scene) {
    return scene.Eclipse == 1;
}

// The distances are checked only while the eclipse view is on, so leftover distances never put the
// classroom's scene out of range.
bool InRange(const PageScene& scene) {
    return scene.Width >= 0 && scene.Height >= 0 && InputsInRange(scene) &&
           (!ShowsEclipse(scene) || (EclipseInputs::Fits(EclipseInput::Moon, scene.MoonKm) &&
                                     EclipseInputs::Fits(EclipseInput::Sun, scene.SunKm)));
}

EclipseInputs EclipseInputsOf(const PageScene& scene) {
    return EclipseInputs(scene.MoonKm, scene.SunKm);
}

SceneInputs InputsOf(const PageScene& scene) {
    return SceneInputs(scene.Ds, scene.Dl, scene.W2l)
        .WithLamp(EveryLampKind()[static_cast<std::size_t>(scene.Lamp)]);
}

PredictMode PredictOf(const PageScene& scene) {
    // Any value but Marking or Checked, such as 7 or -1, reads as Off.
    switch (scene.Predict) {
    case static_cast<int>(PredictMode::Marking):
        return PredictMode::Marking;
    case static_cast<int>(PredictMode::Checked):
        return PredictMode::Checked;
    default:
        return PredictMode::Off;
    }
}

PlateScale UnitsOf(const PageScene& scene) {
    // A plate outside the allowed range, 0 included, falls back to the default PlateScale.
    return scene.Plate >= LeastPlateHundredths && scene.Plate <= GreatestPlateHundredths
               ? PlateScale{scene.Plate}
               : PlateScale{};
}

ShownPicture ShownOf(const PageScene& scene) {
    ShownPicture shown(scene.Width, scene.Height, InputsOf(scene));
    shown.SetUnits(UnitsOf(scene));
    shown.SetFit(scene.Fit == 1);
    shown.SetLabels(scene.Labels == 1);
    // In the fit view the graph and predict mode are left unset; Check runs only after
    // SetPredicting.
    if (!shown.Fit()) {
        shown.SetProfile(scene.Profile == 1);
        shown.SetPredicting(PredictOf(scene) != PredictMode::Off);
        if (PredictOf(scene) == PredictMode::Checked) {
            shown.Check();
        }
    }
    return shown;
}

} // namespace dimmerlin

extern "C" {

// The address of the scene's block, for the module's lifetime.
EMSCRIPTEN_KEEPALIVE std::uintptr_t PageSceneBlock() {
    return reinterpret_cast<std::uintptr_t>(&dimmerlin::pageScene);
}
}
