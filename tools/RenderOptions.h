#pragma once

#include "EclipseInputs.h"
#include "PictureFileFormat.h"
#include "PlateScale.h"
#include "SweepRange.h"
#include "ToolLanguage.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dimmerlin {

// What dimmerlin-render writes: the diagram's picture, the scene's measures, the measures over a
// sweep of one input, as a table or as a plot, or the brightness along the screen as a table.
enum class RenderProduct { Picture, Report, SweepTable, SweepPlot, ProfileTable };

// What dimmerlin-render was asked to do. Every field is within its documented range.
struct RenderOptions {
    SceneInputs Scene; // --ds, --dl, --w2l and --lamp
    int Width = 725;
    int Height = 618;
    int Scale = 1;
    RenderProduct Product = RenderProduct::Picture;
    std::optional<SweepRange> Sweep; // set exactly for the two sweep products
    std::string Output;              // a file name, or "-" for standard output
    bool Help = false;
    // Told by the output's extension; standard output gets PNG.
    PictureFileFormat Format = PictureFileFormat::Png;
    // An animation sweeps one input, one frame per value, the other two as set.
    std::optional<SweepRange> Animation;
    int FramesPerSecond = 10;
    bool Bounce = false;
    // The fit view in place of the designed one, and the parts named on the picture.
    bool Fit = false;
    bool Labels = false;
    // The brightness profile drawn under the band (--profile with a picture's name).
    bool Profile = false;
    // The eclipse (--eclipse, its distances --moon and --sun) in place of the classroom's scene.
    std::optional<EclipseInputs> Eclipse;
    // The plate's real width (--plate-cm): the measures in centimetres as well as in pixels, and
    // a ruler under the fit view.
    PlateScale Units;
    // The words drawn on pictures and plots (--lang); English by default.
    ToolLanguage Language;
    // A title in a strip above a picture or a plot (--title), which makes it that much taller;
    // empty for none. Every character of it is in the labels' font.
    std::string Title;
};

// The enlarged picture may be at most this many pixels in either direction.
inline constexpr int MaxPictureSide = 16384;
inline constexpr int MaxScale = 8;
// A sweep writes at most this many rows. Whole steps through the widest bar (Ds, 0..300) give
// 301, so the limit only guards against a later widening of the bars' ranges.
inline constexpr int MaxSweepRows = 1000;
// A plot is 800 by 500 pixels unless --size says otherwise; at least this big, so that its
// labels fit, and at most 4096 pixels a side, which already prints sharp on a poster.
inline constexpr int DefaultPlotWidth = 800, DefaultPlotHeight = 500;
inline constexpr int MinPlotWidth = 320, MinPlotHeight = 200;
inline constexpr int MaxPlotSide = 4096;

// Either the options or a one-line message that names the problem.
struct ParsedRenderOptions {
    std::optional<RenderOptions> Options;
    std::string Error;
};

// Parses the arguments after the program's name.
ParsedRenderOptions ParseRenderOptions(std::span<const std::string_view> arguments);

} // namespace dimmerlin
