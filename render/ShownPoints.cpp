/*
 * Maps a column, or a pointer position, of a ShownPicture's area to the screen's point and the
 * views back from it. Each call chooses between the fit frame built from the area's size and the
 * shadow scene built from its width and scene. Nothing is cached, so every call rebuilds one of
 * them. StartColumn calls LookBackAtColumn on successive columns to place the keyboard's first
 * look back.
 */
#include "ShownPoints.h"

#include "FitView.h"
#include "PointedColumn.h"
#include "ShadowScene.h"

namespace dimmerlin {

LampView LookBackAtColumn(int column, const ShownPicture& shown) {
    if (shown.Fit()) {
        const FitFrame frame = ComputeFitFrame(shown.Width(), shown.Height());
        return LookBackFromScreen(FitColumnOffset(frame, column), shown.Scene());
    }
    return LookBackAtLamp(column, ComputeShadowScene(shown.Width(), shown.Scene()));
}

ScreenOffset OffsetAtColumn(int column, const ShownPicture& shown) {
    if (shown.Fit()) {
        return FitColumnOffset(ComputeFitFrame(shown.Width(), shown.Height()), column);
    }
    return {std::int64_t{column} - ComputeShadowScene(shown.Width(), shown.Scene()).AxisX, 1};
}

LightView LookBackAtLightFromColumn(int column, const ShownPicture& shown) {
    return LookBackAtLight(OffsetAtColumn(column, shown), shown.Scene());
}

int BaseRowAt(int column, const ShownPicture& shown) {
    if (shown.Fit()) {
        return FitBaseRow(ComputeFitFrame(shown.Width(), shown.Height()), column);
    }
    return BaseY(column);
}

std::optional<int> PointedColumnAt(const ShownPicture& shown, int x, int y) {
    if (shown.Fit()) {
        return PointedFitColumn(ComputeFitFrame(shown.Width(), shown.Height()), x, y,
                                shown.Scene());
    }
    return PointedColumn(ComputeShadowScene(shown.Width(), shown.Scene()), x, y);
}

int StartColumn(const ShownPicture& shown) {
    // Scans left to right and stops after the first run of penumbra columns. For a run 40..47 it
    // returns 40 + 7 / 2 = 43; with no run, Width / 2.
    int first = -1;
    int last = -1;
    for (int column = 0; column < shown.Width(); ++column) {
        if (LookBackAtColumn(column, shown).Zone == ColumnZone::LeftPenumbra) {
            first = first < 0 ? column : first;
            last = column;
        } else if (first >= 0) {
            break;
        }
    }
    return first >= 0 ? first + (last - first) / 2 : shown.Width() / 2;
}

} // namespace dimmerlin
