/*
 * Turns the command line into RenderOptions: ReadRawOptions splits it, then each option's text is
 * parsed and checked against the others, and the first problem found becomes the one-line message.
 * --help returns at once. A preset gives the base scene and the eclipse checks run next. The
 * numbers, lamp, language, plate and size are read before a stray argument is refused, so a bad
 * value's message comes first. Then the product is chosen (sweep, then report, then profile, else
 * a picture), options with no effect on it are refused, and the title and the enlarged size are
 * checked last, since both need the final width and height.
 */
#include "RenderOptions.h"

#include "Animation.h"
#include "FileKind.h"
#include "LabelText.h"
#include "PictureTitle.h"
#include "RawOptions.h"
#include "ScenePresets.h"
#include "ShadowScene.h"
#include "WholeNumber.h"

#include <cstdint>
#include <cstdio>
#include <utility>

namespace dimmerlin {

namespace {

// Binds an option's text to the int it sets. Given and Field are references, so an entry may live
// only as long as the RawOptions and the locals it points into, which is inside
// ParseRenderOptions.
struct NumberOption {
    const char* Name;
    const std::optional<std::string>& Given;
    int& Field;
    int Low;
    int High;
};

// The option that sets the input a sweep or an animation steps through.
const std::optional<std::string>& FixedValueOf(const RawOptions& raw, SceneInput input) {
    // Any input other than Ds or Dl maps to --w2l.
    return input == SceneInput::Ds ? raw.Ds : input == SceneInput::Dl ? raw.Dl : raw.W2l;
}

// A swept input given a fixed value as well: the fixed value would have no effect.
std::optional<std::string> SetTwice(const RawOptions& raw, std::string_view option,
                                    SceneInput input) {
    // Without a fixed value for the input there is no clash.
    if (!FixedValueOf(raw, input)) {
        return std::nullopt;
    }
    // With the input's name N and --sweep, the message reads "--N and --sweep N=... both set N;
    // give only one".
    const std::string name(InfoOf(input).Name);
    return "--" + name + " and " + std::string(option) + " " + name + "=... both set " + name +
           "; give only one";
}

// The animation, the format the output's name asks for, and the options that make sense only
// with some formats. Fills in options.Format, Animation and Bounce.
std::optional<std::string> CheckPictureOptions(const RawOptions& raw, RenderOptions& options) {
    // Standard output and names with no known extension fall back to PNG here; nullopt means the
    // name asks for a kind that cannot be told.
    const std::optional<FileKind> kind = KindAsked(options.Output, FileKind::Png);
    if (!kind) {
        return "cannot tell which kind of picture to write to '" + options.Output +
               "'; give a name ending in .png, .gif or .svg";
    }
    // CSV and JSON are kinds the output's extension can ask for but not pictures, so the
    // extension's noun names what was asked.
    if (kind == FileKind::Csv || kind == FileKind::Json) {
        return "the diagram is a picture, not " + std::string(ExtensionOf(options.Output)->Noun) +
               "; give a name ending in .png, .gif or .svg";
    }
    // GIF and SVG map to their own formats, every other kind to PNG.
    options.Format = kind == FileKind::Gif   ? PictureFileFormat::Gif
                     : kind == FileKind::Svg ? PictureFileFormat::Svg
                                             : PictureFileFormat::Png;
    if (options.Format == PictureFileFormat::Svg && raw.Scale) {
        return std::string("--scale has no meaning for an SVG picture, which scales by itself");
    }
    // The profile is drawn against the designed view's columns, which --fit would replace.
    if (raw.Profile && raw.Fit) {
        return std::string("--profile lines up column by column with the designed view; leave "
                           "out --fit");
    }
    // Without an animation, --fps and --bounce would do nothing; --fps is named first when both
    // are given.
    if (!raw.Animate) {
        for (const auto& [given, name] :
             {std::pair{raw.Fps.has_value(), "--fps"}, std::pair{raw.Bounce, "--bounce"}}) {
            if (given) {
                return std::string(name) + " needs --animate NAME=FROM:TO:STEP";
            }
        }
        return std::nullopt;
    }
    // Checked after the format is known, since only SVG refuses an animation.
    if (options.Format == PictureFileFormat::Svg) {
        return std::string("an SVG picture does not move; write the animation to a .png or .gif "
                           "file");
    }
    // The range is capped at MaxAnimationFrames before --bounce is taken into account.
    const ParsedSweepRange sweep = ParseSweepRange("--animate", *raw.Animate, MaxAnimationFrames);
    if (!sweep.Range) {
        return sweep.Error;
    }
    if (std::optional<std::string> error = SetTwice(raw, "--animate", sweep.Range->Input)) {
        return error;
    }
    // Bouncing back adds frames, so a range that passed the cap above can still exceed it here and
    // is checked again with the bounced count.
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
    // A sweep's range is capped at MaxSweepRows, one row per step.
    const ParsedSweepRange sweep = ParseSweepRange("--sweep", *raw.Sweep, MaxSweepRows);
    if (!sweep.Range) {
        return sweep.Error;
    }
    if (std::optional<std::string> error = SetTwice(raw, "--sweep", sweep.Range->Input)) {
        return error;
    }
    options.Sweep = sweep.Range;
    // With CSV as the fallback, "-" writes the table to standard output; GIF, JSON and names whose
    // kind cannot be told are refused.
    const std::optional<FileKind> kind = KindAsked(options.Output, FileKind::Csv);
    if (kind != FileKind::Csv && kind != FileKind::Png && kind != FileKind::Svg) {
        return "--sweep writes a table to FILE.csv or a plot to FILE.png or FILE.svg, not to '" +
               options.Output + "'";
    }
    // Only a CSV name gives a table; PNG and SVG names give a plot in that format.
    options.Product = kind == FileKind::Csv ? RenderProduct::SweepTable : RenderProduct::SweepPlot;
    options.Format = kind == FileKind::Svg ? PictureFileFormat::Svg : PictureFileFormat::Png;
    return std::nullopt;
}

// The eclipse's distances, and the options that belong to the classroom's scene alone. An
// eclipse's preset asks for the eclipse and gives the distances that no option sets. Fills in
// options.Eclipse.
std::optional<std::string> CheckEclipseOptions(const RawOptions& raw,
                                               const std::optional<ScenePreset>& preset,
                                               RenderOptions& options) {
    // A scene preset and --eclipse ask for different pictures, so the pair is refused.
    if (preset && preset->View == PresetView::Scene && raw.Eclipse) {
        return "--preset " + std::string(preset->Name) +
               " sets the classroom's scene; leave out --eclipse";
    }
    // The eclipse is asked for by the flag or by a preset whose view is the eclipse.
    const bool eclipseAsked = raw.Eclipse || (preset && preset->View == PresetView::Eclipse);
    if (!eclipseAsked) {
        // When both distances are given without the eclipse, --moon is named.
        if (raw.Moon || raw.Sun) {
            return std::string(raw.Moon ? "--moon" : "--sun") +
                   " sets a distance of the eclipse; add --eclipse";
        }
        return std::nullopt;
    }
    // Only explicit options are refused here; the classroom scene a preset fills in is never an
    // error.
    for (const auto& [given, name] :
         {std::pair{raw.Ds.has_value(), "--ds"}, std::pair{raw.Dl.has_value(), "--dl"},
          std::pair{raw.W2l.has_value(), "--w2l"}, std::pair{raw.Lamp.has_value(), "--lamp"},
          std::pair{raw.PlateCm.has_value(), "--plate-cm"}}) {
        if (given) {
            return std::string(name) +
                   " sets the classroom's scene; the eclipse's distances are --moon and --sun";
        }
    }
    // These options act on the classroom's picture, its sweep or its animation, none of which an
    // eclipse has.
    for (const auto& [given, name] :
         {std::pair{raw.Sweep.has_value(), "--sweep"},
          std::pair{raw.Animate.has_value(), "--animate"}, std::pair{raw.Fps.has_value(), "--fps"},
          std::pair{raw.Bounce, "--bounce"}, std::pair{raw.Profile, "--profile"},
          std::pair{raw.Fit, "--fit"}}) {
        if (given) {
            return std::string(name) + " has no meaning for --eclipse; leave it out";
        }
    }
    // With --report, --labels is left for the later check that refuses it for any product but a
    // picture.
    if (raw.Labels && !raw.Report) {
        return std::string("the eclipse's picture always names its parts; leave out --labels");
    }
    // The preset's distances, or the defaults, are the base; each distance given replaces one of
    // them.
    EclipseInputs eclipse = preset ? preset->Eclipse : EclipseInputs();
    for (const EclipseInputInfo& info : EclipseInputTable) {
        const std::optional<std::string>& given =
            info.Input == EclipseInput::Moon ? raw.Moon : raw.Sun;
        if (!given) {
            continue;
        }
        // A value inside Min..Max that is off the step still fails Fits and gets the same message.
        const std::optional<int> value = ParseWholeNumber(*given, info.Min, info.Max);
        if (!value || !EclipseInputs::Fits(info.Input, *value)) {
            return "--" + std::string(info.Name) + " takes a whole number of kilometres from " +
                   std::to_string(info.Min) + " to " + std::to_string(info.Max) + " in steps of " +
                   std::to_string(info.Step) + ", not '" + *given + "'";
        }
        // With gives back new inputs, so each given distance is applied in turn to the previous
        // result.
        eclipse = eclipse.With(info.Input, *value);
    }
    options.Eclipse = eclipse;
    return std::nullopt;
}

// "U+00E9", as a message names a character.
std::string CodePointName(std::uint32_t codePoint) {
    // Sixteen bytes hold "U+" and up to eight hex digits with the terminator, so any 32-bit value
    // fits.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

// A title must be drawn as given, on one line inside the picture's width: a character the
// labels' font lacks is refused rather than drawn as "?", since a worksheet with a wrong letter
// would go out unnoticed.
std::optional<std::string> CheckTitle(const std::string& title, const RenderOptions& options) {
    // The product must be settled before this runs, since only a picture or a plot draws a title.
    if (options.Product != RenderProduct::Picture && options.Product != RenderProduct::SweepPlot) {
        return std::string("--title prints a title on a picture or a plot; leave it out of a "
                           "table or a report");
    }
    if (title.empty()) {
        return std::string("--title needs a text; leave it out for a picture without a title");
    }
    if (const std::optional<std::uint32_t> undrawn = FirstUndrawnCharacter(title)) {
        const std::uint32_t c = *undrawn;
        // C0 controls, DEL and the C1 controls (0x7F to 0x9F) are reported as control characters.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            return "--title holds the control character " + CodePointName(c) +
                   "; a title is one line of text";
        }
        // A U+FFFD from FirstUndrawnCharacter is reported as text that is not UTF-8.
        if (c == 0xFFFD) {
            return std::string("--title is not UTF-8 text");
        }
        return "--title holds " + CodePointName(c) +
               ", which the labels' font does not have; it has the Latin letters with their "
               "accents (U+0020 to U+00FF), the en dash, the right quotation mark, the "
               "ellipsis and the narrow no-break space";
    }
    // The strip is measured against the unscaled width, so --size and the plot's default size must
    // be settled first.
    const int width = TitleStripWidth(title);
    if (width > options.Width) {
        return "--title is " + std::to_string(width) + " pixels wide with its margins and the " +
               "picture " + std::to_string(options.Width) +
               "; give a shorter title or a wider --size";
    }
    return std::nullopt;
}

} // namespace

// Each step returns on its first problem, so an error leaves no partly filled options behind.
ParsedRenderOptions ParseRenderOptions(std::span<const std::string_view> arguments) {
    const RawOptionsRead read = ReadRawOptions(arguments);
    if (!read.Raw) {
        return {std::nullopt, read.Error};
    }
    const RawOptions& raw = *read.Raw;
    RenderOptions options;
    // Help wins over everything else, including bad values and stray arguments.
    if (raw.Help) {
        options.Help = true;
        return {options, {}};
    }
    // A preset gives the values that no option sets: an option given with it wins.
    std::optional<ScenePreset> preset;
    if (raw.Preset) {
        // The preset's scene becomes the base that --ds, --dl, --w2l and --lamp then override.
        preset = ScenePresetNamed(*raw.Preset);
        if (!preset) {
            return {std::nullopt,
                    "--preset takes " + ScenePresetNames() + ", not '" + *raw.Preset + "'"};
        }
        options.Scene = preset->Scene;
    }
    // Run before the numbers are parsed, so an eclipse given --ds gets the eclipse's message
    // rather than a range error.
    if (const std::optional<std::string> error = CheckEclipseOptions(raw, preset, options)) {
        return {std::nullopt, *error};
    }
    // The locals start from the preset's or the default scene, and a given option overwrites its
    // local.
    int ds = options.Scene.Ds(), dl = options.Scene.Dl(), w2l = options.Scene.W2l();
    // --scale and --fps write straight into options through the references; the three distances go
    // to locals and are combined into a scene afterwards.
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
        // For example, --ds given a value above MaxDs fails here, and RangeError names the option,
        // its range and the text given.
        const auto parsed = ParseWholeNumber(*number.Given, number.Low, number.High);
        if (!parsed) {
            return {std::nullopt, RangeError(number.Name, number.Low, number.High, *number.Given)};
        }
        number.Field = *parsed;
    }
    // Rebuilding the scene keeps the preset's lamp unless --lamp replaces it below.
    options.Scene = SceneInputs(ds, dl, w2l).WithLamp(options.Scene.Lamp());
    if (raw.Lamp) {
        const std::optional<LampKind> lamp = LampKind::Named(*raw.Lamp);
        if (!lamp) {
            return {std::nullopt,
                    "--lamp takes strip, 2 to 9, rgb or disc, not '" + *raw.Lamp + "'"};
        }
        options.Scene = options.Scene.WithLamp(*lamp);
    }
    if (raw.Lang) {
        std::optional<ToolLanguage> language = ToolLanguageNamed(*raw.Lang);
        if (!language) {
            return {std::nullopt, "--lang takes " + ToolLanguageCodes() +
                                      ", the languages of the window's catalogues, not '" +
                                      *raw.Lang + "'"};
        }
        options.Language = std::move(*language);
    }
    if (raw.PlateCm) {
        const std::optional<PlateScale> scale = ReadPlateCentimetres(*raw.PlateCm);
        if (!scale) {
            return {std::nullopt, "--plate-cm takes the plate's width in centimetres from " +
                                      PlateCentimetresText({LeastPlateHundredths}) + " to " +
                                      PlateCentimetresText({GreatestPlateHundredths}) +
                                      ", with at most two decimals after a full stop, not '" +
                                      *raw.PlateCm + "'"};
        }
        options.Units = *scale;
    }
    if (raw.Size) {
        const std::string_view value = *raw.Size;
        // The text is split at its first x: "800x600" gives 800 and 600, and "800" with no x is
        // refused.
        const std::size_t cross = value.find('x');
        const auto width = cross == std::string_view::npos
                               ? std::nullopt
                               : ParseWholeNumber(value.substr(0, cross), 1, MaxPictureSide);
        const auto height = cross == std::string_view::npos
                                ? std::nullopt
                                : ParseWholeNumber(value.substr(cross + 1), 1, MaxPictureSide);
        if (!width || !height) {
            return {std::nullopt, "--size takes WIDTHxHEIGHT, each a whole number from 1 to " +
                                      std::to_string(MaxPictureSide) + ", not '" +
                                      std::string(value) + "'"};
        }
        options.Width = *width;
        options.Height = *height;
    }
    // The stray argument is refused only now, after every value has been checked.
    if (raw.Stray) {
        return {std::nullopt, *raw.Stray};
    }
    // "-o" given an empty name is refused even though the option was given.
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
    // Report, sweep and profile can write to standard output by default; a picture needs -o.
    if (!raw.Output && !raw.Report && !raw.Sweep && !raw.Profile) {
        return {std::nullopt, "no output given; add -o FILE.png, or -o - for standard output"};
    }
    // "-" stands for standard output in every later check of the name.
    options.Output = raw.Output.value_or("-");

