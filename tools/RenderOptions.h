#pragma once

#include "PictureFileFormat.h"
#include "SweepRange.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dimmerlin {

// What dimmerlin-render was asked to do. Every field is within its documented range.
struct RenderOptions {
    int Ds = 150;
    int Dl = 150;
    int W2l = 50;
    int Width = 725;
    int Height = 618;
    int Scale = 1;
    std::string Output; // a file name, or "-" for standard output
    bool Help = false;
    // Told by the output's extension; standard output gets PNG.
    PictureFileFormat Format = PictureFileFormat::Png;
    // An animation sweeps one input, one frame per value, the other two as set.
    std::optional<SweepRange> Animation;
    int FramesPerSecond = 10;
    bool Bounce = false;
};

// The enlarged picture may be at most this many pixels in either direction.
inline constexpr int MaxPictureSide = 16384;
inline constexpr int MaxScale = 8;

// Either the options or a one-line message that names the problem.
struct ParsedRenderOptions {
    std::optional<RenderOptions> Options;
    std::string Error;
};

// Parses the arguments after the program's name.
ParsedRenderOptions ParseRenderOptions(std::span<const std::string_view> arguments);

std::string RenderUsage();

} // namespace dimmerlin
