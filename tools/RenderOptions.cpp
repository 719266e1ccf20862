#include "RenderOptions.h"

#include "Animation.h"
#include "ShadowScene.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace dimmerlin {

namespace {

// A whole number written with decimal digits only, within low..high.
std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string RangeError(std::string_view option, int low, int high, std::string_view given) {
    return std::string(option) + " takes a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not '" + std::string(given) + "'";
}

// The texts as given; CLI11 only splits them off the command line, and the checks below turn
// them into numbers so that every message names the option, its range and the value given.
struct RawOptions {
    std::optional<std::string> Ds, Dl, W2l, Size, Scale, Output, Sweep, Animate, Fps;
    bool Report = false;
    bool Help = false;
    bool Bounce = false;
};

struct NumberOption {
    const char* Name;
    const std::optional<std::string>& Given;
    int& Field;
    int Low;
    int High;
};

std::string ParseMessage(const CLI::App& app, const CLI::ParseError& error) {
    const std::string what = error.what();
    // CLI11 reports a value given to a flag (--report=yes) as "Could not convert: NAME = VALUE".
    constexpr std::string_view notConverted = "Could not convert: ";
    if (const std::size_t equals = what.find(" = ");
        what.starts_with(notConverted) && equals != std::string::npos) {
        const std::string name = what.substr(notConverted.size(), equals - notConverted.size());
        return name + " takes no value, not '" + what.substr(equals + 3) + "'";
    }
    for (const CLI::Option* option : app.get_options()) {
        if (what.starts_with(option->get_name() + ":")) {
            if (option->check_name("-o")) {
                return "-o needs a file name, or - for standard output";
            }
            return option->get_name() + " needs a value; see --help";
        }
    }
    return what;
}

// Whether the file name ends in the extension, in any mix of capitals.
bool HasExtension(std::string_view name, std::string_view extension) {
    if (name.size() < extension.size()) {
        return false;
    }
    const std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// The animation, the format the output's name asks for, and the options that make sense only
// with some formats. Fills in options.Format, Animation and Bounce.
std::optional<std::string> CheckPictureOptions(const RawOptions& raw, RenderOptions& options) {
    if (options.Output != "-") {
        const std::optional<PictureFileFormat> format = PictureFileFormatOf(options.Output);
        // A device or a FIFO such as /dev/null has no extension and gets a PNG, as standard
        // output does; a folder is left to the writing, which names the system's reason.
        struct stat target {};
        const bool existsAsOther =
            stat(options.Output.c_str(), &target) == 0 && !S_ISREG(target.st_mode);
        if (!format && !existsAsOther) {
            return "cannot tell which kind of picture to write to '" + options.Output +
                   "'; give a name ending in .png, .gif or .svg";
        }
        options.Format = format.value_or(PictureFileFormat::Png);
    }
    if (options.Format == PictureFileFormat::Svg && raw.Scale) {
        return std::string("--scale has no meaning for an SVG picture, which scales by itself");
    }
    if (!raw.Animate) {
        for (const auto& [given, name] :
             {std::pair{raw.Fps.has_value(), "--fps"}, std::pair{raw.Bounce, "--bounce"}}) {
            if (given) {
                return std::string(name) + " needs --animate NAME=FROM:TO:STEP";
            }
        }
        return std::nullopt;
    }
    if (options.Format == PictureFileFormat::Svg) {
        return std::string("an SVG picture does not move; write the animation to a .png or .gif "
                           "file");
    }
    const ParsedSweepRange sweep = ParseSweepRange("--animate", *raw.Animate, MaxAnimationFrames);
    if (!sweep.Range) {
        return sweep.Error;
    }
    const std::optional<std::string>& fixed = sweep.Range->Input == SceneInput::Ds   ? raw.Ds
                                              : sweep.Range->Input == SceneInput::Dl ? raw.Dl
                                                                                     : raw.W2l;
    if (fixed) {
        const std::string name(InfoOf(sweep.Range->Input).Name);
        return "--" + name + " and --animate " + name + "=... both set " + name + "; give only one";
    }
    const int frames = AnimationFrameCount(*sweep.Range, raw.Bounce);
    if (frames > MaxAnimationFrames) {
        return "--animate '" + *raw.Animate + "' with --bounce makes " + std::to_string(frames) +
               " frames; at most " + std::to_string(MaxAnimationFrames) + " are allowed";
    }
    options.Animation = sweep.Range;
    options.Bounce = raw.Bounce;
    return std::nullopt;
}

} // namespace

std::string RenderUsage() {
    return R"(Usage: dimmerlin-render [OPTION]... -o FILE.png|FILE.gif|FILE.svg
       dimmerlin-render [OPTION]... --animate NAME=FROM:TO:STEP -o FILE.png|FILE.gif
       dimmerlin-render [OPTION]... --report [-o FILE.json]
       dimmerlin-render [OPTION]... --sweep NAME=FROM:TO:STEP [-o FILE.csv | -o FILE.png]
Paints the soft-shadow diagram of Dimmerlin, exactly as the window shows it, into a picture
file or an animation of one input sweeping its range, or writes the shadow's measures in
pixels.

  --ds N        distance from the plate to the screen, 0..300 (default 150)
  --dl N        distance from the lamp to the plate, 5..300 (default 150)
  --w2l N       half-width of the lamp, 0..100; 0 is a point lamp (default 50)
  --size WxH    size of the drawing area in pixels, each 1..16384 (default 725x618,
                the window's drawing area at its designed size); for a plot, its size
                (default 800x500, from 320x200 to 4096x4096)
  --scale K     enlarge every pixel to K by K pixels, 1..8, so that a printed picture
                stays sharp (default 1); the result may be at most 16384 pixels a side
  -o FILE       where to write; - writes to standard output. For the diagram, the
                name's extension picks the kind: .png (PNG), .gif (GIF) or .svg (SVG,
                a vector picture that prints sharp at any size; no --scale); standard
                output gets PNG
  --animate NAME=FROM:TO:STEP
                an animation: one frame for each value of ds, dl or w2l from FROM to TO
                by STEP (negative to run downward), the other two as set; at most 1000
                frames. .png writes an animated PNG, exact in every pixel (viewers
                without APNG show the first frame); .gif writes a GIF for slide programs
  --fps N       frames per second of the animation, 1..60 (default 10); a GIF shows
                each frame for at least 1/50 s
  --bounce      play the animation forward and back again
  --report      write the shadow's measures as JSON instead of the picture: the case,
                the umbra, penumbra, shadow and overlap widths and the shadow's height;
                to standard output unless -o names a file
  --sweep NAME=FROM:TO:STEP
                step one input (NAME ds, dl or w2l) from FROM to TO by STEP (negative
                to step downward) and write the measures for each value: a CSV table
                with a header row (-o FILE.csv, or standard output without -o), or a
                line chart of the widths (-o FILE.png)
  --help        show this help and exit

A GIF frame holds at most 256 colours. A diagram can have 258 (white, red, blue and
255 greys): then the fewest greys possible are stored one grey level lighter or darker;
every other frame is exact.

A failed run leaves no file behind. Exit status: 0 on success, 2 on bad arguments or
when the output cannot be written.
)";
}

