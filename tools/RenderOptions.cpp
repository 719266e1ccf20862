#include "RenderOptions.h"

#include "Animation.h"
#include "InputRangeText.h"
#include "OutputFile.h"
#include "ShadowScene.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>

#include <algorithm>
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
    std::optional<std::string> Ds, Dl, W2l, Lamp, Size, Scale, Output, Sweep, Animate, Fps, Moon,
        Sun;
    bool Report = false;
    bool Profile = false;
    bool Help = false;
    bool Bounce = false;
    bool Fit = false;
    bool Labels = false;
    bool Eclipse = false;
};

// Every option the tool takes: a value option takes one argument (--ds 10 or --ds=10), a flag
// none. CLI11's names, the first of them the one that messages use. A new option is a field in
// RawOptions and a row here.
struct OptionEntry {
    const char* Names;
    std::optional<std::string> RawOptions::*Value;
    bool RawOptions::*Flag;
};

constexpr OptionEntry OptionTable[] = {
    {"--help,-h", nullptr, &RawOptions::Help},
    {"--ds", &RawOptions::Ds, nullptr},
    {"--dl", &RawOptions::Dl, nullptr},
    {"--w2l", &RawOptions::W2l, nullptr},
    {"--lamp", &RawOptions::Lamp, nullptr},
    {"--size", &RawOptions::Size, nullptr},
    {"--scale", &RawOptions::Scale, nullptr},
    {"-o,--output", &RawOptions::Output, nullptr},
    {"--report", nullptr, &RawOptions::Report},
    {"--profile", nullptr, &RawOptions::Profile},
    {"--sweep", &RawOptions::Sweep, nullptr},
    {"--animate", &RawOptions::Animate, nullptr},
    {"--fps", &RawOptions::Fps, nullptr},
    {"--bounce", nullptr, &RawOptions::Bounce},
    {"--fit", nullptr, &RawOptions::Fit},
    {"--labels", nullptr, &RawOptions::Labels},
    {"--eclipse", nullptr, &RawOptions::Eclipse},
    {"--moon,--moon-km", &RawOptions::Moon, nullptr},
    {"--sun,--sun-km", &RawOptions::Sun, nullptr},
};

// "--report" of "-h,--report": the name that messages use.
std::string FirstName(const char* names) {
    const std::string_view all(names);
    return std::string(all.substr(0, all.find(',')));
}

// Each name in CLI11's comma-separated list, dashes included.
std::vector<std::string_view> NamesOf(const char* names) {
    std::vector<std::string_view> result;
    std::string_view rest(names);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        result.push_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return result;
}

// Whether the argument is a value option's name alone, so that the next argument is its value,
// which may itself start with dashes (-o --, --ds --dl).
bool TakesTheNextArgument(std::string_view argument) {
    for (const OptionEntry& option : OptionTable) {
        for (const std::string_view name : NamesOf(option.Names)) {
            if (option.Value && argument == name) {
                return true;
            }
        }
    }
    return false;
}

// Where the options end: at the first "--" in an option's place, as in every program, or after
// the last argument.
std::size_t EndOfOptions(std::span<const std::string_view> arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--") {
            return index;
        }
        if (TakesTheNextArgument(arguments[index])) {
            ++index;
        }
    }
    return arguments.size();
}

// CLI11 reads a value after a flag's name and an equals sign (--report=no turns the report off)
// and gives no sign of it afterwards, so such arguments are found before it parses. Values of
// value options are skipped.
std::optional<std::string> FlagGivenAValue(std::span<const std::string_view> options) {
    for (std::size_t index = 0; index < options.size(); ++index) {
        const std::string_view argument = options[index];
        if (TakesTheNextArgument(argument)) {
            ++index;
            continue;
        }
        for (const OptionEntry& option : OptionTable) {
            for (const std::string_view name : NamesOf(option.Names)) {
                if (option.Flag && argument.starts_with(name) &&
                    argument.substr(name.size()).starts_with('=')) {
                    return FirstName(option.Names) + " takes no value, not '" +
                           std::string(argument.substr(name.size() + 1)) + "'";
                }
            }
        }
    }
    return std::nullopt;
}

