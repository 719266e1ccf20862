/*
 * Builds the text that --help prints: the command forms, every option with its range and default,
 * the rules that hold for all options, how a GIF's colours are reduced and the exit statuses. The
 * text is one raw string literal. Numbers that belong to the inputs' and the eclipse's ranges, the
 * list of presets and the title strip's height are not written into it; they appear as markers
 * between @ signs. RenderUsage hands the whole literal to FillInputRanges and returns what that
 * call gives back. Nothing is cached, so each call builds the string again.
 */
#include "RenderUsage.h"

#include "InputRangeText.h"

namespace dimmerlin {

// The help is only words: nothing here checks it against the option parser. A change to an option,
// its range or default, the options refused together or the exit statuses has to be made in this
// text as well, or --help will describe behaviour the tool does not have. The closing paragraphs
// state that a failed run leaves no file and that bad arguments or an unwritable output end with
// status 2, so those rules belong to the help as much as to the code that keeps them.
std::string RenderUsage() {
    // The raw literal ends at the first close parenthesis followed by a double quote, so the text
    // may use parentheses freely but never that pair. Its line breaks and leading spaces are
    // printed exactly as typed, the first line begins right after the opening parenthesis, and the
    // text ends with a line feed. Markers such as @ds.min@, @moon.step@, @presets@ and
    // @title.strip@ are written with no spaces inside and are left in the text for FillInputRanges
    // to receive.
    return FillInputRanges(R"(Usage: dimmerlin-render [OPTION]... -o FILE.png|FILE.gif|FILE.svg
       dimmerlin-render [OPTION]... --animate NAME=FROM:TO:STEP -o FILE.png|FILE.gif
       dimmerlin-render [OPTION]... --report [-o FILE.json]
       dimmerlin-render [OPTION]... --sweep NAME=FROM:TO:STEP [-o FILE.csv|FILE.png|FILE.svg]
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
  --plate-cm CM the plate's real width in centimetres, 0.1..1000, at most two decimals
                (the plate is 50 pixels wide, so a pixel is CM/50): --report, --sweep's
                table and --profile's table add the inputs, every width (and x) in cm, the
                fit view gets a ruler along the screen line, and the graph's widths are
                written in cm; without it everything is in pixels
  --preset NAME start from a set-up of the teachers' guide, one of
                @presets@;
                an eclipse's preset draws the eclipse, as --eclipse does, and an
                option given with a preset wins over the preset's value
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
                the picture (in the language of --lang)
  --lang LANG   the words drawn on a picture or a plot, in the window's words: de
                (German), en (English, the default), es (Spanish) or fr (French); the
                labels, the graph's, the ruler's, the eclipse's and the plot's titles
                and legend. This help and the messages stay English, and so do the
                tables' and reports' names, which programs read
  --title TEXT  print TEXT as a title in a white strip above a picture, each frame of an
                animation or a plot, in the labels' font; the strip makes the picture
                @title.strip@ pixels taller (before --scale) and covers nothing of it. TEXT is
                one line of UTF-8 that fits the picture's width: control characters and
                characters the font lacks (it has U+0020 to U+00FF, the en dash, the
                right quotation mark, the ellipsis and U+202F) are refused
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
                line chart of the widths (-o FILE.png, or FILE.svg for a vector chart)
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
                named in the language of --lang, as PNG or SVG (--size and --scale as for the diagram);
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
but the diagram's picture, --lang for a table or a report, the classroom's options with --eclipse and the eclipse's without
it.

A GIF frame holds at most 256 colours. A picture can have more: the diagram alone 258
(white, red, blue and 255 greys), with the graph 259, with the labels about 300, since
their smoothed letters add greys. Then as many greys as there are colours over 256, those
with the fewest pixels, are each stored one grey level lighter or darker: at most 2 for the
diagram, 3 with the graph, about 50 with the labels. Black, white and every colour that is
not grey stay exact, and so does every frame of at most 256 colours; only where the greys
cannot make room would the rarest other colours take the nearest colour kept.

A failed run leaves no file behind. Exit status: 0 on success, 2 on bad arguments or
when the output cannot be written.
)");
}

} // namespace dimmerlin
