/*
 * Adds a title strip above a picture. The strip's size comes from the label line's height or the
 * title's width plus TitleMargin on each side. PaintTitleStrip fills the canvas white, draws a
 * grey rule on its last row and writes the title. DrawTitledPicture allocates a single bitmap,
 * then lets the strip painter and `draw` paint the top rows and the rest through borrowed views of
 * it.
 */
#include "PictureTitle.h"

#include "LabelText.h"
#include "TCanvas.h"

namespace dimmerlin {

namespace {

// Light enough to stay apart from the diagram's black lines, dark enough to show on white.
constexpr TColor RuleColour = GreyLevel(200);

} // namespace

int TitleStripHeight() {
    return LabelLineHeight() + 2 * TitleMargin;
}

int TitleStripWidth(std::string_view title) {
    return LabelTextWidth(title) + 2 * TitleMargin;
}

void PaintTitleStrip(Canvas& canvas, std::string_view title) {
    const int width = canvas.Width(), height = canvas.Height();
    canvas.Pen.Color = clWhite;
    canvas.Brush = {clWhite, TBrushStyle::bsSolid};
    canvas.Rectangle(0, 0, width, height);
    canvas.Pen.Color = RuleColour;
    // The rule sits on the strip's last row, inside the strip and directly above the picture.
    canvas.MoveTo(0, height - 1);
    canvas.LineTo(width, height - 1);
    canvas.Font.Color = clBlack;
    canvas.TextOut(TitleMargin, TitleMargin, title);
}

TBitmap DrawTitledPicture(int Width, int Height, std::string_view title,
                          const std::function<void(TBitmap&)>& draw) {
    // With no title there is no strip, so the result is exactly Width by Height.
    if (title.empty()) {
        TBitmap picture = TBitmap::Uninitialized(Width, Height);
        draw(picture);
        return picture;
    }
    const int strip = TitleStripHeight();
    TBitmap whole = TBitmap::Uninitialized(Width, strip + Height);
    // Both borrowed views point into whole's rows with its stride, so whatever they paint lands in
    // whole. Only whole is returned.
    TBitmap top = TBitmap::Borrowed(whole.Row(0), Width, strip, whole.Stride());
    TCanvas canvas(top);
    PaintTitleStrip(canvas, title);
    TBitmap picture = TBitmap::Borrowed(whole.Row(strip), Width, Height, whole.Stride());
    draw(picture);
    return whole;
}

} // namespace dimmerlin
