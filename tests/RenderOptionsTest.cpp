// The tool's arguments, parsed in the process: every refusal with its whole message, and what
// the accepted combinations ask for. Running the tool for these is left to the few tests that
// need a real run (a target that cannot be written, a refusal that must leave no file).

#include "RenderOptions.h"
#include "PictureTitle.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

namespace dimmerlin {
namespace {

// One refusal case: the command line as given, without the program's name, and the whole message
// that ParseRenderOptions must return for it. The views point into string literals, which last for
// the whole program, so the table can hold them without owning any text.
struct Refused {
    std::vector<std::string_view> Arguments;
    std::string Message;
};

// Builds the trace label for a case by joining the arguments with single spaces, so {"-o",
// "x.png"} becomes "-o x.png". The label only names a failing case in the test's output; the
// parser never sees it.
std::string Joined(const std::vector<std::string_view>& arguments) {
    std::string text;
    for (const std::string_view argument : arguments) {
        text.append(text.empty() ? "" : " ").append(argument);
    }
    return text;
}

// Each case is parsed on its own, with no state carried between cases. A case passes only when no
// options come back and the error is exactly the listed text, so every word of a message is fixed
// by this table.
TEST(RenderOptionsTest, RefusesWithOneLineThatNamesTheProblem) {
    // Where a command line holds more than one problem, the listed message shows which check comes
    // first: "--frobnicate ... -- stray" expects the unknown option, and "--report --dl 0" expects
    // the range of --dl. The sizes in the enlargement messages are the products: 4000x10 at
    // --scale 8 gives 32000x80. The 16410 for "--size 100x8180 --scale 2" with a title equals 2 ×
    // (8180 + 25), so the title's strip is counted before enlarging. "--ds --dl 5" shows that a
    // value option takes the next argument even when it looks like an option.
    const Refused cases[] = {
        // Unknown, stray and missing arguments.
        {{"--frobnicate", "-o", "x.png"}, "unknown option '--frobnicate'; see --help"},
        {{"stray", "-o", "x.png"}, "unexpected argument 'stray'; see --help"},
        // "--" ends the options, and the tool takes nothing else.
        {{"-o", "x.png", "--", "stray"}, "unexpected argument 'stray'; see --help"},
        {{"-o", "x.png", "--", "--ds", "10"}, "unexpected argument '--ds'; see --help"},
        {{"--", "-o", "x.png"}, "unexpected argument '-o'; see --help"},
        {{"-o", "x.png", "--", "--"}, "unexpected argument '--'; see --help"},
        {{"--frobnicate", "-o", "x.png", "--", "stray"},
         "unknown option '--frobnicate'; see --help"},
        {{"-o", "x.png", "--", "--report=no"}, "unexpected argument '--report=no'; see --help"},
        {{"--ds"}, "--ds needs a value; see --help"},
        {{"-o"}, "-o needs a file name, or - for standard output"},
        {{"-o", ""}, "-o needs a file name, or - for standard output"},
        {{"--ds", "10"}, "no output given; add -o FILE.png, or -o - for standard output"},
        // Numbers and sizes.
        {{"--ds", "301", "-o", "x.png"}, "--ds takes a whole number from 0 to 300, not '301'"},
        {{"--dl", "4", "-o", "x.png"}, "--dl takes a whole number from 5 to 300, not '4'"},
        {{"--w2l", "-1", "-o", "x.png"}, "--w2l takes a whole number from 0 to 100, not '-1'"},
        {{"--w2l=abc", "-o", "x.png"}, "--w2l takes a whole number from 0 to 100, not 'abc'"},
        {{"--ds", "99999999999999", "-o", "x.png"},
         "--ds takes a whole number from 0 to 300, not '99999999999999'"},
        {{"--ds", "--dl", "5", "-o", "x.png"},
         "--ds takes a whole number from 0 to 300, not '--dl'"},
        {{"--size", "0x100", "-o", "x.png"},
         "--size takes WIDTHxHEIGHT, each a whole number from 1 to 16384, not '0x100'"},
        {{"--size", "16385x10", "-o", "x.png"},
         "--size takes WIDTHxHEIGHT, each a whole number from 1 to 16384, not '16385x10'"},
        {{"--size", "725", "-o", "x.png"},
         "--size takes WIDTHxHEIGHT, each a whole number from 1 to 16384, not '725'"},
        {{"--scale", "9", "-o", "x.png"}, "--scale takes a whole number from 1 to 8, not '9'"},
        // Kinds of lamp: the names the page's address uses, and nothing else.
        {{"--lamp", "1", "-o", "x.png"}, "--lamp takes strip, 2 to 9, rgb or disc, not '1'"},
        {{"--lamp", "10", "-o", "x.png"}, "--lamp takes strip, 2 to 9, rgb or disc, not '10'"},
        {{"--lamp=RGB", "-o", "x.png"}, "--lamp takes strip, 2 to 9, rgb or disc, not 'RGB'"},
        {{"--lamp", "", "-o", "x.png"}, "--lamp takes strip, 2 to 9, rgb or disc, not ''"},
        {{"--lamp"}, "--lamp needs a value; see --help"},
        {{"--scale", "8", "--size", "4000x10", "-o", "x.png"},
         "the enlarged picture would be 32000x80 pixels; it may be at most 16384 pixels a side"},
        // A flag takes no value: CLI11 read --report=no as "no report" and --report=yes as one.
        {{"--report=yes"}, "--report takes no value, not 'yes'"},
        {{"--report=no"}, "--report takes no value, not 'no'"},
        {{"--report="}, "--report takes no value, not ''"},
        {{"--bounce=1", "--animate", "ds=0:10:5", "-o", "x.gif"},
         "--bounce takes no value, not '1'"},
        {{"--help=true"}, "--help takes no value, not 'true'"},
        // Each option once: the first value was silently dropped.
        {{"--ds", "10", "--ds", "20", "-o", "x.png"},
         "--ds is given more than once; give each option once"},
        {{"-o", "a.png", "-o", "b.png"}, "-o is given more than once; give each option once"},
        {{"-o", "a.png", "--output=b.png"}, "-o is given more than once; give each option once"},
        {{"--animate", "ds=0:10:5", "--animate", "dl=5:10:5", "-o", "x.png"},
         "--animate is given more than once; give each option once"},
        {{"--sweep", "ds=0:10:5", "--sweep=ds=0:10:5"},
         "--sweep is given more than once; give each option once"},
        {{"--animate", "ds=0:10:5", "--fps", "5", "--fps", "6", "-o", "x.png"},
         "--fps is given more than once; give each option once"},
        {{"--report", "--report"}, "--report is given more than once; give each option once"},
        {{"--size", "10x10", "--size=20x20", "-o", "x.png"},
         "--size is given more than once; give each option once"},
        // The kind of picture.
        {{"-o", "lamp"},
         "cannot tell which kind of picture to write to 'lamp'; give a name ending in .png, .gif "
         "or .svg"},
        {{"--animate", "w2l=0:100:10", "-o", "lamp.jpg"},
         "cannot tell which kind of picture to write to 'lamp.jpg'; give a name ending in .png, "
         ".gif or .svg"},
        {{"-o", "shadow.csv"},
         "the diagram is a picture, not a CSV table; give a name ending in .png, .gif or .svg"},
        {{"-o", "shadow.JSON"},
         "the diagram is a picture, not JSON; give a name ending in .png, .gif or .svg"},
        {{"--animate", "w2l=0:100:10", "-o", "lamp.svg"},
         "an SVG picture does not move; write the animation to a .png or .gif file"},
        {{"--scale", "2", "-o", "lamp.svg"},
         "--scale has no meaning for an SVG picture, which scales by itself"},
        // Animations.
        {{"--animate", "width=0:10:1", "-o", "x.png"},
         "--animate takes NAME=FROM:TO:STEP with NAME one of ds, dl and w2l, not 'width=0:10:1'"},
        {{"--animate", "w2l=0:101:1", "-o", "x.png"},
         "--animate w2l runs from 0 to 100, so 101 in 'w2l=0:101:1' is out of range"},
        {{"--animate", "ds=0:100:0", "-o", "x.png"},
         "--animate needs a step that goes from 0 to 100, not 0"},
        {{"--animate", "ds=0:100", "-o", "x.png"},
         "--animate takes NAME=FROM:TO:STEP with three whole numbers, not 'ds=0:100'"},
        {{"--animate", "ds=0:300:99999999999999999999", "-o", "x.png"},
         "--animate 'ds=0:300:99999999999999999999': the step 99999999999999999999 is too large"},
        {{"--fps", "12", "-o", "x.png"}, "--fps needs --animate NAME=FROM:TO:STEP"},
        {{"--bounce", "-o", "x.png"}, "--bounce needs --animate NAME=FROM:TO:STEP"},
        {{"--animate", "w2l=0:100:10", "--fps", "0", "-o", "x.png"},
         "--fps takes a whole number from 1 to 60, not '0'"},
        {{"--animate", "w2l=0:100:10", "--fps", "61", "-o", "x.png"},
         "--fps takes a whole number from 1 to 60, not '61'"},
        {{"--w2l", "5", "--animate", "w2l=0:100:10", "-o", "x.png"},
         "--w2l and --animate w2l=... both set w2l; give only one"},
        // The report: JSON, whatever else the name says.
        {{"--report", "-o", "rep.png"},
         "--report writes JSON, not a PNG picture; give a name "
         "ending in .json"},
        {{"--report", "-o", "rep.csv"},
         "--report writes JSON, not a CSV table; give a name ending "
         "in .json"},
        {{"--report", "--dl", "0"}, "--dl takes a whole number from 5 to 300, not '0'"},
        // Sweeps: a table or a plot.
        {{"--sweep", "dz=0:10:1"},
         "--sweep takes NAME=FROM:TO:STEP with NAME one of ds, dl and w2l, not 'dz=0:10:1'"},
        {{"--sweep", "dl=0:10:1"},
         "--sweep dl runs from 5 to 300, so 0 in 'dl=0:10:1' is out of range"},
        {{"--sweep", "ds=10:0:2"}, "--sweep needs a step that goes from 10 to 0, not 2"},
        {{"--sweep", "ds=0:10:1", "-o", "t.txt"},
         "--sweep writes a table to FILE.csv or a plot to FILE.png or FILE.svg, not to 't.txt'"},
        {{"--sweep", "ds=0:10:1", "-o", "t.gif"},
         "--sweep writes a table to FILE.csv or a plot to FILE.png or FILE.svg, not to 't.gif'"},
        {{"--sweep", "ds=0:10:1", "--report"},
         "--report and --sweep cannot be combined; a sweep's table already holds the measures"},
        {{"--sweep", "ds=0:10:1", "--size", "319x200", "-o", "t.png"},
         "a plot takes a size from 320x200 to 4096x4096 pixels, not 319x200"},
        {{"--sweep", "ds=0:10:1", "--size", "800x4097", "-o", "t.png"},
         "a plot takes a size from 320x200 to 4096x4096 pixels, not 800x4097"},
        // What would have no effect is refused: the swept input's own value, the size of a table
        // or a report, the enlargement and the animation of anything but the diagram.
        {{"--sweep", "ds=0:10:5", "--ds", "20"},
         "--ds and --sweep ds=... both set ds; give only one"},
        {{"--sweep", "dl=5:10:5", "--dl", "20", "-o", "t.png"},
         "--dl and --sweep dl=... both set dl; give only one"},
        {{"--sweep", "ds=0:10:1", "--size", "800x600"},
         "--size sizes a picture or a plot; leave it out of a sweep's table"},
        {{"--sweep", "ds=0:10:1", "--size", "800x600", "-o", "t.csv"},
         "--size sizes a picture or a plot; leave it out of a sweep's table"},
        {{"--report", "--size", "800x600"},
         "--size sizes a picture or a plot; leave it out of --report, whose measures do not "
         "depend on it"},
        {{"--sweep", "ds=0:10:1", "--scale", "2"},
         "--scale enlarges only the diagram's picture; leave it out of --sweep"},
        {{"--report", "--scale", "2"},
         "--scale enlarges only the diagram's picture; leave it out of --report"},
        {{"--report", "--fps", "5"},
         "--animate, --fps and --bounce make an animation of the diagram; leave them out of "
         "--report"},
        {{"--sweep", "ds=0:10:1", "--animate", "dl=5:10:5", "-o", "t.png"},
         "--animate, --fps and --bounce make an animation of the diagram; leave them out of "
         "--sweep"},
        // The profile: a table of the columns.
        {{"--profile", "-o", "p.txt"},
         "--profile writes a table to FILE.csv or a picture to FILE.png, not to 'p.txt'"},
        {{"--profile", "--fit", "-o", "p.png"},
         "--profile lines up column by column with the designed view; leave out --fit"},
        {{"--profile", "--sweep", "ds=0:10:1"},
         "--sweep and --profile cannot be combined; give one of them"},
        {{"--profile", "--report"}, "--report and --profile cannot be combined; give one of them"},
        {{"--profile", "--scale", "2"},
         "--scale enlarges only the diagram's picture; leave it out of --profile"},
        {{"--profile", "--animate", "ds=0:10:5"},
         "--animate, --fps and --bounce make an animation of the diagram; leave them out of "
         "--profile"},
        {{"--profile=1"}, "--profile takes no value, not '1'"},
        {{"--profile", "--profile"}, "--profile is given more than once; give each option once"},
        // The messages quote the user's arguments after the parser has let go of its own
        // copies, so each quoted name must still be the user's, byte for byte.
        // A preset's name is one of the table's, in full.
        {{"--preset", "umbr", "-o", "x.png"},
         "--preset takes just-meet, point-lamp, umbra, antumbra, two-lamps, coloured-shadows, "
         "round-lamp, total-eclipse, annular-eclipse, not 'umbr'"},
        {{"--preset", "", "--report"},
         "--preset takes just-meet, point-lamp, umbra, antumbra, two-lamps, coloured-shadows, "
         "round-lamp, total-eclipse, annular-eclipse, not ''"},
        // A classroom's preset is no eclipse, and an eclipse's preset takes no classroom option.
        {{"--preset", "umbra", "--eclipse", "--report"},
         "--preset umbra sets the classroom's scene; leave out --eclipse"},
        {{"--preset", "umbra", "--moon", "360000", "--report"},
         "--moon sets a distance of the eclipse; add --eclipse"},
        {{"--preset", "total-eclipse", "--ds", "10", "--report"},
         "--ds sets the classroom's scene; the eclipse's distances are --moon and --sun"},
        {{"--preset", "annular-eclipse", "--fit", "-o", "x.png"},
         "--fit has no meaning for --eclipse; leave it out"},
        // A title drawn as given on one line inside the picture, or refused.
        {{"--title", "Zeile 1\nZeile 2", "-o", "x.png"},
         "--title holds the control character U+000A; a title is one line of text"},
        {{"--title", "tab\there", "-o", "x.png"},
         "--title holds the control character U+0009; a title is one line of text"},
        {{"--title", "\xC2\x85", "-o", "x.png"},
         "--title holds the control character U+0085; a title is one line of text"},
        {{"--title", "Schatten \xE2\x80\x94 Aufgabe", "-o", "x.png"},
         "--title holds U+2014, which the labels' font does not have; it has the Latin letters "
         "with their accents (U+0020 to U+00FF), the en dash, the right quotation mark, the "
         "ellipsis and the narrow no-break space"},
        {{"--title", "Schatten \xC3", "-o", "x.png"}, "--title is not UTF-8 text"},
        {{"--title", "", "-o", "x.png"},
         "--title needs a text; leave it out for a picture without a title"},
        {{"--title", "Eine Aufgabe", "--size", "70x100", "-o", "x.png"},
         "--title is 90 pixels wide with its margins and the picture 70; give a shorter title or "
         "a wider --size"},
        {{"--title", "x", "--report"},
         "--title prints a title on a picture or a plot; leave it out of a table or a report"},
        {{"--title", "x", "--profile", "-o", "x.csv"},
         "--title prints a title on a picture or a plot; leave it out of a table or a report"},
        // The strip counts towards the largest picture.
        {{"--title", "x", "--size", "100x8180", "--scale", "2", "-o", "x.png"},
         "the enlarged picture would be 200x16410 pixels; it may be at most 16384 pixels a side"},
        // A language without a catalogue, and words where nothing is drawn.
        {{"--lang", "it", "-o", "x.png"},
         "--lang takes de, en, es or fr, the languages of the window's catalogues, not 'it'"},
        {{"--lang", "de", "--report"},
         "--lang sets the words drawn on a picture or a plot; leave it out of a table or a "
         "report, whose names stay as they are for programs"},
        {{"--lang", "fr", "--sweep", "ds=0:10:1", "-o", "x.csv"},
         "--lang sets the words drawn on a picture or a plot; leave it out of a table or a "
         "report, whose names stay as they are for programs"},
        {{"--sweep", "ds=0:10:1", "-o", "table-with-a-long-enough-name-to-leave-the-buffer.txt"},
         "--sweep writes a table to FILE.csv or a plot to FILE.png or FILE.svg, not to "
         "'table-with-a-long-enough-name-to-leave-the-buffer.txt'"},
    };
    // SCOPED_TRACE attaches the joined command line to every failure inside this iteration. EXPECT
    // rather than ASSERT lets the remaining cases run and report after one fails.
    for (const Refused& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        // The cases hold std::string_view, which matches the parameter that ParseRenderOptions
        // takes here.
        const ParsedRenderOptions parsed = ParseRenderOptions(c.Arguments);
        // Options is tested as a truth value: empty means the arguments were refused, and then
        // Error holds the one line to print.
        EXPECT_FALSE(parsed.Options);
        // The whole string is compared, so a change in wording, quoting or punctuation fails the
        // case.
        EXPECT_EQ(parsed.Error, c.Message);
    }
}

// A descriptor's name, a device and standard output have no extension: a picture there is a
// PNG, a sweep a table and a report JSON, as for -o -. `-o /dev/stdout > pic.png` was refused
// because the file behind the descriptor is a regular one without a known extension.
TEST(RenderOptionsTest, StreamsGetEachProductsOwnKind) {
    // One accepted command line with the product it must ask for and the file format chosen for
    // it. Format holds Png in every case here whose product is a table or a report, so for those
    // products the field carries no choice.
    struct Accepted {
        std::vector<std::string_view> Arguments;
        RenderProduct Product;
        PictureFileFormat Format;
    };
    // The extensions are matched regardless of case: x.GIF, t.CSV, t.SVG and p.Csv all pick their
    // kind. Names without an extension pick each product's default: a picture is a PNG, a sweep is
    // a table, a profile is a table and a report is JSON. "/dev/fd/97" is accepted here because
    // the parser does not check whether a descriptor is open; that is left to the writing. A
    // report takes "measures.txt" as well as ".json"; only picture and table extensions are
    // refused for it.
    const Accepted cases[] = {
        {{"-o", "-"}, RenderProduct::Picture, PictureFileFormat::Png},
        {{"-o", "/dev/stdout"}, RenderProduct::Picture, PictureFileFormat::Png},
        {{"-o", "/dev/fd/1"}, RenderProduct::Picture, PictureFileFormat::Png},
        {{"-o", "/proc/self/fd/1"}, RenderProduct::Picture, PictureFileFormat::Png},
        // Not open, so the writing says "Bad file descriptor".
        {{"-o", "/dev/fd/97"}, RenderProduct::Picture, PictureFileFormat::Png},
        {{"-o", "/dev/null"}, RenderProduct::Picture, PictureFileFormat::Png},
        {{"--animate", "ds=0:10:5", "-o", "/dev/stdout"},
         RenderProduct::Picture,
         PictureFileFormat::Png},
        {{"-o", "x.GIF"}, RenderProduct::Picture, PictureFileFormat::Gif},
        {{"-o", "x.svg"}, RenderProduct::Picture, PictureFileFormat::Svg},
        {{"--sweep", "ds=0:10:5"}, RenderProduct::SweepTable, PictureFileFormat::Png},
        {{"--sweep", "ds=0:10:5", "-o", "/dev/stdout"},
         RenderProduct::SweepTable,
         PictureFileFormat::Png},
        {{"--sweep", "ds=0:10:5", "-o", "/dev/null"},
         RenderProduct::SweepTable,
         PictureFileFormat::Png},
        {{"--sweep", "ds=0:10:5", "-o", "t.CSV"},
         RenderProduct::SweepTable,
         PictureFileFormat::Png},
        {{"--sweep", "ds=0:10:5", "-o", "t.png"}, RenderProduct::SweepPlot, PictureFileFormat::Png},
        {{"--sweep", "ds=0:10:5", "-o", "t.SVG"}, RenderProduct::SweepPlot, PictureFileFormat::Svg},
        {{"--report", "-o", "/dev/stdout"}, RenderProduct::Report, PictureFileFormat::Png},
        {{"--report", "-o", "measures.json"}, RenderProduct::Report, PictureFileFormat::Png},
        {{"--report", "-o", "measures.txt"}, RenderProduct::Report, PictureFileFormat::Png},
        {{"--profile"}, RenderProduct::ProfileTable, PictureFileFormat::Png},
        {{"--profile", "-o", "/dev/stdout"}, RenderProduct::ProfileTable, PictureFileFormat::Png},
        {{"--profile", "-o", "p.Csv"}, RenderProduct::ProfileTable, PictureFileFormat::Png},
        {{"--profile", "-o", "p.png"}, RenderProduct::Picture, PictureFileFormat::Png},
        {{"--profile", "-o", "p.gif"}, RenderProduct::Picture, PictureFileFormat::Gif},
        {{"--profile", "-o", "p.svg"}, RenderProduct::Picture, PictureFileFormat::Svg},
    };
    // ASSERT_TRUE inside the loop ends the whole test at the first refused case, since the later
    // expectations would dereference empty options. The streamed Error says why that case was
    // refused.
    for (const Accepted& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        const ParsedRenderOptions parsed = ParseRenderOptions(c.Arguments);
        ASSERT_TRUE(parsed.Options) << parsed.Error;
        // Product and Format are checked apart because a sweep named ".png" and a picture named
        // ".png" share the format but not the product.
        EXPECT_EQ(parsed.Options->Product, c.Product);
        EXPECT_EQ(parsed.Options->Format, c.Format);
        // --profile with a picture's name draws the graph into the picture.
        EXPECT_EQ(parsed.Options->Profile,
                  c.Arguments.front() == "--profile" && c.Product == RenderProduct::Picture);
    }
}

// "--" was reported as an unknown option. It ends the options, and a value option's value may
// still be "--" itself.
TEST(RenderOptionsTest, TwoDashesEndTheOptions) {
    // A trailing "--" with nothing after it ends the options, and the options before it are still
    // applied.
    const std::vector<std::string_view> ended = {"--ds", "20", "-o", "x.png", "--"};
    const ParsedRenderOptions parsed = ParseRenderOptions(ended);
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    // The value 20 comes from "--ds" given before the "--".
    EXPECT_EQ(parsed.Options->Scene.Ds(), 20);
    EXPECT_EQ(parsed.Options->Output, "x.png");

    // Here "--" follows "-o", so it is taken as -o's value and not as the end of the options.
    const std::vector<std::string_view> named = {"--report", "-o", "--"};
    const ParsedRenderOptions report = ParseRenderOptions(named);
    ASSERT_TRUE(report.Options) << report.Error;
    // The output name is kept literally as "--". A report accepts a name without an extension, so
    // this parses.
    EXPECT_EQ(report.Options->Output, "--");
}

// Every option still works once, in both of its forms.
TEST(RenderOptionsTest, TakesEachOptionOnceInEitherForm) {
    // Options alternate between "--name=value" and "--name value", and -o appears only as
    // "--output=", so each form is exercised once. Nothing is repeated, so the once-only check
    // must not fire.
    const std::vector<std::string_view> arguments = {
        "--ds=20",   "--w2l=0",     "--size",  "100x80",   "--scale=2",     "--lamp=disc",
        "--animate", "dl=30:40:10", "--fps=5", "--bounce", "--output=x.gif"};
    const ParsedRenderOptions parsed = ParseRenderOptions(arguments);
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    // A reference into the parsed result, which stays alive until the end of the test.
    const RenderOptions& options = *parsed.Options;
    EXPECT_EQ(options.Scene.Ds(), 20);
    EXPECT_EQ(options.Scene.W2l(), 0);
    // "--lamp=disc" must give the same lamp kind as LampKind::Disc().
    EXPECT_EQ(options.Scene.Lamp(), LampKind::Disc());
    // Width and Height come from "--size 100x80", split at the 'x'.
    EXPECT_EQ(options.Width, 100);
    EXPECT_EQ(options.Height, 80);
    EXPECT_EQ(options.Scale, 2);
    EXPECT_EQ(options.FramesPerSecond, 5);
    EXPECT_TRUE(options.Bounce);
    ASSERT_TRUE(options.Animation);
    // "dl=30:40:10" steps from 30 to 40 by 10, giving the values 30 and 40, so the count is 2,
    // both ends included.
    EXPECT_EQ(options.Animation->Count(), 2);
    EXPECT_EQ(options.Output, "x.gif");
    // The GIF format is chosen from the extension of "--output=x.gif"; --animate does not choose
    // it.
    EXPECT_EQ(options.Format, PictureFileFormat::Gif);
}

// A preset sets the values that no option sets; an option given with it wins, and a sweep or an
// animation steps the preset's scene.
TEST(RenderOptionsTest, PresetsGiveTheValuesNoOptionSets) {
    // One accepted command line with the whole classroom scene and the eclipse distances it must
    // yield. An empty Eclipse means the scene is the classroom's.
    struct Accepted {
        std::vector<std::string_view> Arguments;
        SceneInputs Scene;
        std::optional<EclipseInputs> Eclipse;
    };
    // The cases show which constructor argument each option replaces. "two-lamps --dl 40" turns
    // (150, 100, 60) into (150, 40, 60), so --dl is the second argument. "antumbra --w2l 0" turns
    // the third argument into 0. "--sun 147000000" replaces the second eclipse distance and keeps
    // the preset's 400000. An explicit --eclipse is accepted alongside an eclipse preset, while
    // umbra refuses it. Sweeps and animations still report the preset's fixed scene.
    const Accepted cases[] = {
        {{"--preset", "just-meet", "-o", "x.png"}, SceneInputs(), std::nullopt},
        {{"--preset", "umbra", "-o", "x.png"}, SceneInputs(100, 200, 30), std::nullopt},
        {{"--preset", "two-lamps", "--report"},
         SceneInputs(150, 100, 60).WithLamp(LampKind::Points(2)),
         std::nullopt},
        {{"--preset", "coloured-shadows", "--profile"},
         SceneInputs().WithLamp(LampKind::Rgb()),
         std::nullopt},
        {{"--preset", "two-lamps", "--dl", "40", "--lamp", "disc", "-o", "x.svg"},
         SceneInputs(150, 40, 60).WithLamp(LampKind::Disc()),
         std::nullopt},
        {{"--preset", "antumbra", "--w2l", "0", "--fit", "--labels", "-o", "x.png"},
         SceneInputs(250, 100, 0),
         std::nullopt},
        {{"--preset", "round-lamp", "--sweep", "ds=0:300:100"},
         SceneInputs().WithLamp(LampKind::Disc()),
         std::nullopt},
        {{"--preset", "point-lamp", "--animate", "dl=30:40:10", "-o", "x.gif"},
         SceneInputs(150, 150, 0),
         std::nullopt},
        {{"--preset", "total-eclipse", "-o", "x.png"},
         SceneInputs(),
         EclipseInputs(360'000, 150'000'000)},
        {{"--preset", "annular-eclipse", "--eclipse", "--sun", "147000000", "--report"},
         SceneInputs(),
         EclipseInputs(400'000, 147'000'000)},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        const ParsedRenderOptions parsed = ParseRenderOptions(c.Arguments);
        ASSERT_TRUE(parsed.Options) << parsed.Error;
        // SceneInputs is compared as a whole, lamp included, so an option that changed a value the
        // case did not mention would also fail.
        EXPECT_EQ(parsed.Options->Scene, c.Scene);
        // This compares optionals: a classroom preset must leave Eclipse empty, not hold default
        // distances.
        EXPECT_EQ(parsed.Options->Eclipse, c.Eclipse);
    }
}

// Every kind of lamp goes with every product, and the straight lamp is the one unless chosen.
TEST(RenderOptionsTest, EveryKindOfLampWithEveryProduct) {
    // Each entry is a complete command line for one product, covering pictures, animation, report,
    // sweep table and plot, profile table and picture, and the fitted, labelled view.
    const std::vector<std::vector<std::string_view>> products = {
        {"-o", "x.png"},
        {"-o", "x.svg"},
        {"-o", "x.gif"},
        {"--animate", "w2l=0:100:50", "-o", "x.png"},
        {"--report"},
        {"--sweep", "ds=0:300:100"},
        {"--sweep", "ds=0:300:100", "-o", "plot.png"},
        {"--profile"},
        {"--profile", "-o", "x.svg"},
        {"--fit", "--labels", "-o", "x.png"},
    };
    // Each product is first parsed without --lamp, which must yield the strip lamp. Then it is
    // parsed once for each lamp name.
    for (const std::vector<std::string_view>& product : products) {
        const ParsedRenderOptions plain = ParseRenderOptions(product);
        ASSERT_TRUE(plain.Options) << plain.Error;
        EXPECT_EQ(plain.Options->Scene.Lamp(), LampKind::Strip());
        // These are the names the refusal message lists, with "2" and "9" the two ends of the
        // point-lamp range.
        for (const char* name : {"strip", "2", "9", "rgb", "disc"}) {
            // A fresh copy for each name, so that only one --lamp is ever given and the once-only
            // rule is not triggered.
            std::vector<std::string_view> arguments = product;
            // --lamp is appended after the product's own options, including -o, so the order of
            // options does not matter.
            arguments.insert(arguments.end(), {"--lamp", name});
            SCOPED_TRACE(Joined(arguments));
            const ParsedRenderOptions parsed = ParseRenderOptions(arguments);
            ASSERT_TRUE(parsed.Options) << parsed.Error;
            // Comparing with LampKind::Named ties the parser to that lookup: both must read the
            // same spelling the same way.
            EXPECT_EQ(parsed.Options->Scene.Lamp(), LampKind::Named(name));
        }
    }
}

// A title just as wide as the picture fits; a pixel narrower picture refuses it. The strip makes
// every picture and plot that much taller, and nothing else.
TEST(RenderOptionsTest, ATitleFitsToThePixel) {
    // The title holds multibyte UTF-8 sequences that the labels' font must have. The literal is
    // split before "cm" because a hex escape takes every hex digit that follows it, and 'c' is
    // one, so "\xAFcm" would not be the intended bytes.
    const std::string title = "Ombre d\xE2\x80\x99une lampe \xC3\xA0 5\xE2\x80\xAF"
                              "cm";
    // TitleStripWidth gives the title's width in pixels, margins included, so a picture of exactly
    // that width is the narrowest that still takes the title.
    const std::string fits = std::to_string(TitleStripWidth(title)) + "x100";
    // One pixel narrower than the title, which must be refused.
    const std::string narrower = std::to_string(TitleStripWidth(title) - 1) + "x100";
    // The double braces build the vector of views in place. title, fits and narrower are named
    // strings that outlive the call, so the views stay valid.
    const ParsedRenderOptions accepted =
        ParseRenderOptions({{"--title", title, "--size", fits, "-o", "x.png"}});
    ASSERT_TRUE(accepted.Options) << accepted.Error;
    // The title is kept byte for byte, not re-encoded or trimmed.
    EXPECT_EQ(accepted.Options->Title, title);
    // Height stays the 100 that was asked for; the title's strip is not added to the stored size.
    EXPECT_EQ(accepted.Options->Height, 100);
    // Only the refusal is checked here; its wording is covered by the table of refusals.
    EXPECT_FALSE(
        ParseRenderOptions({{"--title", title, "--size", narrower, "-o", "x.png"}}).Options);
}

} // namespace
} // namespace dimmerlin