ParsedRenderOptions ParseRenderOptions(std::span<const std::string_view> arguments) {
    RawOptions raw;
    CLI::App app("dimmerlin-render", "dimmerlin-render");
    app.set_help_flag();
    app.allow_extras();
    // A repeated option takes its last value, as in most command-line tools.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("-h,--help", raw.Help);
    app.add_option("--ds", raw.Ds);
    app.add_option("--dl", raw.Dl);
    app.add_option("--w2l", raw.W2l);
    app.add_option("--size", raw.Size);
    app.add_option("--scale", raw.Scale);
    app.add_option("-o,--output", raw.Output);
    app.add_flag("--report", raw.Report);
    app.add_option("--sweep", raw.Sweep);
    app.add_option("--animate", raw.Animate);
    app.add_option("--fps", raw.Fps);
    app.add_flag("--bounce", raw.Bounce);

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(std::move(reversed));
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, ParseMessage(app, error)};
    }
    RenderOptions options;
    if (raw.Help) {
        options.Help = true;
        return {options, {}};
    }
    int ds = options.Scene.Ds(), dl = options.Scene.Dl(), w2l = options.Scene.W2l();
    const NumberOption numbers[] = {
        {"--ds", raw.Ds, ds, MinDs, MaxDs},
        {"--dl", raw.Dl, dl, MinDl, MaxDl},
        {"--w2l", raw.W2l, w2l, MinW2l, MaxW2l},
        {"--scale", raw.Scale, options.Scale, 1, MaxScale},
        {"--fps", raw.Fps, options.FramesPerSecond, MinFramesPerSecond, MaxFramesPerSecond},
    };
    for (const NumberOption& number : numbers) {
        if (!number.Given) {
            continue;
        }
        const auto parsed = ParseNumber(*number.Given, number.Low, number.High);
        if (!parsed) {
            return {std::nullopt, RangeError(number.Name, number.Low, number.High, *number.Given)};
        }
        number.Field = *parsed;
    }
    options.Scene = SceneInputs(ds, dl, w2l);
    if (raw.Size) {
        const std::string_view value = *raw.Size;
        const std::size_t cross = value.find('x');
        const auto width = cross == std::string_view::npos
                               ? std::nullopt
                               : ParseNumber(value.substr(0, cross), 1, MaxPictureSide);
        const auto height = cross == std::string_view::npos
                                ? std::nullopt
                                : ParseNumber(value.substr(cross + 1), 1, MaxPictureSide);
        if (!width || !height) {
            return {std::nullopt, "--size takes WIDTHxHEIGHT, each a whole number from 1 to " +
                                      std::to_string(MaxPictureSide) + ", not '" +
                                      std::string(value) + "'"};
        }
        options.Width = *width;
        options.Height = *height;
    }
    if (const std::vector<std::string> unknown = app.remaining(); !unknown.empty()) {
        const std::string& first = unknown.front();
        return {std::nullopt,
                (first.starts_with('-') ? "unknown option '" : "unexpected argument '") + first +
                    "'; see --help"};
    }
    if (raw.Output && raw.Output->empty()) {
        return {std::nullopt, "-o needs a file name, or - for standard output"};
    }
    if (raw.Report && raw.Sweep) {
        return {std::nullopt, "--report and --sweep cannot be combined; a sweep's table already "
                              "holds the measures"};
    }
    if (raw.Sweep) {
        const ParsedSweepRange sweep = ParseSweepRange("--sweep", *raw.Sweep, MaxSweepRows);
        if (!sweep.Range) {
            return {std::nullopt, sweep.Error};
        }
        options.Sweep = sweep.Range;
        options.Product = RenderProduct::SweepTable;
        const std::string name = raw.Output.value_or("-");
        if (HasExtension(name, ".png")) {
            options.Product = RenderProduct::SweepPlot;
        } else if (name != "-" && !HasExtension(name, ".csv")) {
            return {std::nullopt, "--sweep writes a table to FILE.csv or a plot to FILE.png, not "
                                  "to '" +
                                      std::string(name) + "'"};
        }
    } else if (raw.Report) {
        options.Product = RenderProduct::Report;
    }
    if (raw.Output) {
        options.Output = *raw.Output;
    } else if (options.Product == RenderProduct::Picture) {
        return {std::nullopt, "no output given; add -o FILE.png, or -o - for standard output"};
    } else {
        options.Output = "-";
    }
    if (options.Product != RenderProduct::Picture && raw.Scale) {
        return {std::nullopt, "--scale enlarges only the diagram's picture; leave it out of " +
                                  std::string(raw.Report ? "--report" : "--sweep")};
    }
    if (options.Product == RenderProduct::SweepPlot) {
        if (!raw.Size) {
            options.Width = DefaultPlotWidth;
            options.Height = DefaultPlotHeight;
        } else if (options.Width < MinPlotWidth || options.Height < MinPlotHeight ||
                   options.Width > MaxPlotSide || options.Height > MaxPlotSide) {
            return {std::nullopt, "a plot takes a size from " + std::to_string(MinPlotWidth) + "x" +
                                      std::to_string(MinPlotHeight) + " to " +
                                      std::to_string(MaxPlotSide) + "x" +
                                      std::to_string(MaxPlotSide) + " pixels, not " + *raw.Size};
        }
    }
    if (options.Product == RenderProduct::Picture) {
        if (const std::optional<std::string> error = CheckPictureOptions(raw, options)) {
            return {std::nullopt, *error};
        }
    } else if (raw.Animate || raw.Fps || raw.Bounce) {
        return {std::nullopt, "--animate, --fps and --bounce make an animation of the diagram; "
                              "leave them out of " +
                                  std::string(raw.Report ? "--report" : "--sweep")};
    }
    if (static_cast<long long>(options.Width) * options.Scale > MaxPictureSide ||
        static_cast<long long>(options.Height) * options.Scale > MaxPictureSide) {
        return {std::nullopt, "the enlarged picture would be " +
                                  std::to_string(options.Width * options.Scale) + "x" +
                                  std::to_string(options.Height * options.Scale) +
                                  " pixels; it may be at most " + std::to_string(MaxPictureSide) +
                                  " pixels a side"};
    }
    return {options, {}};
}

} // namespace dimmerlin
