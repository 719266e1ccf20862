/*
 * Replaces each placeholder between a pair of '@' in a text with a number from the input tables or
 * with the presets' names. The text is scanned left to right, and the text between placeholders is
 * copied unchanged.
 */
#include "InputRangeText.h"

#include "PictureTitle.h"

#include "EclipseInputs.h"
#include "SceneInputs.h"
#include "ScenePresets.h"

#include <optional>
#include <stdexcept>

namespace dimmerlin {

namespace {

// The number that "NAME.FIELD" names, if any.
std::optional<int> NumberNamed(std::string_view name) {
    // The name splits at its first dot, so "NAME.max" gives the input "NAME" and the field "max";
    // a name without a dot gives nullopt.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view input = name.substr(0, dot), field = name.substr(dot + 1);
    // Scene inputs are searched first, and their table offers no "step". An unmatched field on a
    // scene input falls through to the eclipse table and then to nullopt.
    for (const SceneInputInfo& info : SceneInputTable) {
        if (info.Name == input) {
            if (field == "min") {
                return info.Min;
            }
            if (field == "max") {
                return info.Max;
            }
            if (field == "start") {
                return info.Start;
            }
        }
    }
    for (const EclipseInputInfo& info : EclipseInputTable) {
        if (info.Name == input) {
            if (field == "min") {
                return info.Min;
            }
            if (field == "max") {
                return info.Max;
            }
            if (field == "start") {
                return info.Start;
            }
            if (field == "step") {
                return info.Step;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string FillInputRanges(std::string_view text) {
    std::string filled;
    // at marks the first character not yet copied. Each pass copies the text before the next '@'
    // and the replacement, then moves past the closing '@'.
    for (std::size_t at = 0;;) {
        const std::size_t open = text.find('@', at);
        if (open == std::string_view::npos) {
            filled.append(text.substr(at));
            return filled;
        }
        // An empty pair "@@" gives an empty name, which has no dot and so throws below.
        const std::size_t close = text.find('@', open + 1);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("an '@' without its closing '@'");
        }
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (name == "presets") {
            filled.append(text.substr(at, open - at)).append(ScenePresetNames());
            at = close + 1;
            continue;
        }
        // The title's strip, which makes a titled picture taller.
        const std::optional<int> number =
            name == "title.strip" ? std::optional<int>(TitleStripHeight()) : NumberNamed(name);
        if (!number) {
            throw std::invalid_argument("no input's number is called '" + std::string(name) + "'");
        }
        // If NAME has a min of 0 and a max of 300, then "from @NAME.min@ to @NAME.max@" becomes
        // "from 0 to 300".
        filled.append(text.substr(at, open - at)).append(std::to_string(*number));
        at = close + 1;
    }
}

} // namespace dimmerlin
