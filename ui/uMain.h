#pragma once

#include "DrawShadowDiagram.h"
#include "TBitmap.h"

#include <QScrollArea>

class QAction;

#include <functional>
#include <optional>

namespace dimmerlin {

class FailureReporter;
class ShadowExplainer;
class TPaintBox;
class TPanel;
class TScrollBar;

// Paints the diagram for a drawing area and the three scene parameters.
using DiagramPainter = std::function<TBitmap(const Diagram&)>;

// The program's window: the drawing area between the two distance bars, and the lamp bar in a
// panel below. Its only state is the positions of the three bars; every change of one, and
// every paint of the drawing area, redraws the whole diagram from them.
//
// The window scrolls its client area when that is smaller than the layout's minimum. Ctrl+C
// copies the picture, exactly as shown, to the clipboard; Ctrl+S saves it as PNG or SVG. F
// switches between the designed view, in which the window opens, and the fit view, which
// shows the whole apparatus at a zoom that fits the drawing area; L names the parts on the
// picture. The drawing area's context menu holds these actions.
class TFormMain : public QScrollArea {
    Q_OBJECT
public:
    // Paints with DrawShadowDiagram unless given another painter.
    explicit TFormMain(DiagramPainter diagramPainter = nullptr);

    TPanel* Panel1;
    TScrollBar* ScrollBarDs;
    TScrollBar* ScrollBarDl;
    TPaintBox* PaintBox1;
    TScrollBar* ScrollBarW2l;

    void PaintBox1Paint(QObject* Sender);
    void ScrollBarDsChange(QObject* Sender);

    bool FitView() const { return fitView; }
    void SetFitView(bool fit);
    // The labels naming the parts are on in the fit view and off in the designed view, until the
    // user switches them (L); from then on they keep the user's choice.
    bool Labels() const { return labelsChoice.value_or(fitView); }
    void SetLabels(bool labels);

    // The drawing area's context menu, in this order; other parts of the program may add theirs.
    QAction* FitAction;
    QAction* LabelsAction;
    QAction* CopyAction;
    QAction* SaveAction;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The bars' positions.
    SceneInputs ShownScene() const;
    // The diagram for the drawing area's size and the bars' positions, read afresh.
    TBitmap PaintDiagram() const;
    void CopyDiagram();

    QWidget* client;
    DiagramPainter painter;
    bool fitView = false;
    std::optional<bool> labelsChoice;
    FailureReporter* failures;
    ShadowExplainer* explainer;
};

// The one window of the program, while it runs.
extern TFormMain* FormMain;

} // namespace dimmerlin
