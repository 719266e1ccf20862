#include "PredictionArea.h"

#include "Canvas.h"
#include "LampFigures.h"
#include "PredictionMarks.h"
#include "SceneFigures.h"
#include "ShadowScene.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

namespace dimmerlin {

namespace {

// How far the figures keep from the edges of a picture that shows the whole scene.
constexpr int SceneMargin = 4;
// Half the width of a mark's number and its offset ("4: -137"), which stands under its column.
constexpr int MarkNumberHalfWidth = 24;

// The leftmost and rightmost columns and the lowest row that the designed view of a scene paints.
struct SceneExtent {
    int Left = INT_MAX;
    int Right = INT_MIN;
    int Bottom = INT_MIN;

    void Add(Point point) {
        Left = std::min(Left, point.X);
        Right = std::max(Right, point.X);
        Bottom = std::max(Bottom, point.Y);
    }
};

SceneExtent ExtentOf(const ShadowScene& scene) {
    SceneExtent extent;
    for (const Point point : LampQuad(scene)) {
        extent.Add(point);
    }
    // The round lamp reaches below the lamp's line, and point lamps a few pixels around it.
    for (const Point corner :
         LampFiguresBounds(LampEndPoints(scene), PointLampCentre(scene), scene.Inputs)) {
        extent.Add(corner);
    }
    for (const Point point : PlateQuad(scene)) {
        extent.Add(point);
    }
    const LimitingRays rays = LimitingRayPaths(scene);
    for (const RayPath& path : {rays.FromRightEnd, rays.FromLeftEnd}) {
        for (const Point point : path) {
            extent.Add(point);
        }
    }
    const int numberBottom = MarkReach + 5 + Canvas::TextHeight();
    for (const int column : {scene.OuterLeftX, scene.OuterRightX}) {
        extent.Add({column - MarkNumberHalfWidth, BaseY(column) + numberBottom});
        extent.Add({column + MarkNumberHalfWidth, BaseY(column) + numberBottom});
    }
    return extent;
}

} // namespace

PictureSize WholeSceneArea(const SceneInputs& inputs, PictureSize least) {
    constexpr int WidestArea = 2 * 725;
    constexpr int TallestArea = 2 * 618;
    int width = std::clamp(least.Width, 0, WidestArea);
    SceneExtent extent = ExtentOf(ComputeShadowScene(width, inputs));
    while (width < WidestArea &&
           (extent.Left < SceneMargin || extent.Right > width - 1 - SceneMargin)) {
        ++width;
        extent = ExtentOf(ComputeShadowScene(width, inputs));
    }
    return {width, std::max(least.Height, std::min(extent.Bottom + 1 + SceneMargin, TallestArea))};
}

PicturePlacement PlacePicture(PictureSize area, std::optional<PictureSize> least, int top,
                              bool atBottom) {
    const int freeHeight = std::max(area.Height - (least ? top : 0), 1);
    // A least size of 0 in one direction asks for nothing there.
    const auto fits = [](int room, int needed) {
        return needed <= 0 || static_cast<double>(room) / needed >= NearlyWhole;
    };
    if (!least || (fits(area.Width, least->Width) && fits(freeHeight, least->Height))) {
        return {area, 0, 0, area, false};
    }
    const PictureSize picture{least->Width, std::max(freeHeight, least->Height)};
    const double scale = std::min(static_cast<double>(area.Width) / picture.Width,
                                  static_cast<double>(freeHeight) / picture.Height);
    const PictureSize shown{static_cast<int>(std::floor(picture.Width * scale)),
                            static_cast<int>(std::floor(picture.Height * scale))};
    const int left = (area.Width - shown.Width) / 2;
    const int below = (freeHeight - shown.Height) / (atBottom ? 1 : 2);
    return {picture, left, top + below, shown, true};
}

} // namespace dimmerlin
