#pragma once

#include "DrawShadowDiagram.h"
#include "TBitmap.h"

#include <QScrollArea>

#include <functional>

namespace dimmerlin {

class FailureReporter;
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
// copies the picture, exactly as shown, to the clipboard; Ctrl+S saves it as PNG or SVG.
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
    FailureReporter* failures;
};

// The one window of the program, while it runs.
extern TFormMain* FormMain;

} // namespace dimmerlin
