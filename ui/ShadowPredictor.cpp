/*
 * Runs predict mode on the drawing area: the user places four edge marks on the screen line, and
 * the shown picture checks them. The constructor builds a boxed status line over the area and
 * installs an event filter on the area. From then on, every mouse and key event on the area goes
 * to the filter while predict mode is on. Each change to the marks ends in Update, which rewrites
 * and places the status line, keeps the area large enough, tells screen readers and emits Changed.
 * ShownPicture holds the mode, the check and the units; this file keeps only the marks and the
 * mark being dragged.
 */
#include "ShadowPredictor.h"

#include "DigitKeys.h"
#include "DrawShadowDiagram.h"
#include "PredictionMarks.h"
#include "PredictionWords.h"
#include "ShadowExplanation.h"
#include "TCanvas.h"
#include "TPaintBox.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>

namespace dimmerlin {

namespace {

// Gap in logical pixels between the status line and the drawing area's edges; Update also uses it
// twice in the height it reserves.
constexpr int LineMargin = 6;

} // namespace

ShadowPredictor::ShadowPredictor(TPaintBox* diagram, ShownReader readShown, QObject* parent)
    : QObject(parent), diagram(diagram), readShown(std::move(readShown)) {
    // The label is a sibling floating over the area, not a child of it, so the diagram's own
    // painting never covers it.
    status = new QLabel(diagram->parentWidget());
    status->setWordWrap(true);
    status->setAutoFillBackground(true);
    status->setFrameShape(QFrame::Box);
    status->setMargin(4);
    status->setAccessibleName(tr("Prediction"));
    status->hide();
    diagram->installEventFilter(this);
}

void ShadowPredictor::SetActive(bool on) {
    ShownPicture& shown = readShown();
    // Turning on an already active mode would otherwise wipe the marks already placed.
    if (on == shown.Predicting()) {
        return;
    }
    shown.SetPredicting(on);
    prediction.Clear();
    dragged.reset();
    // The drawing area takes the keys while a prediction is made, also by a click; otherwise
    // only by tab, so that a click leaves the focus where it was.
    diagram->setFocusPolicy(on ? Qt::StrongFocus : Qt::TabFocus);
    if (on) {
        diagram->setFocus();
    }
    status->setVisible(on);
    if (!on) {
        // Leaving the mode drops the least size that Update imposed for the task and the status
        // line.
        diagram->KeepLeastSize(std::nullopt, 0);
    }
    Update();
}

void ShadowPredictor::CheckOrAgain() {
    if (!Active()) {
        return;
    }
    // Enter toggles between checking and a new try; an incomplete prediction is never checked.
    if (Checked()) {
        Again();
    } else if (prediction.Complete()) {
        readShown().Check();
        Update();
    }
}

void ShadowPredictor::Again() {
    prediction.Clear();
    readShown().Again();
    Update();
}

QString ShadowPredictor::Status() const {
    if (!Active()) {
        return {};
    }
    // The core's sentences: once checked, the result's frame with how many marks were right on,
    // the tolerance and a phrase for each mark; before, at a plate's scale, where the selected
    // mark lies.
    const std::vector<Sentence> said = PredictionSaid(readShown(), prediction);
    // The frame sentence comes with %1 already filled by its count. The five arguments fill %2
    // with the tolerance and %3 to %6 with the four marks' phrases. A list of any other size falls
    // through to the unchecked text.
    if (Checked() && said.size() == 2 + PredictedEdgeCount) {
        return ShadowExplanation::Say(said[0]).arg(
                   ShadowExplanation::Say(said[1]), ShadowExplanation::Say(said[2]),
                   ShadowExplanation::Say(said[3]), ShadowExplanation::Say(said[4]),
                   ShadowExplanation::Say(said[5])) +
               QLatin1Char(' ') + tr("Press Enter for a new try.");
    }
    QString text;
    if (prediction.Complete()) {
        text = tr("All four edges are marked. Move a mark by dragging it or with the arrow keys, "
                  "or press Enter to check.");
    } else {
        text = tr("Predict the shadow: mark its four edges on the screen line from left to "
                  "right (outer left, inner left, inner right, outer right). Click or press "
                  "Space to place the next mark, drag it or use 1 to 4 and the arrow keys to "
                  "move it, Enter to check. Marks placed: %1 of 4.")
                   .arg(prediction.PlacedCount());
    }
    // Said, so that a key that does nothing now is no surprise (the shown picture's rule).
    if (readShown().AnswerHeldBack()) {
        text += QLatin1Char(' ') + tr("Until the check, the whole apparatus (F), the graph (G) "
                                      "and Reset (R) are held back.");
    }
    // A single sentence is the selected mark's place at a plate's scale; otherwise the column is
    // given, and only if the selected mark is placed.
    if (said.size() == 1) {
        text += QLatin1Char(' ') + ShadowExplanation::Say(said[0]);
    } else if (const std::optional<int> position = prediction.Mark(prediction.Selected())) {
        text += QLatin1Char(' ') + tr("Mark %1 is at column %2.")
                                       .arg(prediction.Selected() + 1)
                                       .arg(ColumnOfPosition(Scene(), *position));
    }
    return text;
}

void ShadowPredictor::Paint(Canvas& canvas) const {
    PaintPredictionPicture(canvas, readShown().Scene(), prediction, Checked(), readShown().Units(),
                           QLocale().decimalPoint().toStdString());
}

void ShadowPredictor::Update() {
    const QString text = Status();
    if (Active()) {
        const QWidget* area = diagram->parentWidget();
        const QPoint origin = diagram->geometry().topLeft();
        // The width is at least 50 pixels, even on a narrow area, but never wider than the parent:
        // an area 40 wide inside a 300-wide parent gets a 50-wide line.
        const int width = std::max(diagram->width() - 2 * LineMargin, 50);
        status->setFixedWidth(std::min(width, area->width()));
        status->setText(text);
        status->adjustSize();
        status->move(origin + QPoint(LineMargin, LineMargin));
        status->raise();
        // The task area is measured only while no mark is placed, so it stays fixed while the user
        // marks.
        if (prediction.PlacedCount() == 0) {
            taskArea = WholeSceneArea(readShown().Scene(), StartSceneArea);
        }
        diagram->KeepLeastSize(taskArea, status->height() + 2 * LineMargin);
    }
    // Screen readers are told only when the text really changes, so repeated Updates during a drag
    // stay silent.
    if (text != status->accessibleDescription()) {
        status->setAccessibleDescription(text);
        QAccessibleEvent changed(status, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    emit Changed();
}

ShadowScene ShadowPredictor::Scene() const {
    const ShownPicture& shown = readShown();
    return ComputeShadowScene(shown.Width(), shown.Scene());
}

int ShadowPredictor::ClampedPosition(int position) const {
    const ShadowScene scene = Scene();
    // The max keeps a zero-width picture at column 0 rather than -1, so the lower bound never
    // exceeds the upper.
    return std::clamp(position, PositionOfColumn(scene, 0),
                      PositionOfColumn(scene, std::max(readShown().Width() - 1, 0)));
}

int ShadowPredictor::PointedPosition(QPointF pointer) const {
    // The pointer comes in the area's logical pixels; DiagramPoint turns it into a diagram pixel,
    // which can differ on a scaled screen.
    return ClampedPosition(PositionOfColumn(Scene(), diagram->DiagramPoint(pointer).x()));
}

bool ShadowPredictor::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        CheckOrAgain();
        return true;
    }
    // After the check, only Enter is taken; the other keys return false and go on to the area.
    if (Checked()) {
        return false;
    }
    const int selected = prediction.Selected();
    if (key == Qt::Key_Space) {
        prediction.PlaceNext(ClampedPosition(prediction.KeyPlacement()));
    } else if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        prediction.Select(key - Qt::Key_1);
    } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && prediction.Mark(selected)) {
        // With Shift a mark moves 10 positions: from 120, Shift+Left gives 110, clamped to the
        // line's ends.
        const int step = (modifiers & Qt::ShiftModifier) ? 10 : 1;
        prediction.Move(selected, ClampedPosition(*prediction.Mark(selected) +
                                                  (key == Qt::Key_Left ? -step : step)));
    } else {
        return false;
    }
    Update();
    return true;
}

