/*
 * Holds the fixed table of named presets and looks them up by name or lists their names. The table
 * is a function-local static built on the first call, so the returned span and each Name stay
 * valid for the program's life. Lookups scan the table in menu order.
 */
#include "ScenePresets.h"

#include <array>

namespace dimmerlin {

namespace {

ScenePreset Scene(std::string_view name, SceneInputs scene) {
    // A scene preset carries default eclipse inputs and an eclipse preset carries default scene
    // inputs; only the part that matches View is meant.
    return {name, PresetView::Scene, scene, EclipseInputs()};
}

ScenePreset Eclipse(std::string_view name, EclipseInputs eclipse) {
    return {name, PresetView::Eclipse, SceneInputs(), eclipse};
}

} // namespace

std::span<const ScenePreset> ScenePresets() {
    // SceneInputs throws for values out of range. Every value here lies within ds 0–300, dl 5–300
    // and w2l 0–100, so building the table succeeds.
    static const std::array presets{
        // The start: the two penumbras just meet under the plate's middle.
        Scene("just-meet", SceneInputs(150, 150, 50)),
        Scene("point-lamp", SceneInputs(150, 150, 0)),
        Scene("umbra", SceneInputs(100, 200, 30)),
        // The lamp wider than the plate and the screen far: the umbra's cone ends before it.
        Scene("antumbra", SceneInputs(250, 100, 60)),
        Scene("two-lamps", SceneInputs(150, 100, 60).WithLamp(LampKind::Points(2))),
        Scene("coloured-shadows", SceneInputs(150, 150, 50).WithLamp(LampKind::Rgb())),
        Scene("round-lamp", SceneInputs(150, 150, 50).WithLamp(LampKind::Disc())),
        Eclipse("total-eclipse", EclipseInputs(360'000, 150'000'000)),
        Eclipse("annular-eclipse", EclipseInputs(400'000, 150'000'000)),
    };
    return presets;
}

std::optional<ScenePreset> ScenePresetNamed(std::string_view name) {
    for (const ScenePreset& preset : ScenePresets()) {
        // The first preset with the name wins; the names in the table are all different.
        if (preset.Name == name) {
            return preset;
        }
    }
    return std::nullopt;
}

std::string ScenePresetNames(std::optional<PresetView> view) {
    std::string names;
    for (const ScenePreset& preset : ScenePresets()) {
        // With no view every name is listed; with PresetView::Eclipse only "total-eclipse,
        // annular-eclipse".
        if (view && preset.View != *view) {
            continue;
        }
        // The separator goes only between names, so one name gives no comma and no match at all
        // gives an empty string.
        names += (names.empty() ? "" : ", ") + std::string(preset.Name);
    }
    return names;
}

} // namespace dimmerlin
