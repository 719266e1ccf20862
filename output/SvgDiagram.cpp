#include "SvgDiagram.h"

#include "ColumnShade.h"
#include "SceneFigures.h"
#include "ShadowScene.h"
#include "TColor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dimmerlin {

namespace {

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

// The centre of pixel `coordinate`: coordinate + 0.5, written exactly, also when negative.
std::string Centre(int coordinate) {
    const std::int64_t twice = 2 * std::int64_t{coordinate} + 1;
    const std::int64_t magnitude = twice < 0 ? -twice : twice;
    std::string text(twice < 0 ? "-" : "");
    text += std::to_string(magnitude / 2);
    text += ".5";
    return text;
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

std::string Line(Point from, Point to, TColor colour) {
    return "<line x1=\"" + Centre(from.X) + "\" y1=\"" + Centre(from.Y) + "\" x2=\"" +
           Centre(to.X) + "\" y2=\"" + Centre(to.Y) + "\" stroke=\"" + Hex(colour) + "\"/>\n";
}

std::string Polygon(std::span<const Point> points, TColor fill) {
    return "<polygon points=\"" + PointList(points) + "\" fill=\"" + Hex(fill) + "\" stroke=\"" +
           Hex(clBlack) + "\"/>\n";
}

// The band's visible columns as rectangles. A column covers the rows BaseY(i) - ShadowHeight
// to BaseY(i); white columns are left out, since the background is white already.
void AppendBand(std::string& svg, const ShadowScene& scene, int Width, int Height) {
    const int first = std::max(scene.OuterLeftX, 0);
    const int last = std::min(scene.OuterRightX, Width - 1);
    if (first > last || Height <= 0) {
        return;
    }
    std::vector<TColor> shades(static_cast<std::size_t>(last - first + 1));
    ColumnShades(scene, first, last, shades.data());

    struct Run {
        int Left, Right, Top, Bottom;
        TColor Colour;
    };
    auto columnRun = [&](int i) {
        const int top = std::max(BaseY(i) - scene.ShadowHeight, 0);
        const int bottom = std::min(BaseY(i), Height - 1);
        return Run{i, i, top, bottom, shades[static_cast<std::size_t>(i - first)]};
    };
    auto emit = [&](const Run& run) {
        if (run.Top > run.Bottom || run.Colour == clWhite) {
            return;
        }
        svg += "<rect x=\"" + std::to_string(run.Left) + "\" y=\"" + std::to_string(run.Top) +
               "\" width=\"" + std::to_string(run.Right - run.Left + 1) + "\" height=\"" +
               std::to_string(run.Bottom - run.Top + 1) + "\" fill=\"" + Hex(run.Colour) + "\"/>\n";
    };
    Run run = columnRun(first);
    for (int i = first + 1; i <= last; ++i) {
        const Run next = columnRun(i);
        if (next.Colour == run.Colour && next.Top == run.Top && next.Bottom == run.Bottom) {
            run.Right = i;
        } else {
            emit(run);
            run = next;
        }
    }
    emit(run);
}

} // namespace

void WriteShadowDiagramSvg(ByteSink& sink, int Width, int Height, int Ds, int Dl, int W2l) {
    const ShadowScene scene = ComputeShadowScene(Width, Ds, Dl, W2l);
    const std::string width = std::to_string(Width);
    const std::string height = std::to_string(Height);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" shape-rendering=\"crispEdges\">\n";
    svg +=
        "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + Hex(clWhite) + "\"/>\n";
    AppendBand(svg, scene, Width, Height);

    const Segment baseLine = BaseLine(Width);
    svg += Line(baseLine.From, baseLine.To, clBlack);

    const LimitingRays rays = LimitingRayPaths(scene, Ds, Dl, W2l);
    for (const RayPath& path : {rays.FromRightEnd, rays.FromLeftEnd}) {
        svg += "<polyline points=\"" + PointList(path) + "\" fill=\"none\" stroke=\"" + Hex(clRed) +
               "\"/>\n";
    }

    svg += Polygon(PlateQuad(scene, Ds), clBlue);

    if (W2l > 0) {
        svg += Polygon(LampQuad(scene, Ds, Dl, W2l), clWhite);
    } else {
        // The renderer's circle fills the box c - 8 .. c + 7: its outline pixels lie between
        // 7 and 8 pixels from the corner point c, which is the box's centre.
        const Point c = PointLampCentre(scene, Ds, Dl);
        svg += "<circle cx=\"" + std::to_string(c.X) + "\" cy=\"" + std::to_string(c.Y) +
               "\" r=\"7.5\" fill=\"none\" stroke=\"" + Hex(clBlack) + "\"/>\n";
        const int half = MarkerCrossHalf;
        svg += Line({c.X - half, c.Y - half}, {c.X + half, c.Y + half}, clBlack);
        svg += Line({c.X - half, c.Y + half}, {c.X + half, c.Y - half}, clBlack);
    }
    svg += "</svg>\n";
    sink.Write(svg.data(), svg.size());
}

} // namespace dimmerlin
