/*
 * Turns canvas verbs into SVG text appended to one string in drawing order. LineTo calls in one
 * pen colour collect in path, and FlushPath writes them as a line or polyline. Every other verb
 * calls FlushPath first, so elements keep their order. Coordinates become pixel centres through
 * Half and Centre, which print exact halves. Fills and strokes take the Brush and Pen in force at
 * the call, and Finish closes the root element.
 */
#include "SvgCanvas.h"

#include "LabelFont.h"
#include "LightSeen.h"
#include "ShadowScene.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace dimmerlin {

namespace {

// TColor keeps red in its low byte, then green, then blue, so 0x0000FF prints as "#ff0000".
std::string Hex(TColor colour) {
    constexpr char digits[] = "0123456789abcdef";
    const std::array<unsigned, 3> bytes{colour & 0xFFu, (colour >> 8) & 0xFFu,
                                        (colour >> 16) & 0xFFu}; // red, green, blue
    std::string text = "#";
    for (const unsigned byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// The pixels left..right by top..bottom (inclusive), filled in `colour` without an outline.
std::string FilledPixels(std::int64_t left, std::int64_t top, std::int64_t right,
                         std::int64_t bottom, TColor colour) {
    return "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(right - left + 1) + "\" height=\"" + std::to_string(bottom - top + 1) +
           "\" fill=\"" + Hex(colour) + "\"/>\n";
}

// Half of `twice`, written exactly: a whole number, or one ending in ".5", also when negative.
std::string Half(std::int64_t twice) {
    // Odd values need the magnitude: -1 / 2 truncates to 0 in C++, which would print "0.5" instead
    // of "-0.5".
    if (twice % 2 == 0) {
        return std::to_string(twice / 2);
    }
    const std::int64_t magnitude = twice < 0 ? -twice : twice;
    std::string text(twice < 0 ? "-" : "");
    text += std::to_string(magnitude / 2);
    text += ".5";
    return text;
}

// The centre of pixel `coordinate`: coordinate + 0.5.
std::string Centre(int coordinate) {
    // Widened before doubling, so any 32-bit coordinate doubles without overflow.
    return Half(2 * std::int64_t{coordinate} + 1);
}

std::string PointList(std::span<const Point> points) {
    std::string text;
    for (const Point& point : points) {
        if (!text.empty()) {
            text += ' ';
        }
        text += Centre(point.X) + ',' + Centre(point.Y);
    }
    return text;
}

} // namespace

// The viewBox equals the size, so one user unit is one picture pixel.
SvgCanvas::SvgCanvas(int Width, int Height) : width(Width), height(Height) {
    const std::string widthText = std::to_string(Width);
    const std::string heightText = std::to_string(Height);
    svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
          widthText + "\" height=\"" + heightText + "\" viewBox=\"0 0 " + widthText + " " +
          heightText + "\" shape-rendering=\"crispEdges\">\n";
}

void SvgCanvas::FlushPath() {
    // Only LineTo fills path, and it pushes a start and an end point, so a non-empty path has at
    // least two points; exactly two become a line element.
    if (path.size() == 2) {
        svg += "<line x1=\"" + Centre(path[0].X) + "\" y1=\"" + Centre(path[0].Y) + "\" x2=\"" +
               Centre(path[1].X) + "\" y2=\"" + Centre(path[1].Y) + "\" stroke=\"" +
               Hex(pathColour) + "\"/>\n";
    } else if (path.size() > 2) {
        svg += "<polyline points=\"" + PointList(path) + "\" fill=\"none\" stroke=\"" +
               Hex(pathColour) + "\"/>\n";
    }
    path.clear();
}

void SvgCanvas::MoveTo(int x, int y) {
    FlushPath();
    Canvas::MoveTo(x, y);
}

void SvgCanvas::LineTo(int x, int y) {
    // A new path starts at the current position; a change of pen colour ends the open path, so
    // each element has one stroke colour.
    if (path.empty() || pathColour != Pen.Color) {
        FlushPath();
        path.push_back(penPos);
        pathColour = Pen.Color;
    }
    path.push_back({x, y});
    // The position is set directly, not through MoveTo, which would flush the path.
    penPos = {x, y};
}

void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    FlushPath();
    // The corners are exclusive, so the last pixel is max - 1, widened so that INT_MIN - 1 cannot
    // overflow.
    const std::int64_t left = std::min(x1, x2), right = std::int64_t{std::max(x1, x2)} - 1;
    const std::int64_t top = std::min(y1, y2), bottom = std::int64_t{std::max(y1, y2)} - 1;
    // Equal corners in an axis cover no pixels. For example, Rectangle(0, 0, 4, 3) covers 0..3 by
    // 0..2 and writes x="0.5" y="0.5" width="3" height="2", a stroke through the ring's centres.
    if (left > right || top > bottom) {
        return;
    }
    // One pixel wide or high, the ring is every pixel; a stroked rect of no width or height
    // would draw nothing, so the pixels are filled in the pen.
    if (left == right || top == bottom) {
        svg += FilledPixels(left, top, right, bottom, Pen.Color);
        return;
    }
    // The outline's pixels are the outer ring, so the stroke runs through their centres.
    svg += "<rect x=\"" + Half(2 * left + 1) + "\" y=\"" + Half(2 * top + 1) + "\" width=\"" +
           std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) +
           "\" fill=\"" + (Brush.Style == TBrushStyle::bsSolid ? Hex(Brush.Color) : "none") +
           "\" stroke=\"" + Hex(Pen.Color) + "\"/>\n";
}

