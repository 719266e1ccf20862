// The page's shown picture, kept here in a ShownPicture so that the page switches its view,
// labels, graph and predict mode, and looks back at the lamp, by the window's rules exactly;
// JavaScript names an action and reads what the picture then shows in a named block.

#include "PageShown.h"

#include "PageAnswers.h"
#include "PagePrediction.h"
#include "PageScene.h"
#include "ShownPicture.h"

#include <emscripten/emscripten.h>

#include <climits>
#include <cstdint>

namespace {

using namespace dimmerlin;

ShownPicture shown;

// The last answer, read by JavaScript straight after the call that wrote it.
PageShown shownAnswer;

void Apply(ShownAction action, int value) {
    switch (action) {
    case ShownAction::None:
        return;
    case ShownAction::SetFit:
        shown.SetFit(value != 0);
        return;
    case ShownAction::SetLabels:
        shown.SetLabels(value != 0);
        return;
    case ShownAction::SetProfile:
        shown.SetProfile(value != 0);
        return;
    case ShownAction::SetPredicting:
        shown.SetPredicting(value != 0);
        return;
    case ShownAction::Check:
        // The marks are checked once all four are placed.
        if (PagePrediction().Complete()) {
            shown.Check();
        }
        return;
    case ShownAction::Again:
        shown.Again();
        return;
    case ShownAction::PointAt:
        shown.PointAt(value);
        return;
    case ShownAction::ReleasePointer:
        shown.ReleasePointer();
        return;
    case ShownAction::ToggleLookBack:
        shown.ToggleLookBack();
        return;
    case ShownAction::MoveLookBack:
        shown.MoveLookBack(value);
        return;
    case ShownAction::LookBackToEdge:
        shown.LookBackToEdge(value != 0);
        return;
    case ShownAction::EndLookBack:
        shown.EndLookBack();
        return;
    case ShownAction::Reset:
        shown.Reset();
        return;
    }
}

} // namespace

extern "C" {

// Takes the scene block's area and inputs into the page's shown picture, applies `Action` (a
// ShownAction; the others do nothing) with `Value` (on or off, a column, a number of columns, or
// for LookBackToEdge the last column rather than the first), and returns what the picture shows;
// null for a scene out of range. A try of predict mode that starts, ends or begins again leaves
// no marks.
EMSCRIPTEN_KEEPALIVE const PageShown* ChangeShown(int Action, int Value) {
    const PageScene& scene = ThePageScene();
    if (!InRange(scene)) {
        return nullptr;
    }
    shown.SetArea(scene.Width, scene.Height);
    shown.SetScene(InputsOf(scene));
    shown.SetUnits(UnitsOf(scene));
    const PredictMode before = shown.Predict();
    if (Action > 0 && Action <= static_cast<int>(ShownAction::Reset)) {
        Apply(static_cast<ShownAction>(Action), Value);
    }
    if (shown.Predict() != before && shown.Predict() != PredictMode::Checked) {
        ClearPagePrediction();
    }
    const std::optional<LookBack> lookBack = shown.LookingBack();
    shownAnswer = {
        .Fit = shown.Fit() ? 1 : 0,
        .FitChosen = shown.FitChosen() ? 1 : 0,
        .Labels = shown.Labels() ? 1 : 0,
        .LabelsChosen = shown.LabelsChosen() ? 1 : 0,
        .Profile = shown.Profile() ? 1 : 0,
        .Predict = static_cast<std::int32_t>(shown.Predict()),
        .LookBack = lookBack ? lookBack->Column : INT32_MIN,
        .LookBackBy = static_cast<std::int32_t>(lookBack ? lookBack->By : LookBackBy::Pointer),
        .HeldBack = shown.AnswerHeldBack() ? 1 : 0,
    };
    return &shownAnswer;
}
}
