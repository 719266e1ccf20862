#include "DrawShadowDiagram.h"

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

void PaintShadowDiagram(Canvas& canvas, const SceneInputs& inputs) {
    const int width = canvas.Width();
    const ShadowScene scene = ComputeShadowScene(width, inputs);
    // The first verb writes every pixel, which is what lets a bitmap be painted over.
    canvas.PaintBackgroundAndBand(scene);

    canvas.Pen.Color = clBlack;
    const Segment baseLine = BaseLine(width);
    canvas.MoveTo(baseLine.From.X, baseLine.From.Y);
    canvas.LineTo(baseLine.To.X, baseLine.To.Y);

    canvas.Pen.Color = clRed;
    const LimitingRays rays = LimitingRayPaths(scene);
    DrawPolyline(canvas, rays.FromRightEnd);
    DrawPolyline(canvas, rays.FromLeftEnd);

    // The plate is painted after the rays and hides them where they pass behind it.
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlue;
    canvas.Polygon(PlateQuad(scene));

    // The lamp comes last: the strip covers the rays' ends; the point lamp's circle is left
    // unfilled so the rays stay visible up to its centre, under the cross.
    if (inputs.W2l() > 0) {
        canvas.Brush.Color = clWhite;
        canvas.Polygon(LampQuad(scene));
    } else {
        const Point centre = PointLampCentre(scene);
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Ellipse(centre.X - MarkerCircleRadius, centre.Y - MarkerCircleRadius,
                       centre.X + MarkerCircleRadius, centre.Y + MarkerCircleRadius);
        canvas.MoveTo(centre.X - MarkerCrossHalf, centre.Y - MarkerCrossHalf);
        canvas.LineTo(centre.X + MarkerCrossHalf, centre.Y + MarkerCrossHalf);
        canvas.MoveTo(centre.X - MarkerCrossHalf, centre.Y + MarkerCrossHalf);
        canvas.LineTo(centre.X + MarkerCrossHalf, centre.Y - MarkerCrossHalf);
        canvas.Brush.Style = TBrushStyle::bsSolid;
    }
}

TBitmap DrawShadowDiagram(int Width, int Height, const SceneInputs& inputs) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    DrawShadowDiagramInto(bitmap, inputs);
    return bitmap;
}

void DrawShadowDiagramInto(TBitmap& bitmap, const SceneInputs& inputs) {
    TCanvas canvas(bitmap);
    PaintShadowDiagram(canvas, inputs);
}

} // namespace dimmerlin
