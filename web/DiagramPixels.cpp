// The renderer's entry for the browser page: paints the diagram and hands JavaScript the address
// of its pixels in canvas order (red, green, blue, alpha bytes), which JavaScript wraps in an
// ImageData without copying.

#include "ClearPlace.h"
#include "DiagramPicture.h"
#include "EclipsePicture.h"
#include "PageAnswers.h"
#include "PagePrediction.h"
#include "PageScene.h"
#include "PageStyle.h"
#include "PredictionMarks.h"
#include "TCanvas.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace dimmerlin;

// The bitmap of the last redraw, alive until the next DrawPicture or FreeDiagram so that
// JavaScript can read its pixels in between. A redraw at the same size paints over it whole
// instead of allocating a new one; its address then stays the same too.
TBitmap diagram;

PageBoxPlace boxPlaceAnswer;
// The drawn pixels of the last redraw, counted once for every box placed over it.
std::optional<DrawnPixels> drawnPixels;

// The build stores pixels in canvas order (DIMMERLIN_PIXEL_CANVAS_ORDER), so JavaScript can hand
// the bitmap's bytes to the canvas as they are.
static_assert(PixelFromColor(clRed) == 0xFF0000FFu && PixelFromColor(clBlue) == 0xFFFF0000u,
              "the page's bitmaps must hold red, green, blue, alpha bytes");

// Paints `paint(diagram)` over a bitmap of Width by Height pixels, the last one's when it has
// that size: 1 when its pixels are ready at DiagramBits, 0 when memory runs out.
template <typename Paint> int PaintDiagram(int Width, int Height, Paint paint) {
    drawnPixels.reset();
    try {
        if (diagram.Width() != Width || diagram.Height() != Height) {
            // The old pixels are freed first, so that the memory never has to hold two pictures.
            diagram = TBitmap();
            diagram = TBitmap::Uninitialized(Width, Height);
        }
        paint(diagram);
    } catch (const std::exception&) {
        diagram = TBitmap();
        return 0;
    }
    return 1;
}

} // namespace

