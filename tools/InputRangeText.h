#pragma once

#include <string>
#include <string_view>

namespace dimmerlin {

// A text about the inputs with their numbers taken from the model's tables, so that the help
// and the manual pages never type a range again: each "@NAME.min@", "@NAME.max@" and
// "@NAME.start@" becomes the number of the input NAME of SceneInputTable or EclipseInputTable,
// and "@NAME.step@" the step of an eclipse's input; "@presets@" becomes the presets' names.
// Throws std::invalid_argument naming a placeholder that names no input or no number of one, or
// an "@" left open.
std::string FillInputRanges(std::string_view text);

} // namespace dimmerlin
