#pragma once

#include "SceneInputs.h"

#include <optional>

namespace dimmerlin {

// A picture's or an area's size in pixels.
struct PictureSize {
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The smallest drawing area, at least `least`, whose designed view shows the whole scene of
// `inputs` (the lamp, the plate, the rays, the band, and the numbers of marks at its ends) a few
// pixels clear of its left, right and lower edges: what predict mode must show, since a student
// cannot mark an edge that lies outside the picture. A wider area moves the scene right by half
// the difference and down by an eighth, so the width is searched first and the height follows
// it. A scene that needs more than twice the designed area in either direction (a lamp far away,
// a shadow thousands of columns wide) gets that much: a picture shrunk further would show
// nothing.
PictureSize WholeSceneArea(const SceneInputs& inputs, PictureSize least);

// Predict mode's picture is never smaller than this, about the smallest area whose designed
// view shows the whole scene at the start values.
inline constexpr PictureSize StartSceneArea{505, 452};

// Where a picture that must keep a least size is shown in an area, in the area's pixels.
struct PicturePlacement {
    PictureSize Picture; // the picture's own size
    int Left = 0;        // the rectangle it is shown in
    int Top = 0;
    PictureSize Shown;
    bool Shrunk = false; // whether Shown is smaller than Picture

    friend constexpr bool operator==(const PicturePlacement&, const PicturePlacement&) = default;
};

// A picture that would be shrunk by less than this is shown one to one: sharp pixels matter more
// than a sliver at its edge.
inline constexpr double NearlyWhole = 0.9;

// Where the area's part below its first `top` rows is clearly smaller than `least` in either
// direction (a least height of 0 asks only for the width), the picture is `least.Width` wide and at
// least `least.Height` high, as high as that part, and shrunk to fit it, in its middle or, with
// `atBottom`, at its bottom; elsewhere, and without `least`, it fills the area one to one. (A wider
// picture would only add room on the right, and shrink the rest further.)
PicturePlacement PlacePicture(PictureSize area, std::optional<PictureSize> least, int top,
                              bool atBottom);

} // namespace dimmerlin
