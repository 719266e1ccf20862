/*
 * Paints the shadow diagram into a new bitmap one plain canvas call at a time: the background, one
 * shaded vertical line per band column, a sloped black line, red rays, the blue plate, and the
 * lamp as a bar or a marked circle. ComputeShadowScene supplies the band's column range, umbra
 * edges, axis and shadow height. BaseY gives the base line's height at each column, and every
 * shape is placed relative to it.
 */
#include "LiteralDiagram.h"

#include "ColumnShade.h"
#include "SceneFigures.h"
#include "TCanvas.h"

namespace dimmerlin {

TBitmap DrawLiteralDiagram(int Width, int Height, int Ds, int Dl, int W2l) {
    const ShadowScene scene = ComputeShadowScene(Width, Ds, Dl, W2l);
    // The lamp sits R along the diagonal from the base line: R to the left and R lower. For
    // example, Ds 150 and Dl 150 give R 300.
    const int R = Ds + Dl;
    TBitmap bitmap(Width, Height);
    TCanvas canvas(bitmap);
    // Start from black so that a missing background would show.
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(0, 0, Width, Height);

    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Rectangle(0, 0, Width, Height);

    // Both band edges are included. Each column's line runs from ShadowHeight above the base line
    // down to one past it.
    for (int i = scene.OuterLeftX; i <= scene.OuterRightX; ++i) {
        canvas.Pen.Color = ColumnShade(i, scene);
        canvas.MoveTo(i, BaseY(i) - scene.ShadowHeight);
        canvas.LineTo(i, BaseY(i) + 1);
    }

    canvas.Pen.Color = clBlack;
    canvas.MoveTo(0, 50);
    // A line whose height grows by a quarter of its run, starting at height 50 and ending one
    // pixel past the right edge.
    canvas.LineTo(Width + 1, Width / 4 + 50);

    // The lamp's ends are the points W2l either side of the axis, shifted by R as at the top. With
    // W2l 50 and R 300, the right end is at AxisX − 250, at BaseY(AxisX + 50) + 300.
    const int rightEndX = scene.AxisX + W2l - R, rightEndY = BaseY(scene.AxisX + W2l) + R;
    const int leftEndX = scene.AxisX - W2l - R, leftEndY = BaseY(scene.AxisX - W2l) + R;
    canvas.Pen.Color = clRed;
    // Each polyline runs from one outer band edge up to the far end of the lamp, then back down to
    // the umbra edge on that side.
    canvas.MoveTo(scene.OuterLeftX, BaseY(scene.OuterLeftX));
    canvas.LineTo(rightEndX, rightEndY);
    canvas.LineTo(scene.UmbraRightX, BaseY(scene.UmbraRightX));
    canvas.MoveTo(scene.OuterRightX, BaseY(scene.OuterRightX));
    canvas.LineTo(leftEndX, leftEndY);
    canvas.LineTo(scene.UmbraLeftX, BaseY(scene.UmbraLeftX));

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlue;
    const int axis = scene.AxisX;
    // A quadrilateral 50 wide and 25 high, centred on the axis and shifted Ds along the diagonal.
    // Its corners follow BaseY, so its lower and upper edges lie parallel to the base line.
    const Point plate[] = {{axis - 25 - Ds, BaseY(axis - 25) + Ds},
                           {axis + 25 - Ds, BaseY(axis + 25) + Ds},
                           {axis + 25 - Ds, BaseY(axis + 25) + Ds - 25},
                           {axis - 25 - Ds, BaseY(axis - 25) + Ds - 25}};
    canvas.Polygon(plate);

    if (W2l > 0) {
        canvas.Brush.Color = clWhite;
        // A bar two pixels thick around the segment between the lamp's ends, offset by one pixel
        // each way across it.
        const Point lamp[] = {{leftEndX - 1, leftEndY + 1},
                              {rightEndX - 1, rightEndY + 1},
                              {rightEndX + 1, rightEndY - 1},
                              {leftEndX + 1, leftEndY - 1}};
        canvas.Polygon(lamp);
    } else {
        // With no width, the lamp is a point at the axis shifted by R, drawn as an unfilled circle
        // of radius 8 with a cross through it.
        const int cx = axis - R, cy = BaseY(axis) + R;
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Ellipse(cx - 8, cy - 8, cx + 8, cy + 8);
        canvas.MoveTo(cx - 5, cy - 5);
        canvas.LineTo(cx + 5, cy + 5);
        canvas.MoveTo(cx - 5, cy + 5);
        canvas.LineTo(cx + 5, cy - 5);
        canvas.Brush.Style = TBrushStyle::bsSolid;
    }
    return bitmap;
}

} // namespace dimmerlin