bool ShadowPredictor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != diagram || !Active()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        // A new width moves the axis, and the scene with it; the marks, kept from the axis,
        // move along, so the result stays, but the line keeps to the area and says the columns.
        Update();
        // A resize or move is seen but not consumed, so the area still lays itself out.
        return QObject::eventFilter(watched, event);
    case QEvent::ToolTip:
        // Until the check, the tooltip would tell where the hidden shadow lies.
        return !Checked();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons, and every click after the check, are swallowed so that nothing else
        // reacts to them.
        if (mouse->button() != Qt::LeftButton || Checked()) {
            return true;
        }
        const int position = PointedPosition(mouse->position());
        // A press within DragReach of a mark picks up that mark; otherwise it places the next mark
        // and drags that one.
        dragged = prediction.MarkNear(position, DragReach);
        if (dragged) {
            prediction.Move(*dragged, position);
        } else {
            dragged = prediction.PlaceNext(position);
        }
        Update();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves are always consumed; a mark follows the pointer only while the left button is
        // still down.
        if (dragged && (mouse->buttons() & Qt::LeftButton)) {
            prediction.Move(*dragged, PointedPosition(mouse->position()));
            Update();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        dragged.reset();
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // KeyByDigitPlace turns the key event into a key code before HandleKey sees it; keys
        // HandleKey refuses go on to the area.
        return HandleKey(KeyByDigitPlace(*key), key->modifiers());
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace dimmerlin