struct NumberOption {
    const char* Name;
    const std::optional<std::string>& Given;
    int& Field;
    int Low;
    int High;
};

std::string ParseMessage(const CLI::App& app, const CLI::ParseError& error) {
    const std::string what = error.what();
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

// The kinds of file the tool writes, told by the name's extension.
enum class FileKind { Png, Gif, Svg, Csv, Json };

struct KnownExtension {
    std::string_view Extension;
    FileKind Kind;
    const char* Noun; // what a file of the kind holds, for messages
};

constexpr KnownExtension KnownExtensions[] = {
    {"png", FileKind::Png, "a PNG picture"},  {"gif", FileKind::Gif, "a GIF picture"},
    {"svg", FileKind::Svg, "an SVG picture"}, {"csv", FileKind::Csv, "a CSV table"},
    {"json", FileKind::Json, "JSON"},
};

// The known extension that the file name ends in, in any mix of capitals.
const KnownExtension* ExtensionOf(std::string_view name) {
    const std::string extension = FileExtensionOf(name);
    for (const KnownExtension& known : KnownExtensions) {
        if (extension == known.Extension) {
            return &known;
        }
    }
    return nullptr;
}

// The kind of file that the output's name asks for, the same rule for every product: the kind
// its extension names; otherwise, for a stream (standard output, a descriptor's name such as
// /dev/stdout, a device, a FIFO) the product's own default, as for -o -; none otherwise. A
// folder gets the default too, so that the writing names the system's reason.
std::optional<FileKind> KindAsked(const std::string& name, FileKind streamDefault) {
    if (const KnownExtension* extension = ExtensionOf(name)) {
        return extension->Kind;
    }
    struct stat target {};
    if (IsStreamName(name) || (stat(name.c_str(), &target) == 0 && S_ISDIR(target.st_mode))) {
        return streamDefault;
    }
    return std::nullopt;
}

// The option that sets the input a sweep or an animation steps through.
const std::optional<std::string>& FixedValueOf(const RawOptions& raw, SceneInput input) {
    return input == SceneInput::Ds ? raw.Ds : input == SceneInput::Dl ? raw.Dl : raw.W2l;
}

// A swept input given a fixed value as well: the fixed value would have no effect.
std::optional<std::string> SetTwice(const RawOptions& raw, std::string_view option,
                                    SceneInput input) {
    if (!FixedValueOf(raw, input)) {
        return std::nullopt;
    }
    const std::string name(InfoOf(input).Name);
    return "--" + name + " and " + std::string(option) + " " + name + "=... both set " + name +
           "; give only one";
}

// The animation, the format the output's name asks for, and the options that make sense only
// with some formats. Fills in options.Format, Animation and Bounce.
std::optional<std::string> CheckPictureOptions(const RawOptions& raw, RenderOptions& options) {
    const std::optional<FileKind> kind = KindAsked(options.Output, FileKind::Png);
    if (!kind) {
        return "cannot tell which kind of picture to write to '" + options.Output +
               "'; give a name ending in .png, .gif or .svg";
    }
    if (kind == FileKind::Csv || kind == FileKind::Json) {
        return "the diagram is a picture, not " + std::string(ExtensionOf(options.Output)->Noun) +
               "; give a name ending in .png, .gif or .svg";
    }
    options.Format = kind == FileKind::Gif   ? PictureFileFormat::Gif
                     : kind == FileKind::Svg ? PictureFileFormat::Svg
                                             : PictureFileFormat::Png;
    if (options.Format == PictureFileFormat::Svg && raw.Scale) {
        return std::string("--scale has no meaning for an SVG picture, which scales by itself");
    }
    if (raw.Profile && raw.Fit) {
        return std::string("--profile lines up column by column with the designed view; leave "
                           "out --fit");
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
    if (std::optional<std::string> error = SetTwice(raw, "--animate", sweep.Range->Input)) {
        return error;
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

// The sweep, and whether it becomes a table or a plot by the output's name. Fills in
// options.Sweep and Product.
std::optional<std::string> CheckSweepOptions(const RawOptions& raw, RenderOptions& options) {
    const ParsedSweepRange sweep = ParseSweepRange("--sweep", *raw.Sweep, MaxSweepRows);
    if (!sweep.Range) {
        return sweep.Error;
    }
    if (std::optional<std::string> error = SetTwice(raw, "--sweep", sweep.Range->Input)) {
        return error;
    }
    options.Sweep = sweep.Range;
    const std::optional<FileKind> kind = KindAsked(options.Output, FileKind::Csv);
    if (kind != FileKind::Csv && kind != FileKind::Png) {
        return "--sweep writes a table to FILE.csv or a plot to FILE.png, not to '" +
               options.Output + "'";
    }
    options.Product = kind == FileKind::Png ? RenderProduct::SweepPlot : RenderProduct::SweepTable;
    return std::nullopt;
}

// The eclipse's distances, and the options that belong to the classroom's scene alone. Fills in
// options.Eclipse.
std::optional<std::string> CheckEclipseOptions(const RawOptions& raw, RenderOptions& options) {
    if (!raw.Eclipse) {
        if (raw.Moon || raw.Sun) {
            return std::string(raw.Moon ? "--moon" : "--sun") +
                   " sets a distance of the eclipse; add --eclipse";
        }
        return std::nullopt;
    }
    for (const auto& [given, name] :
         {std::pair{raw.Ds.has_value(), "--ds"}, std::pair{raw.Dl.has_value(), "--dl"},
          std::pair{raw.W2l.has_value(), "--w2l"}, std::pair{raw.Lamp.has_value(), "--lamp"}}) {
        if (given) {
            return std::string(name) +
                   " sets the classroom's scene; the eclipse's distances are --moon and --sun";
        }
    }
    for (const auto& [given, name] :
         {std::pair{raw.Sweep.has_value(), "--sweep"},
          std::pair{raw.Animate.has_value(), "--animate"}, std::pair{raw.Fps.has_value(), "--fps"},
          std::pair{raw.Bounce, "--bounce"}, std::pair{raw.Profile, "--profile"},
          std::pair{raw.Fit, "--fit"}}) {
        if (given) {
            return std::string(name) + " has no meaning for --eclipse; leave it out";
        }
    }
    if (raw.Labels && !raw.Report) {
        return std::string("the eclipse's picture always names its parts; leave out --labels");
    }
    EclipseInputs eclipse;
    for (const EclipseInputInfo& info : EclipseInputTable) {
        const std::optional<std::string>& given =
            info.Input == EclipseInput::Moon ? raw.Moon : raw.Sun;
        if (!given) {
            continue;
        }
        const std::optional<int> value = ParseNumber(*given, info.Min, info.Max);
        if (!value || !EclipseInputs::Fits(info.Input, *value)) {
            return "--" + std::string(info.Name) + " takes a whole number of kilometres from " +
                   std::to_string(info.Min) + " to " + std::to_string(info.Max) + " in steps of " +
                   std::to_string(info.Step) + ", not '" + *given + "'";
        }
        eclipse = eclipse.With(info.Input, *value);
    }
    options.Eclipse = eclipse;
    return std::nullopt;
}

} // namespace

std::string RenderUsage() {
    return FillInputRanges(R"(Usage: dimmerlin-render [OPTION]... -o FILE.png|FILE.gif|FILE.svg
       dimmerlin-render [OPTION]... --animate NAME=FROM:TO:STEP -o FILE.png|FILE.gif
       dimmerlin-render [OPTION]... --report [-o FILE.json]
       dimmerlin-render [OPTION]... --sweep NAME=FROM:TO:STEP [-o FILE.csv | -o FILE.png]
       dimmerlin-render [OPTION]... --profile [-o FILE.csv | -o FILE.png]
       dimmerlin-render --eclipse [--moon KM] [--sun KM] -o FILE.png|FILE.svg
       dimmerlin-render --eclipse [--moon KM] [--sun KM] --report [-o FILE.json]
Paints the soft-shadow diagram of Dimmerlin, exactly as the window shows it, into a picture
file or an animation of one input sweeping its range, or writes the shadow's measures in
pixels or the brightness along the screen.

  --ds N        distance from the plate to the screen, @ds.min@..@ds.max@ (default @ds.start@)
  --dl N        distance from the lamp to the plate, @dl.min@..@dl.max@ (default @dl.start@)
  --w2l N       half-width of the lamp, @w2l.min@..@w2l.max@; 0 is a point lamp (default @w2l.start@)
  --lamp KIND   the lamp: strip, the straight lamp of half-width --w2l (default);
                2 to 9, that many point lamps spread evenly from -w2l to +w2l; rgb, a
                red, a green and a blue lamp at -w2l, 0 and +w2l, which make coloured
                shadows; disc, a round lamp of radius --w2l. The shadow's edges are the
                same for every kind, and so are a sweep's measures; the report names
                the kind, and the profile gives the part of the light each point sees
                (for rgb, also its colour in words)
  --size WxH    size of the drawing area in pixels, each 1..16384 (default 725x618,
                the window's drawing area at its designed size); for a plot, its size
                (default 800x500, from 320x200 to 4096x4096); not for a table or a report
  --scale K     enlarge every pixel to K by K pixels, 1..8, so that a printed picture
                stays sharp (default 1); the result may be at most 16384 pixels a side
  -o FILE       where to write; - writes to standard output (for a picture, only when it
                is redirected to a file or a program, not onto a terminal). For the
                diagram, the name's extension picks the kind: .png (PNG), .gif (GIF) or
                .svg (SVG, a vector picture that prints sharp at any size; no --scale);
                standard output, a device and a descriptor's name such as /dev/stdout
                get PNG
  --animate NAME=FROM:TO:STEP
                an animation: one frame for each value of ds, dl or w2l from FROM to TO
                by STEP (negative to run downward), the other two as set; at most 1000
                frames. .png writes an animated PNG, exact in every pixel (viewers
                without APNG show the first frame); .gif writes a GIF for slide programs
  --fps N       frames per second of the animation, 1..60 (default 10); a GIF shows
                each frame for at least 1/50 s
  --bounce      play the animation forward and back again
  --fit         the fit view: the whole apparatus (lamp, plate, rays, screen) inside
                the picture at every value, at a zoom that depends only on --size;
                without it the picture is the window's designed view
  --labels      name the lamp, the plate, the screen, the umbra and the penumbras on
                the picture (in English)
  --report      write the shadow's measures as JSON instead of the picture: the case,
                the umbra, penumbra, shadow and overlap widths and the shadow's height
                as drawn, in whole pixels, then the four widths by the formula with two
                decimals (the drawn edges are cut back to whole pixels, so the two may
                differ by a pixel or two); to standard output unless -o names a file
                (not one ending in .png, .gif, .svg or .csv)
  --sweep NAME=FROM:TO:STEP
                step one input (NAME ds, dl or w2l) from FROM to TO by STEP (negative
                to step downward) and write the measures for each value: a CSV table
                with a header row (-o FILE.csv, or standard output without -o), or a
                line chart of the widths (-o FILE.png)
  --profile     write the brightness along the screen as a CSV table: for each column
                of the picture's width (--size), its x from the axis, its zone (lit,
                penumbra, umbra or overlap) and the part of the lamp it sees in percent;
                to standard output or -o FILE.csv. With -o FILE.png (or .svg, or .gif, also
                with --animate) the diagram with that part drawn as a graph along its
                bottom, column under column of the band, the edges marked and the
                widths written
  --eclipse     the Sun, the Moon and the Earth in place of the classroom's lamp, plate
                and screen: a schematic picture (not to scale; its numbers are true) of
                the umbra's and penumbra's cones, the antumbra beyond the umbra's apex
                and the Earth's surface shaded by the part of the Sun each point sees,
                named in English, as PNG or SVG (--size and --scale as for the diagram);
                with --report, the Moon's shadow on the Earth by similar triangles as
                JSON (total or annular, the umbra's length, the umbra's, antumbra's and
                penumbra's diameters in km, the Sun's and the Moon's angular diameters
                in arcminutes)
  --moon KM     with --eclipse, the distance from the Earth's centre to the Moon's,
                @moon.min@..@moon.max@ in steps of @moon.step@ (default @moon.start@); also --moon-km
  --sun KM      with --eclipse, the distance from the Earth's centre to the Sun's,
                @sun.min@..@sun.max@ in steps of @sun.step@ (default @sun.start@); also --sun-km
  --help        show this help and exit

Each option may be given once, and --report, --profile, --fit, --labels, --bounce,
--eclipse and --help take no value; -- ends the options, and nothing may follow it. An
option that would have no effect is refused: the swept input's own option beside --sweep or
--animate, --size for a sweep's table or a report, --scale, --fit and --labels for anything
but the diagram's picture, the classroom's options with --eclipse and the eclipse's without
it.

A GIF frame holds at most 256 colours. A picture can have more: the diagram alone 258
(white, red, blue and 255 greys), with the graph 259, with the labels about 300, since
their smoothed letters add greys. Then as many greys as there are colours over 256, those
with the fewest pixels, are each stored one grey level lighter or darker: at most 2 for the
diagram, 3 with the graph, about 50 with the labels. Black, white and every colour that is
not grey stay exact, and so does every frame of at most 256 colours.

A failed run leaves no file behind. Exit status: 0 on success, 2 on bad arguments or
when the output cannot be written.
)");
}

ParsedRenderOptions ParseRenderOptions(std::span<const std::string_view> arguments) {
    // The tool takes options alone, so whatever follows "--" is refused below as unexpected.
    const std::size_t end = EndOfOptions(arguments);
    const std::span<const std::string_view> afterOptions =
        arguments.subspan(std::min(end + 1, arguments.size()));
    arguments = arguments.first(end);
    if (const std::optional<std::string> error = FlagGivenAValue(arguments)) {
        return {std::nullopt, *error};
    }
    RawOptions raw;
    CLI::App app("dimmerlin-render", "dimmerlin-render");
    app.set_help_flag();
    app.allow_extras();
    // CLI11 would throw its own message at a repeated option; this way it counts every one,
    // and a repeat is refused below in our words.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::vector<std::pair<const CLI::Option*, const char*>> registered;
    for (const OptionEntry& option : OptionTable) {
        registered.emplace_back(option.Value ? app.add_option(option.Names, raw.*option.Value)
                                             : app.add_flag(option.Names, raw.*option.Flag),
                                option.Names);
    }

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(std::move(reversed));
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, ParseMessage(app, error)};
    }
    // A repeated option would leave one of its values without effect, and which one is a
    // guess: `-o a.png -o b.png` is refused rather than writing only b.png.
    for (const auto& [option, names] : registered) {
        if (option->count() > 1) {
            return {std::nullopt,
                    FirstName(names) + " is given more than once; give each option once"};
        }
    }
    RenderOptions options;
    if (raw.Help) {
        options.Help = true;
        return {options, {}};
    }
    if (const std::optional<std::string> error = CheckEclipseOptions(raw, options)) {
        return {std::nullopt, *error};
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
    if (raw.Lamp) {
        const std::optional<LampKind> lamp = LampKind::Named(*raw.Lamp);
        if (!lamp) {
            return {std::nullopt,
                    "--lamp takes strip, 2 to 9, rgb or disc, not '" + *raw.Lamp + "'"};
        }
        options.Scene = options.Scene.WithLamp(*lamp);
    }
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
    if (!afterOptions.empty()) {
        return {std::nullopt,
                "unexpected argument '" + std::string(afterOptions.front()) + "'; see --help"};
    }
    if (raw.Output && raw.Output->empty()) {
        return {std::nullopt, "-o needs a file name, or - for standard output"};
    }
    if (raw.Report && raw.Sweep) {
        return {std::nullopt, "--report and --sweep cannot be combined; a sweep's table already "
                              "holds the measures"};
    }
    if (raw.Profile && (raw.Report || raw.Sweep)) {
        return {std::nullopt, std::string(raw.Report ? "--report" : "--sweep") +
                                  " and --profile cannot be combined; give one of them"};
    }
    if (!raw.Output && !raw.Report && !raw.Sweep && !raw.Profile) {
        return {std::nullopt, "no output given; add -o FILE.png, or -o - for standard output"};
    }
    options.Output = raw.Output.value_or("-");

    if (raw.Sweep) {
        if (const std::optional<std::string> error = CheckSweepOptions(raw, options)) {
            return {std::nullopt, *error};
        }
    } else if (raw.Report) {
        options.Product = RenderProduct::Report;
        if (const std::optional<FileKind> kind = KindAsked(options.Output, FileKind::Json);
            kind && kind != FileKind::Json) {
            return {std::nullopt, "--report writes JSON, not " +
                                      std::string(ExtensionOf(options.Output)->Noun) +
                                      "; give a name ending in .json"};
        }
    } else if (raw.Profile) {
        // A table, or the picture with the graph under its band.
        const std::optional<FileKind> kind = KindAsked(options.Output, FileKind::Csv);
        if (kind == FileKind::Csv) {
            options.Product = RenderProduct::ProfileTable;
        } else if (kind != FileKind::Png && kind != FileKind::Gif && kind != FileKind::Svg) {
            return {std::nullopt, "--profile writes a table to FILE.csv or a picture to FILE.png, "
                                  "not to '" +
                                      options.Output + "'"};
        }
        options.Profile = kind != FileKind::Csv;
    }
    // Options that would have no effect on what is written are refused, not ignored.
    const std::string product = raw.Report ? "--report" : raw.Sweep ? "--sweep" : "--profile";
    if (options.Product != RenderProduct::Picture && raw.Scale) {
        return {std::nullopt,
                "--scale enlarges only the diagram's picture; leave it out of " + product};
    }
    if ((options.Product == RenderProduct::Report ||
         options.Product == RenderProduct::SweepTable) &&
        raw.Size) {
        return {std::nullopt, "--size sizes a picture or a plot; leave it out of " +
                                  std::string(options.Product == RenderProduct::Report
                                                  ? "--report, whose measures do not depend on it"
                                                  : "a sweep's table")};
    }
    if (options.Product != RenderProduct::Picture && (raw.Fit || raw.Labels)) {
        return {std::nullopt,
                "--fit and --labels change only the diagram's picture; leave them out of " +
                    product};
    }
    options.Fit = raw.Fit;
    options.Labels = raw.Labels;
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
        // Its greys, blues and lettering are far more than a GIF's 256 colours.
        if (options.Eclipse && options.Format == PictureFileFormat::Gif) {
            return {std::nullopt, "the eclipse's picture has more colours than a GIF holds; give "
                                  "a name ending in .png or .svg"};
        }
    } else if (raw.Animate || raw.Fps || raw.Bounce) {
        return {std::nullopt,
                "--animate, --fps and --bounce make an animation of the diagram; leave them out "
                "of " +
                    product};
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
