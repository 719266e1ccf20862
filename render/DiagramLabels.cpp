#include "DiagramLabels.h"

#include "FitView.h"
#include "LabelText.h"
#include "SceneFigures.h"
#include "ShadowScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace dimmerlin {

namespace {

// The white rim around the text, and the gap kept to the figures a label names.
constexpr int Rim = 1;
constexpr int Gap = 3;

// What the placement needs of a picture, in its pixels, whichever view drew it.
struct LabelScene {
    int Width;
    int Height;
    LampEnds Lamp;
    Quad Plate;
    // The shadow's edges on the screen, as columns.
    int OuterLeft, UmbraLeft, UmbraRight, OuterRight;
    int BandHeight;
    std::function<int(int column)> BaseRow;
};

LabelScene DesignedScene(int Width, int Height, const SceneInputs& inputs) {
    const ShadowScene scene = ComputeShadowScene(Width, inputs);
    return {Width,
            Height,
            LampEndPoints(scene),
            PlateQuad(scene),
            scene.OuterLeftX,
            scene.UmbraLeftX,
            scene.UmbraRightX,
            scene.OuterRightX,
            scene.ShadowHeight,
            [](int column) { return BaseY(column); }};
}

LabelScene FitScene(int Width, int Height, const SceneInputs& inputs) {
    const FitFrame frame = ComputeFitFrame(Width, Height);
    const FitFigures figures = ComputeFitFigures(frame, inputs);
    const RowSpan rows = FitBandRows(frame, 0, inputs);
    return {Width,
            Height,
            figures.Lamp,
            figures.Plate,
            figures.Rays.FromRightEnd[0].X,
            figures.Rays.FromLeftEnd[2].X,
            figures.Rays.FromRightEnd[2].X,
            figures.Rays.FromLeftEnd[0].X,
            rows.Bottom - rows.Top,
            [frame](int column) { return FitBaseRow(frame, column); }};
}

struct Box {
    int X1, Y1, X2, Y2;

    bool Meets(const Box& other) const {
        return X1 < other.X2 && other.X1 < X2 && Y1 < other.Y2 && other.Y1 < Y2;
    }
};

class Placer {
public:
    explicit Placer(const LabelScene& scene) : scene(scene) {}

    // The box of `text` with its top-left corner at (x, y).
    static Box BoxAt(const std::string& text, int x, int y) {
        return {x, y, x + LabelTextWidth(text) + 2 * Rim, y + LabelLineHeight() + 2 * Rim};
    }

    // Places the label at the first of the boxes that is free; false when none is.
    bool Place(const std::string& text, const std::vector<Box>& candidates) {
        for (const Box& box : candidates) {
            if (Free(box)) {
                placed.push_back({text, box.X1, box.Y1, box.X2, box.Y2});
                return true;
            }
        }
        return false;
    }

    // Keeps labels off a figure.
    void Block(const Box& box) { blocked.push_back(box); }

    std::vector<PlacedLabel> placed;

private:
    bool Free(const Box& box) const {
        if (box.X1 < 0 || box.Y1 < 0 || box.X2 > scene.Width || box.Y2 > scene.Height) {
            return false;
        }
        for (const PlacedLabel& label : placed) {
            if (box.Meets({label.X1, label.Y1, label.X2, label.Y2})) {
                return false;
            }
        }
        for (const Box& figure : blocked) {
            if (box.Meets(figure)) {
                return false;
            }
        }
        // The band's rows at each of the box's columns, one pixel to spare on every side.
        const int from = std::max(box.X1 - 1, scene.OuterLeft);
        const int to = std::min(box.X2, scene.OuterRight);
        for (int column = from; column <= to; ++column) {
            const int bottom = scene.BaseRow(column) + 1;
            const int top = bottom - scene.BandHeight - 2;
            if (box.Y1 <= bottom && top < box.Y2) {
                return false;
            }
        }
        return true;
    }

    const LabelScene& scene;
    std::vector<Box> blocked;
};

// A region of the band, named above it or else under the base line, stacked away from the band
// when a label is already there.
void PlaceRegion(Placer& placer, const LabelScene& scene, const std::string& text, int from,
                 int to) {
    if (to - from < 1) {
        return; // no width: nothing to name
    }
    const int width = LabelTextWidth(text) + 2 * Rim;
    if (width > scene.Width) {
        return; // no room in the picture, and no range to centre the box in
    }
    const int height = LabelLineHeight() + 2 * Rim;
    const int middle = std::clamp((from + to) / 2, width / 2, scene.Width - width + width / 2);
    const int x = middle - width / 2;
    // The base line falls to the right, so the band's top is highest at the box's left column.
    const int above = scene.BaseRow(x) - scene.BandHeight - Gap - height;
    const int below = scene.BaseRow(x + width) + Gap;
    placer.Place(text, {Placer::BoxAt(text, x, above), Placer::BoxAt(text, x, above - height),
                        Placer::BoxAt(text, x, below), Placer::BoxAt(text, x, below + height)});
}

} // namespace