    // The combinations refused above leave at most one of sweep, report and profile set.
    if (raw.Sweep) {
        if (const std::optional<std::string> error = CheckSweepOptions(raw, options)) {
            return {std::nullopt, *error};
        }
    } else if (raw.Report) {
        options.Product = RenderProduct::Report;
        // JSON is the fallback, so "-" and a name whose kind cannot be told both pass; only a
        // known non-JSON kind is refused.
        if (const std::optional<FileKind> kind = KindAsked(options.Output, FileKind::Json);
            kind && kind != FileKind::Json) {
            return {std::nullopt, "--report writes JSON, not " +
                                      std::string(ExtensionOf(options.Output)->Noun) +
                                      "; give a name ending in .json"};
        }
    } else if (raw.Profile) {
        // A table, or the picture with the graph under its band.
        const std::optional<FileKind> kind = KindAsked(options.Output, FileKind::Csv);
        // A profile written as a picture keeps the Picture product, so the picture checks below
        // run for it as well.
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
    // The picture's enlargement applies only to the Picture product, so plots are always drawn at
    // scale 1.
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
    if (raw.Lang && options.Product != RenderProduct::Picture &&
        options.Product != RenderProduct::SweepPlot) {
        return {std::nullopt, "--lang sets the words drawn on a picture or a plot; leave it out of "
                              "a table or a report, whose names stay as they are for programs"};
    }
    options.Fit = raw.Fit;
    options.Labels = raw.Labels;
    // A plot without --size gets 800x500; with --size it must lie within 320x200 to 4096x4096.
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
    // For a profile picture these checks can refuse --fit, which the profile's columns need left
    // out.
    if (options.Product == RenderProduct::Picture) {
        if (const std::optional<std::string> error = CheckPictureOptions(raw, options)) {
            return {std::nullopt, *error};
        }
    } else if (raw.Animate || raw.Fps || raw.Bounce) {
        return {std::nullopt,
                "--animate, --fps and --bounce make an animation of the diagram; leave them out "
                "of " +
                    product};
    }
    if (raw.Title) {
        if (std::optional<std::string> error = CheckTitle(*raw.Title, options)) {
            return {std::nullopt, *error};
        }
        options.Title = *raw.Title;
    }
    // The title strip adds to the height. For example, 2100x2000 at --scale 8 is 16800 pixels wide
    // and refused. The products are taken in long long for the test; the message's int products
    // stay small, since each side is at most 16384 and the scale at most 8.
    const int height = options.Height + (options.Title.empty() ? 0 : TitleStripHeight());
    if (static_cast<long long>(options.Width) * options.Scale > MaxPictureSide ||
        static_cast<long long>(height) * options.Scale > MaxPictureSide) {
        return {std::nullopt,
                "the enlarged picture would be " + std::to_string(options.Width * options.Scale) +
                    "x" + std::to_string(height * options.Scale) + " pixels; it may be at most " +
                    std::to_string(MaxPictureSide) + " pixels a side"};
    }
    return {options, {}};
}

} // namespace dimmerlin