void SvgCanvas::Polygon(std::span<const Point> points) {
    FlushPath();
    if (points.empty()) {
        return;
    }
    svg += "<polygon points=\"" + PointList(points) + "\" fill=\"" +
           (Brush.Style == TBrushStyle::bsSolid ? Hex(Brush.Color) : "none") + "\" stroke=\"" +
           Hex(Pen.Color) + "\"/>\n";
}

void SvgCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    FlushPath();
    // Here right and bottom stay exclusive, so the box is right - left pixels wide; equal corners
    // draw nothing.
    const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) {
        return;
    }
    // One pixel wide or high, every pixel is outline; a radius of 0 would draw nothing.
    if (right - left == 1 || bottom - top == 1) {
        svg += FilledPixels(left, top, right - 1, bottom - 1, Pen.Color);
        return;
    }
    // The outline's pixels lie between (box - 1) / 2 and box / 2 from the centre of the box's
    // pixels, so a stroke of radius (box - 1) / 2 covers them.
    const std::string centre =
        "cx=\"" + Half(left + right) + "\" cy=\"" + Half(top + bottom) + "\" ";
    // Ellipse(0, 0, 5, 5) gives centre 2.5, 2.5 and r="2", a circle; a 5 by 4 box gives rx="2"
    // ry="1.5" around 2.5, 2.
    const std::string radius =
        right - left == bottom - top
            ? "r=\"" + Half(right - left - 1) + "\" "
            : "rx=\"" + Half(right - left - 1) + "\" ry=\"" + Half(bottom - top - 1) + "\" ";
    svg += std::string(right - left == bottom - top ? "<circle " : "<ellipse ") + centre + radius +
           "fill=\"" + (Brush.Style == TBrushStyle::bsSolid ? Hex(Brush.Color) : "none") +
           "\" stroke=\"" + Hex(Pen.Color) + "\"/>\n";
}

