#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dimmerlin {

// The options as given, split off the command line: the texts of value options and the flags.
// ParseRenderOptions turns the texts into numbers and checks what combines, so that every
// message names the option, its range and the value given.
struct RawOptions {
    std::optional<std::string> Ds, Dl, W2l, Lamp, Size, Scale, Output, Sweep, Animate, Fps, Moon,
        Sun, Preset, PlateCm, Lang, Title;
    bool Report = false;
    bool Profile = false;
    bool Help = false;
    bool Bounce = false;
    bool Fit = false;
    bool Labels = false;
    bool Eclipse = false;
    // The message for the first argument that is no option (an unknown option, a stray word,
    // anything after "--"), which is refused once the options' own values have been checked.
    std::optional<std::string> Stray;
};

// Either the raw options or a one-line message: a flag given a value, a value option without
// one, an option given twice.
struct RawOptionsRead {
    std::optional<RawOptions> Raw;
    std::string Error;
};

// Splits the arguments after the program's name into options. Every option the tool takes is
// read here; a new option is a field in RawOptions and a row in its table.
RawOptionsRead ReadRawOptions(std::span<const std::string_view> arguments);

} // namespace dimmerlin
