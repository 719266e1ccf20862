#include "DrawShadowDiagram.h"

#include "LampFigures.h"
#include "SceneFigures.h"
#include "ShadowScene.h"
#include "TCanvas.h"

namespace dimmerlin {

namespace {

void DrawPolyline(Canvas& canvas, const RayPath& path) {
    canvas.MoveTo(path[0].X, path[0].Y);
    for (std::size_t index = 1; index < path.size(); ++index) {
        canvas.LineTo(path[index].X, path[index].Y);
    }
}

} // namespace

void PaintShadowDiagram(Canvas& canvas, const SceneInputs& inputs, ShadowShown shadow) {
    const int width = canvas.Width();
    const ShadowScene scene = ComputeShadowScene(width, inputs);
    // The first verb writes every pixel, which is what lets a bitmap be painted over. A hidden
    // shadow is a band of no columns.
    ShadowScene background = scene;
    if (shadow == ShadowShown::Hidden) {
        background.OuterLeftX = 1;
        background.OuterRightX = 0;
    }
    canvas.PaintBackgroundAndBand(background);

    canvas.Pen.Color = clBlack;
    const Segment baseLine = BaseLine(width);
    canvas.MoveTo(baseLine.From.X, baseLine.From.Y);
    canvas.LineTo(baseLine.To.X, baseLine.To.Y);

    PaintApparatus(canvas, LimitingRayPaths(scene), PlateQuad(scene), LampEndPoints(scene),
                   PointLampCentre(scene), inputs, shadow == ShadowShown::Shown);
}

void PaintApparatus(Canvas& canvas, const LimitingRays& rays, const Quad& plate,
                    const LampEnds& lamp, Point lampCentre, const SceneInputs& scene,
                    bool withRays) {
    if (withRays) {
        canvas.Pen.Color = RightEndRayColour(scene);
        DrawPolyline(canvas, rays.FromRightEnd);
        canvas.Pen.Color = clRed;
        DrawPolyline(canvas, rays.FromLeftEnd);
        PaintInnerLampRays(canvas, lamp, plate, scene);
    }

    // The plate is painted after the rays and hides them where they pass behind it.
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlue;
    canvas.Polygon(plate);

    // The lamp comes last: the strip covers the rays' ends; the point lamp's circle is left
    // unfilled so the rays stay visible up to its centre, under the cross.
    PaintLamps(canvas, lamp, lampCentre, scene);
}

TBitmap DrawShadowDiagram(int Width, int Height, const SceneInputs& inputs) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    DrawShadowDiagramInto(bitmap, inputs);
    return bitmap;
}

void DrawShadowDiagramInto(TBitmap& bitmap, const SceneInputs& inputs, ShadowShown shadow) {
    TCanvas canvas(bitmap);
    PaintShadowDiagram(canvas, inputs, shadow);
}

} // namespace dimmerlin
