#pragma once

#include <array>
#include <string>

namespace dimmerlin {

// The sweep plot's words, in English unless a language's catalogue gives them (ToolLanguage.h);
// each array is in the order of SceneInput.
struct SweepPlotTexts {
    // %1 and %2 are the two inputs that stay fixed, each written as FixedInput.
    std::string Title = "Shadow widths in pixels (%1, %2)";
    // %1 is the input's name, %2 its value.
    std::string FixedInput = "%1: %2 px";
    std::array<std::string, 3> InputNames = {"Plate to screen", "Lamp to plate", "Lamp half-width"};
    // The x axis's title, the swept input in words.
    std::array<std::string, 3> AxisTitles = {"Distance from the plate to the screen in pixels",
                                             "Distance from the lamp to the plate in pixels",
                                             "Half-width of the lamp in pixels"};
    std::string Shadow = "whole shadow";
    std::string Penumbra = "penumbra (each)";
    std::string Umbra = "umbra";
};

} // namespace dimmerlin