void SvgCanvas::PaintBackgroundAndBand(const ShadowScene& scene) {
    FlushPath();
    // Every pixel starts white, which is why white runs of the band are not written.
    svg += "<rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"" + Hex(clWhite) + "\"/>\n";
    // Only columns inside both the band and the picture are shaded; LightColours fills shades[i -
    // first] for each of them.
    const int first = std::max(scene.OuterLeftX, 0);
    const int last = std::min(scene.OuterRightX, width - 1);
    if (first > last || height <= 0) {
        return;
    }
    std::vector<TColor> shades(static_cast<std::size_t>(last - first + 1));
    LightColours(scene, LightOf(scene.Inputs.Lamp(), scene.Inputs.W2l()), first, last,
                 shades.data());

    struct Run {
        int Left, Right, Top, Bottom;
        TColor Colour;
    };
    auto columnRun = [&](int i) {
        // Each column's rows are clipped to the picture; a column wholly above or below it gives
        // top > bottom, and emit skips it.
        const int top = std::max(BaseY(i) - scene.ShadowHeight, 0);
        const int bottom = std::min(BaseY(i), height - 1);
        return Run{i, i, top, bottom, shades[static_cast<std::size_t>(i - first)]};
    };
    auto emit = [&](const Run& run) {
        if (run.Top > run.Bottom || run.Colour == clWhite) {
            return;
        }
        svg += FilledPixels(run.Left, run.Top, run.Right, run.Bottom, run.Colour);
    };
    Run run = columnRun(first);
    for (int i = first + 1; i <= last; ++i) {
        const Run next = columnRun(i);
        // Neighbouring columns join one rectangle only when colour, top and bottom all match, so a
        // sloping base breaks the run at every step.
        if (next.Colour == run.Colour && next.Top == run.Top && next.Bottom == run.Bottom) {
            run.Right = i;
        } else {
            emit(run);
            run = next;
        }
    }
    emit(run);
}

void SvgCanvas::PaintColumns(const ColumnBand& band) {
    FlushPath();
    // Mismatched spans, a negative height or an empty picture paint nothing.
    if (band.Shades.size() != band.Bottoms.size() || band.Height < 0 || height <= 0) {
        return;
    }
    struct Run {
        std::int64_t Left, Right, Top, Bottom;
        TColor Colour;
    };
    auto emit = [&](const Run& run) {
        if (run.Top > run.Bottom) {
            return;
        }
        svg += FilledPixels(run.Left, run.Top, run.Right, run.Bottom, run.Colour);
    };
    std::optional<Run> run;
    for (std::size_t index = 0; index < band.Shades.size(); ++index) {
        // Widened so that First plus a large index cannot overflow before clipping.
        const std::int64_t column = std::int64_t{band.First} + static_cast<std::int64_t>(index);
        if (column < 0 || column >= width) {
            continue;
        }
        const std::int64_t bottom = band.Bottoms[index];
        // Unlike the background band, white columns are written, since this band paints over what
        // is already there.
        const Run next{column, column, std::max<std::int64_t>(bottom - band.Height, 0),
                       std::min<std::int64_t>(bottom, height - 1), band.Shades[index]};
        if (run && next.Colour == run->Colour && next.Top == run->Top &&
            next.Bottom == run->Bottom) {
            // The columns are consecutive, so skipped ones lie only at the band's ends, and a run
            // never spans a gap.
            run->Right = column;
        } else {
            if (run) {
                emit(*run);
            }
            run = next;
        }
    }
    if (run) {
        emit(*run);
    }
}

void SvgCanvas::TextOut(int x, int y, std::string_view text) {
    // SVG places text by its baseline, so y gets the font's ascent added, widened so that a y near
    // INT_MAX cannot overflow.
    FlushPath();
    std::string escaped;
    // Only &, < and > are escaped, because the text is element content, where quotes need no
    // escaping.
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    // The text's left edge and baseline: x is the pen's start, y the top of the line.
    svg += "<text x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(std::int64_t{y} + LabelFontAscent) +
           "\" font-family=\"DejaVu Sans\" font-size=\"12\" fill=\"" + Hex(Font.Color) + "\" " +
           "xml:space=\"preserve\">" + escaped + "</text>\n";
}

std::string SvgCanvas::Finish() {
    FlushPath();
    svg += "</svg>\n";
    // Moves the text out rather than copying it.
    return std::move(svg);
}

} // namespace dimmerlin