extern "C" {

// Paints the picture of the scene's block for its drawing area: the fit view or the designed
// one, with the parts named and, in the designed view, the brightness profile along the bottom
// where the scene asks for them; or, in predict mode, the designed view without the band and the
// rays until checked, and the marks of PagePrediction over it, each with its offset once
// checked; or the eclipse view at the scene's distances. Returns 1 when its pixels are ready at
// DiagramBits, and 0 for values out of range or when memory runs out.
EMSCRIPTEN_KEEPALIVE int DrawPicture() {
    const PageScene& scene = ThePageScene();
    if (!InRange(scene)) {
        drawnPixels.reset();
        diagram = TBitmap();
        return 0;
    }
    return PaintDiagram(scene.Width, scene.Height, [&](TBitmap& bitmap) {
        const PredictMode predict = PredictOf(scene);
        if (ShowsEclipse(scene)) {
            TCanvas canvas(bitmap);
            PaintEclipse(canvas, EclipseInputsOf(scene), PageEclipseTexts());
        } else if (predict == PredictMode::Off) {
            DrawDiagramPictureInto(bitmap, InputsOf(scene), PageStyle(scene));
        } else {
            TCanvas canvas(bitmap);
            PaintPredictionPicture(canvas, InputsOf(scene), PagePrediction(),
                                   predict == PredictMode::Checked, UnitsOf(scene),
                                   PageStyle(scene).Ruler.DecimalSign);
        }
    });
}

// The first row of the profile graph's strip in a picture Height rows high, where the page's
// readout keeps above it; 0 for an empty picture.
EMSCRIPTEN_KEEPALIVE int ProfileGraphTop(int Height) {
    return Height < 1 ? 0 : LayoutProfileGraph(Height).Top;
}

// Where a box of Width by Height pixels lies over the last redraw nearest to (Left, Top), inside
// the drawing area's rectangle in the picture's pixels (AreaLeft...; it may reach past the
// picture), off everything drawn with a rim of Margin pixels, and never over the two rectangles
// given after it (left, top, width, height; one of no width is none), by ClearPlace; null
// without a picture.
EMSCRIPTEN_KEEPALIVE const PageBoxPlace*
PlaceBox(int Left, int Top, int Width, int Height, int Margin, int AreaLeft, int AreaTop,
         int AreaWidth, int AreaHeight, int KeepLeft, int KeepTop, int KeepWidth, int KeepHeight,
         int OtherLeft, int OtherTop, int OtherWidth, int OtherHeight) {
    if (diagram.Width() == 0 || diagram.Height() == 0) {
        return nullptr;
    }
    std::vector<PixelBox> keepOut;
    for (const PixelBox& box : {PixelBox{KeepLeft, KeepTop, KeepWidth, KeepHeight},
                                PixelBox{OtherLeft, OtherTop, OtherWidth, OtherHeight}}) {
        if (box.Width > 0 && box.Height > 0) {
            keepOut.push_back(box);
        }
    }
    ClearPlace place;
    try {
        if (!drawnPixels) {
            drawnPixels.emplace(diagram);
        }
        place = drawnPixels->Place({Left, Top, Width, Height}, Margin, keepOut,
                                   PixelBox{AreaLeft, AreaTop, AreaWidth, AreaHeight});
    } catch (const std::exception&) {
        return nullptr;
    }
    boxPlaceAnswer = {place.Left, place.Top, place.Clear ? 1 : 0};
    return &boxPlaceAnswer;
}

// The address of the last redraw's Width * Height * 4 bytes, valid until the next DrawPicture
// or FreeDiagram.
EMSCRIPTEN_KEEPALIVE std::uintptr_t DiagramBits() {
    return reinterpret_cast<std::uintptr_t>(diagram.Bits());
}

// Frees the pixels of the last redraw; the next DrawPicture allocates them again.
EMSCRIPTEN_KEEPALIVE void FreeDiagram() {
    drawnPixels.reset();
    diagram = TBitmap();
}

// The labels' words, UTF-8, for every later picture.
EMSCRIPTEN_KEEPALIVE void SetLabelTexts(const char* Lamp, const char* Plate, const char* Screen,
                                        const char* Umbra, const char* Penumbra) {
    SetPageLabelTexts(LabelTexts{Lamp, Plate, Screen, Umbra, Penumbra});
}

// The profile graph's words, UTF-8, for every later picture.
EMSCRIPTEN_KEEPALIVE void SetProfileTexts(const char* Title, const char* Penumbra,
                                          const char* Umbra, const char* Overlap) {
    SetPageProfileTexts(ProfileGraphTexts{Title, Penumbra, Umbra, Overlap});
}

// The words of measures in centimetres, UTF-8, for every later picture.
EMSCRIPTEN_KEEPALIVE void SetUnitTexts(const char* TitleInCentimetres, const char* Unit,
                                       const char* DecimalSign) {
    SetPageUnitTexts(TitleInCentimetres, Unit, DecimalSign);
}

// The eclipse picture's words, UTF-8, in the order of EclipseTexts, for every later picture; the
// sentences take their numbers for %1 and %2, written with DigitGroup and DecimalSign.
EMSCRIPTEN_KEEPALIVE void
SetEclipseTexts(const char* Sun, const char* Moon, const char* Earth, const char* Umbra,
                const char* Antumbra, const char* Penumbra, const char* NotToScale,
                const char* Total, const char* Annular, const char* Lengths, const char* Angles,
                const char* Distances, const char* FromMiddle, const char* FromPenumbra,
                const char* DigitGroup, const char* DecimalSign) {
    SetPageEclipseTexts(EclipseTexts{Sun, Moon, Earth, Umbra, Antumbra, Penumbra, NotToScale, Total,
                                     Annular, Lengths, Angles, Distances, FromMiddle, FromPenumbra,
                                     DigitGroup, DecimalSign});
}
}