std::vector<PlacedLabel> PlaceLabels(DiagramView view, int Width, int Height,
                                     const SceneInputs& inputs, const LabelTexts& texts) {
    const LabelScene scene = view == DiagramView::Fit ? FitScene(Width, Height, inputs)
                                                      : DesignedScene(Width, Height, inputs);
    Placer placer(scene);
    const int height = LabelLineHeight() + 2 * Rim;
    // No label hides the plate or the lamp (with room for a point lamp's marker).
    const auto [plateLeft, plateRight] = std::minmax({scene.Plate[0].X, scene.Plate[1].X});
    placer.Block({plateLeft - 1, scene.Plate[3].Y - 1, plateRight + 2, scene.Plate[1].Y + 2});
    placer.Block({scene.Lamp.Left.X - MarkerCircleRadius, scene.Lamp.Left.Y - MarkerCircleRadius,
                  scene.Lamp.Right.X + MarkerCircleRadius + 1,
                  scene.Lamp.Right.Y + MarkerCircleRadius + 1});

    // The band's regions first: they matter most, and have the fewest places.
    PlaceRegion(placer, scene, texts.Umbra, scene.UmbraLeft, scene.UmbraRight);
    PlaceRegion(placer, scene, texts.Penumbra, scene.OuterLeft, scene.UmbraLeft);
    PlaceRegion(placer, scene, texts.Penumbra, scene.UmbraRight, scene.OuterRight);

    // The lamp: under its middle, over it, or at either end.
    const std::string& lamp = texts.Lamp;
    const int lampWidth = LabelTextWidth(lamp) + 2 * Rim;
    const int lampX = (scene.Lamp.Left.X + scene.Lamp.Right.X) / 2 - lampWidth / 2;
    const int lampBottom = std::max(scene.Lamp.Left.Y, scene.Lamp.Right.Y) + MarkerCircleRadius;
    const int lampTop = std::min(scene.Lamp.Left.Y, scene.Lamp.Right.Y) - MarkerCircleRadius;
    placer.Place(lamp,
                 {Placer::BoxAt(lamp, lampX, lampBottom + Gap),
                  Placer::BoxAt(lamp, lampX, lampTop - Gap - height),
                  Placer::BoxAt(lamp, scene.Lamp.Right.X + MarkerCircleRadius + Gap,
                                scene.Lamp.Right.Y - height / 2),
                  Placer::BoxAt(lamp, scene.Lamp.Left.X - MarkerCircleRadius - Gap - lampWidth,
                                scene.Lamp.Left.Y - height / 2)});

    // The plate: beside its upper half, right or left, or over or under it.
    const std::string& plate = texts.Plate;
    const Point lowerLeft = scene.Plate[0];
    const Point upperRight = scene.Plate[2];
    const int plateWidth = LabelTextWidth(plate) + 2 * Rim;
    placer.Place(plate, {Placer::BoxAt(plate, upperRight.X + Gap, upperRight.Y),
                         Placer::BoxAt(plate, lowerLeft.X - Gap - plateWidth, scene.Plate[3].Y),
                         Placer::BoxAt(plate, lowerLeft.X, scene.Plate[3].Y - Gap - height),
                         Placer::BoxAt(plate, lowerLeft.X, scene.Plate[1].Y + Gap)});

    // The screen: along its base line, on its wall above the line or else under it, as far
    // right as it finds room.
    const std::string& screen = texts.Screen;
    const int screenWidth = LabelTextWidth(screen) + 2 * Rim;
    std::vector<Box> along;
    for (int x = scene.Width - screenWidth - Gap; x >= 0; x -= std::max(screenWidth / 2, 1)) {
        along.push_back(Placer::BoxAt(screen, x, scene.BaseRow(x) - Gap - height));
    }
    for (int x = scene.Width - screenWidth - Gap; x >= 0; x -= std::max(screenWidth / 2, 1)) {
        along.push_back(Placer::BoxAt(screen, x, scene.BaseRow(x + screenWidth) + Gap));
    }
    placer.Place(screen, along);
    return placer.placed;
}

void PaintLabels(Canvas& canvas, const std::vector<PlacedLabel>& labels) {
    for (const PlacedLabel& label : labels) {
        const int x = label.X1 + Rim;
        const int y = label.Y1 + Rim;
        // The rim is the text itself written in white at every offset around it, which every
        // canvas can do alike.
        canvas.Font.Color = clWhite;
        for (int dy = -Rim; dy <= Rim; ++dy) {
            for (int dx = -Rim; dx <= Rim; ++dx) {
                if (dx != 0 || dy != 0) {
                    canvas.TextOut(x + dx, y + dy, label.Text);
                }
            }
        }
        canvas.Font.Color = clBlack;
        canvas.TextOut(x, y, label.Text);
    }
}

} // namespace dimmerlin
