#pragma once

#include "DiagramLabels.h"
#include "PlateScale.h"
#include "SceneInputs.h"

#include <optional>

namespace dimmerlin {

// Predict mode: off, or on with the shadow hidden until the student's marks are checked, or on
// and checked, the shadow shown under the marks.
enum class PredictMode { Off, Marking, Checked };

// Who holds a look back at the lamp: a held pointer, or the keyboard's point on the base line.
enum class LookBackBy { Pointer, Keyboard };

// The look back at the lamp from the screen's point under `Column` of the area.
struct LookBack {
    int Column;
    LookBackBy By;

    friend constexpr bool operator==(const LookBack&, const LookBack&) = default;
};

// What a drawing area shows, in the window and the page alike: its size in diagram pixels, the
// scene, the view, the labels, the brightness graph, predict mode and the look back at the lamp.
// It is the one place of the rules that switch them; a front end only shows what it says.
//
// Guarantees, after any sequence of its operations:
//   - the graph and predict mode are never on together;
//   - the fit view is shown only while it is chosen and neither the graph nor predict mode is
//     on: turning either on ends the fit view, and turning it off again brings that view back;
//     choosing the fit view ends the graph and predict mode;
//   - the labels follow the shown view (on in the fit view) until the user chooses them, and
//     keep that choice from then on;
//   - predict mode holds back every look back, which would give the edges away;
//   - while the marks are made, nothing but the check shows the shadow by accident: the fit
//     view, the graph and Reset are held back (AnswerHeldBack) and do nothing until the check;
//     P, which leaves predict mode, is the one way out before it;
//   - the keyboard's look back lies within the area, 0 <= Column < Width (a held pointer may
//     be dragged beyond it, and looks back from where it is).
// A default ShownPicture is the designed view of the start values in an area of no pixels.
class ShownPicture {
public:
    ShownPicture() = default;
    // Requires 0 <= Width, Height.
    ShownPicture(int Width, int Height, const SceneInputs& scene);

    int Width() const { return width; }
    int Height() const { return height; }
    const SceneInputs& Scene() const { return scene; }
    // A new size moves a look back into the area; an area without columns ends it.
    void SetArea(int Width, int Height);
    void SetScene(const SceneInputs& scene) { this->scene = scene; }
    // Reset: the start scene in the designed view, with no labels chosen, no graph, predict mode
    // off and no look back, as at the program's start; the area and the units stay, as the
    // plate on the bench does.
    // Held back while the marks are made.
    void Reset() {
        if (AnswerHeldBack()) {
            return;
        }
        const PlateScale kept = units;
        *this = ShownPicture(width, height, SceneInputs());
        units = kept;
    }
    // The scale of the measures said: pixels by default, or centimetres at the plate's width.
    const PlateScale& Units() const { return units; }
    void SetUnits(const PlateScale& units) { this->units = units; }

    DiagramView View() const;
    bool Fit() const { return View() == DiagramView::Fit; }
    // The view to come back to once the graph and predict mode are off.
    bool FitChosen() const { return fitChosen; }
    bool Labels() const { return labelsChoice.value_or(Fit()); }
    bool LabelsChosen() const { return labelsChoice.has_value(); }
    bool Profile() const { return profile; }
    PredictMode Predict() const { return predict; }
    bool Predicting() const { return predict != PredictMode::Off; }
    // While the marks are made the shadow, its measures and what a point sees are held back.
    bool ShadowHidden() const { return predict == PredictMode::Marking; }
    // While the marks are made, the commands that would show the shadow are held back: the fit
    // view and the graph turned on, and Reset. A front end shows them unavailable.
    bool AnswerHeldBack() const { return predict == PredictMode::Marking; }

    // Turning either on is held back while the marks are made.
    void SetFit(bool on);
    void SetLabels(bool on) { labelsChoice = on; }
    void SetProfile(bool on);
    void SetPredicting(bool on);
    // Predict mode's check, and after it a new try; nothing outside predict mode.
    void Check();
    void Again();

    std::optional<LookBack> LookingBack() const { return lookBack; }
    // A pointer held over the area's column `column` looks back from there; it ends the
    // keyboard's look back. Nothing in predict mode.
    void PointAt(int column);
    // The held pointer is released; a keyboard's look back stays.
    void ReleasePointer();
    // Enter or Space: the keyboard's look back starts where it ended last, while that lies in
    // the area, else at StartColumn; or, while shown, it ends.
    void ToggleLookBack();
    // The keyboard's point moves by `columns`, kept in the area; nothing while it is not shown.
    void MoveLookBack(int columns);
    // Home and End: to the area's first or last column.
    void LookBackToEdge(bool last);
    // Escape, or the focus leaving the area: the keyboard's look back ends.
    void EndLookBack();

    friend bool operator==(const ShownPicture&, const ShownPicture&) = default;

private:
    bool KeyboardLooksBack() const { return lookBack && lookBack->By == LookBackBy::Keyboard; }
    int InArea(int column) const;

    int width = 0;
    int height = 0;
    SceneInputs scene;
    PlateScale units;
    bool fitChosen = false;
    std::optional<bool> labelsChoice;
    bool profile = false;
    PredictMode predict = PredictMode::Off;
    std::optional<LookBack> lookBack;
    // Where the keyboard's look back ended, for the next start.
    std::optional<int> lastKeyColumn;
};

// Whether a drawing area of Width by Height diagram pixels opens in the fit view: one smaller
// than the designed area in either direction, where the designed view would leave the lamp or
// the shadow outside. The window and the page follow it at their start; at the designed size and
// above they open in the designed view.
bool OpensInFitView(int Width, int Height);

// The end of a saved picture's name before its extension: "-task" while a prediction's marks
// are made over the hidden shadow, "-solution" once they are checked, nothing otherwise; so that
// a worksheet's task and its solution never take each other's name.
const char* SavedNameEnding(const ShownPicture& shown);

} // namespace dimmerlin
