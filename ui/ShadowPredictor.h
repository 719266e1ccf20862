#pragma once

#include "Canvas.h"
#include "Prediction.h"
#include "PredictionArea.h"
#include "ShadowScene.h"
#include "ShownPicture.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace dimmerlin {
class TPaintBox;
}

namespace dimmerlin {

// Predict, then check, on the drawing area: while active, the picture hides the shadow (band and
// rays) and the student marks its four edges on the screen line, left to right: a click places
// the next mark at its column, a drag moves one, and keys do the same (Space places the next
// mark, 1 to 4 pick one by their place, so also without Shift on AZERTY, the arrow keys move it
// by 1 and with Shift by 10). Enter checks: the shadow comes back, the marks stay over it, and a
// line says how many pixels each mark was off; Enter again, or Again, starts a new try. The line
// above the picture says what to do and how the try went, and screen readers hear it whenever it
// changes. A drawing area clearly smaller than the whole task (WholeSceneArea) shows it shrunk,
// below the line, as the page does, so that every edge to be marked and the lamp are in sight.
class ShadowPredictor : public QObject {
    Q_OBJECT
public:
    // What the drawing area shows, whose predict mode this drives: its area and scene as they
    // are now.
    using ShownReader = std::function<ShownPicture&()>;

    // `diagram` must have a parent widget, in which the line floats over the diagram's top.
    ShadowPredictor(TPaintBox* diagram, ShownReader readShown, QObject* parent);

    bool Active() const { return readShown().Predicting(); }
    // Turns predict mode on or off in the shown picture, with a new try's empty marks.
    void SetActive(bool on);

    bool Checked() const { return readShown().Predict() == PredictMode::Checked; }
    const Prediction& Marks() const { return prediction; }

    // Check when all four marks are placed; after a check, a new try.
    void CheckOrAgain();
    void Again();

    // What the line says: what to do next, or the result.
    QString Status() const;

    // The picture in this mode, over the whole canvas: the diagram with the shadow hidden
    // until the check, and the marks over it.
    void Paint(Canvas& canvas) const;

    const QLabel* StatusLine() const { return status; }

    // A bar moved or the area was resized: the result and the line follow. The marks keep their
    // positions on the screen line, and move with the scene.
    void SceneChanged() {
        if (Active()) {
            Update();
        }
    }

signals:
    // The marks or the mode changed: the picture needs painting again.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    ShadowScene Scene() const;
    // A position on the screen line within the picture's columns.
    int ClampedPosition(int position) const;
    int PointedPosition(QPointF pointer) const;

    TPaintBox* diagram;
    ShownReader readShown;
    QLabel* status;
    Prediction prediction;
    std::optional<int> dragged; // the mark that the held button moves
    // The area that shows the whole task, fixed once a mark is placed so that the picture under
    // the marks keeps its size.
    PictureSize taskArea = StartSceneArea;
};

} // namespace dimmerlin
