#pragma once

#include "EclipseView.h"
#include "ShownPicture.h"
#include "TBitmap.h"
#include "WindowPicture.h"

#include <QPointer>
#include <QScrollArea>

#include <optional>

class QAction;
class QActionGroup;
class QMenu;

namespace dimmerlin {

class ClassroomLayout;
class FailureReporter;
class FocusFrame;
class HelpDialog;
class ShadowExplainer;
class ShadowPredictor;
struct ScenePreset;
class TPaintBox;
class TPanel;
class TScrollBar;
class UnitsSetting;

// The program's window: the drawing area between the two distance bars, and the lamp bar in a
// panel below. Its state is the positions of the three bars and what the drawing area shows
// (ShownPicture, which holds the rules that switch it); every change of a bar, and every paint
// of the drawing area, redraws the whole diagram from them.
//
// The window scrolls its client area when that is smaller than the layout's minimum. Ctrl+C
// copies the picture, exactly as shown, to the clipboard; Ctrl+S saves it as PNG or SVG. F
// switches between the designed view, in which the window opens, and the fit view, which
// shows the whole apparatus at a zoom that fits the drawing area; L names the parts on the
// picture; G shows the brightness along the screen as a graph; P hides the shadow for a
// prediction of its edges; K steps through the kinds of lamp, which the context menu's Lamp
// submenu also chooses; the Presets submenu sets the bars and the lamp for a lesson's set-up,
// and R resets every value and the view to the start. E switches the drawing area to the eclipse
// view and back (EclipseView), in which the two distance bars carry the Earth-Moon and Earth-Sun
// distances and the switches of the classroom's picture rest. The graph and predict mode show the
// designed view; turning them off brings back the fit view they ended. The drawing area's context
// menu holds these actions. Tab brings the keys to the drawing area, after the bars, where Enter
// looks back at the lamp (ShadowExplainer). F1 or ? opens the help (HelpDialog).
class TFormMain : public QScrollArea {
    Q_OBJECT
public:
    // Paints with DrawShadowDiagramInto unless given another painter.
    explicit TFormMain(DiagramPainter diagramPainter = nullptr);
    ~TFormMain() override;

    TPanel* Panel1 = nullptr;
    TScrollBar* ScrollBarDs = nullptr;
    TScrollBar* ScrollBarDl = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    TScrollBar* ScrollBarW2l = nullptr;

    void PaintBox1Paint(QObject* Sender);
    void ScrollBarDsChange(QObject* Sender);

    // What the drawing area shows, with its area and the bars' scene as they are now.
    const ShownPicture& Picture() const { return Shown(); }

    // Whether the fit view is shown.
    bool FitView() const { return Picture().Fit(); }
    void SetFitView(bool fit);
    // The labels naming the parts are on in the fit view and off in the designed view, until the
    // user switches them (L); from then on they keep the user's choice.
    bool Labels() const { return Picture().Labels(); }
    void SetLabels(bool labels);
    // The brightness profile (G): the part of the lamp seen, as a graph along the bottom of the
    // designed view, column under column of the band. Hidden at start.
    bool Profile() const { return Picture().Profile(); }
    void SetProfile(bool on);
    // Predict, then check (P): the shadow hidden until the student's four marks are checked
    // (ShadowPredictor). It shows the designed view without labels or graph, which would tell.
    bool Predicting() const { return Picture().Predicting(); }
    void SetPredicting(bool on);
    ShadowPredictor* Predictor() const { return predictor; }
    // The ring round the drawing area while it has the keys.
    const FocusFrame* DrawingAreaFocus() const { return focusFrame; }
    // The kind of lamp that lights the scene: the straight lamp at start.
    LampKind Lamp() const { return lamp; }
    void SetLamp(LampKind kind);
    // A preset sets the bars and the lamp; the view stays as it is.
    void ApplyPreset(const ScenePreset& preset);
    // R: every value and the view back to the start, as the window opens at the drawing area's
    // size now (the fit view where the designed one does not fit).
    void Reset();
    // The classroom layout (C): a toolbar of the view's commands above the drawing area and the
    // bars' names and values below the panel, with the window grown by their height so that the
    // drawing area keeps its size. Off at the first start; the key and the context menu
    // remember the choice for the next start.
    bool Classroom() const;
    void SetClassroom(bool on);
    const ClassroomLayout* ClassroomParts() const { return classroom; }
    // The eclipse view (E): the Sun, the Moon and the Earth; off at start. Turning it on ends
    // predict mode; turning it off gives the classroom its bars and picture back unchanged.
    bool Eclipse() const { return eclipseView && eclipseView->On(); }
    void SetEclipse(bool on);
    const EclipseView& EclipseShown() const { return *eclipseView; }

    // The drawing area's context menu, in this order; other parts of the program may add theirs.
    QAction* FitAction = nullptr;
    QAction* LabelsAction = nullptr;
    QAction* ProfileAction = nullptr;
    QAction* PredictAction = nullptr;
    QAction* CheckAction = nullptr; // check the marks, or after a check start again
    QMenu* LampMenu = nullptr;      // one checkable action for each kind, and NextLampAction
    QAction* NextLampAction = nullptr;
    QMenu* PresetsMenu = nullptr; // one action for each preset of the classroom's scene
    QAction* ResetAction = nullptr;
    QAction* ClassroomAction = nullptr;
    QAction* EclipseAction = nullptr;
    QAction* CopyAction = nullptr;
    QAction* SaveAction = nullptr;
    // The plate's real width, for measures in centimetres; its action follows Save.
    UnitsSetting* Units = nullptr;
    QAction* HelpAction = nullptr; // F1 or ?: the keys, the colours and how to point
    // The help, while it is open.
    HelpDialog* Help() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // At the first show, once the window has its place and size on the screen, a drawing area
    // too small for the designed view opens in the fit view (OpensInFitView), as the page does.
    void showEvent(QShowEvent* event) override;

private:
    // The bars' positions, and the lamp.
    SceneInputs ShownScene() const;
    // "Straight lamp", "3 point lamps", ...: a kind's name in the Lamp submenu.
    static QString LampKindText(LampKind kind);
    // The shown picture, its area and scene brought up to date with the drawing area and bars.
    ShownPicture& Shown() const;
    // The actions' checks, the explanations and the picture follow what is shown.
    void ShownChanged();
    // The same as a bitmap, for the drawing area's size and the bars' positions, read afresh.
    TBitmap PaintDiagram() const;
    // The bars and the drawing area in the client's size (LayOutForm), and the classroom
    // layout's parts while it is on.
    void LayOutClient();
    // The classroom layout's line of the bars' values, at the plate's scale.
    void ShowBarValues();

    // Set before the constructor's body runs: the scroll area's own bars pass their events
    // through eventFilter from the start, and setFont sends them some before the client exists.
    QWidget* client = nullptr;
    DiagramPainter painter;
    LampKind lamp;
    QActionGroup* lampChoices = nullptr;
    // Its area and scene follow the drawing area and the bars whenever it is read.
    mutable ShownPicture shown;
    FailureReporter* failures = nullptr;
    ShadowExplainer* explainer = nullptr;
    ShadowPredictor* predictor = nullptr;
    FocusFrame* focusFrame = nullptr;
    std::optional<EclipseView> eclipseView;
    bool startViewChosen = false;
    ClassroomLayout* classroom = nullptr;
    QPointer<HelpDialog> help;
};

// The one window of the program, while it runs.
extern TFormMain* FormMain;

} // namespace dimmerlin
