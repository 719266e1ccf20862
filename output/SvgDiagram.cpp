/*
 * Wraps canvas painting into SVG documents written to a ByteSink. A plain picture takes one
 * SvgCanvas. With a title, three canvases are finished and their documents spliced together by
 * string edits into one.
 */
#include "SvgDiagram.h"

#include "PictureTitle.h"
#include "SvgCanvas.h"

#include <string>

namespace dimmerlin {

void WritePaintedSvg(ByteSink& sink, int Width, int Height,
                     const std::function<void(Canvas&)>& paint) {
    SvgCanvas canvas(Width, Height);
    paint(canvas);
    const std::string svg = canvas.Finish();
    sink.Write(svg.data(), svg.size());
}

void WriteTitledSvg(ByteSink& sink, int Width, int Height, std::string_view title,
                    const std::function<void(Canvas&)>& paint) {
    if (title.empty()) {
        WritePaintedSvg(sink, Width, Height, paint);
        return;
    }
    const int strip = TitleStripHeight();
    SvgCanvas top(Width, strip);
    PaintTitleStrip(top, title);
    SvgCanvas picture(Width, Height);
    paint(picture);
    // Each finished document, without its XML declaration, is an SVG element that may stand in
    // another; the picture's is placed below the strip.
    const auto element = [](std::string document) {
        // Cuts from the first "<svg", dropping the XML declaration that each SvgCanvas document
        // begins with.
        return document.substr(document.find("<svg"));
    };
    std::string below = element(picture.Finish());
    // Inserted right after "<svg", the y attribute lands in the opening tag of the picture's root,
    // ahead of its xmlns.
    below.insert(std::string_view("<svg").size(), " y=\"" + std::to_string(strip) + "\"");
    SvgCanvas whole(Width, strip + Height);
    std::string svg = whole.Finish();
    // The outer document is empty, so both elements go just before its closing tag, the strip
    // first.
    svg.insert(svg.rfind("</svg>"), element(top.Finish()) + below);
    sink.Write(svg.data(), svg.size());
}

void WriteDiagramPictureSvg(ByteSink& sink, int Width, int Height, const SceneInputs& inputs,
                            const PictureStyle& style) {
    WritePaintedSvg(sink, Width, Height,
                    [&](Canvas& canvas) { PaintDiagramPicture(canvas, inputs, style); });
}

} // namespace dimmerlin
