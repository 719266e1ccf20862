/*
 * Carries out ShownPicture's switches of view, graph, predict mode and look back, each setter
 * keeping the rules among them. The view is worked out on each call from fitChosen, profile and
 * predict rather than stored, so clearing the graph or predict mode brings a chosen fit view back.
 * A look back is one optional together with its holder. Ending a keyboard look back through
 * EndLookBack stores its column in lastKeyColumn, where ToggleLookBack later starts. SetFit and
 * SetProfile return early when turned on while AnswerHeldBack holds.
 */
#include "ShownPicture.h"

#include "DesignedArea.h"
#include "ShownPoints.h"

#include <algorithm>

namespace dimmerlin {

ShownPicture::ShownPicture(int Width, int Height, const SceneInputs& scene)
    : width(Width), height(Height), scene(scene) {}

void ShownPicture::SetArea(int Width, int Height) {
    width = Width;
    height = Height;
    // Only the keyboard's look back is moved into the area; a pointer's column stays where it was
    // dragged.
    if (KeyboardLooksBack()) {
        if (width == 0) {
            lookBack.reset();
        } else {
            lookBack->Column = InArea(lookBack->Column);
        }
    }
}

DiagramView ShownPicture::View() const {
    // The graph and predict mode use the designed view's columns, which are the scene's.
    return fitChosen && !profile && !Predicting() ? DiagramView::Fit : DiagramView::Designed;
}

void ShownPicture::SetFit(bool on) {
    if (on && AnswerHeldBack()) {
        return;
    }
    fitChosen = on;
    if (on) {
        profile = false;
        predict = PredictMode::Off;
    }
}

void ShownPicture::SetProfile(bool on) {
    if (on && AnswerHeldBack()) {
        return;
    }
    profile = on;
    if (on) {
        predict = PredictMode::Off;
    }
}

void ShownPicture::SetPredicting(bool on) {
    if (on == Predicting()) {
        return;
    }
    predict = on ? PredictMode::Marking : PredictMode::Off;
    if (on) {
        profile = false;
        // EndLookBack comes first so that a keyboard column is saved in lastKeyColumn; the reset
        // then also drops a pointer's look back.
        EndLookBack();
        lookBack.reset();
    }
}

void ShownPicture::Check() {
    if (predict == PredictMode::Marking) {
        predict = PredictMode::Checked;
    }
}

void ShownPicture::Again() {
    if (predict == PredictMode::Checked) {
        predict = PredictMode::Marking;
    }
}

void ShownPicture::PointAt(int column) {
    if (Predicting()) {
        return;
    }
    // The keyboard's column is saved before the pointer takes over, so the next Enter or Space
    // resumes there.
    EndLookBack();
    lookBack = LookBack{column, LookBackBy::Pointer};
}

void ShownPicture::ReleasePointer() {
    if (lookBack && lookBack->By == LookBackBy::Pointer) {
        lookBack.reset();
    }
}

void ShownPicture::ToggleLookBack() {
    if (KeyboardLooksBack()) {
        EndLookBack();
        return;
    }
    if (Predicting() || width == 0 || lookBack) {
        return;
    }
    // lastKeyColumn is never negative, as it comes from a clamped column, and is used only while
    // below width: 150 after a shrink to 120 columns falls back to StartColumn, whose Width > 0
    // the check above ensures.
    const int column =
        lastKeyColumn && *lastKeyColumn < width ? *lastKeyColumn : StartColumn(*this);
    lookBack = LookBack{column, LookBackBy::Keyboard};
}

void ShownPicture::MoveLookBack(int columns) {
    if (KeyboardLooksBack()) {
        // In 64 bits, so that no step wraps round the ends of int.
        const long long moved = static_cast<long long>(lookBack->Column) + columns;
        lookBack->Column = static_cast<int>(std::clamp<long long>(moved, 0, width - 1));
    }
}

void ShownPicture::LookBackToEdge(bool last) {
    if (KeyboardLooksBack()) {
        lookBack->Column = last ? width - 1 : 0;
    }
}

void ShownPicture::EndLookBack() {
    if (KeyboardLooksBack()) {
        lastKeyColumn = lookBack->Column;
        lookBack.reset();
    }
}

int ShownPicture::InArea(int column) const {
    // The max keeps the upper bound at 0 in an area of no columns, where width - 1 would fall
    // below the lower bound that std::clamp requires.
    return std::clamp(column, 0, std::max(width - 1, 0));
}

bool OpensInFitView(int Width, int Height) {
    return Width < DesignedWidth || Height < DesignedHeight;
}

const char* SavedNameEnding(const ShownPicture& shown) {
    switch (shown.Predict()) {
    case PredictMode::Marking:
        return "-task";
    case PredictMode::Checked:
        return "-solution";
    case PredictMode::Off:
        break;
    }
    return "";
}

} // namespace dimmerlin
