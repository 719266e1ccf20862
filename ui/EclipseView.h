#pragma once

#include "Canvas.h"
#include "EclipseInputs.h"
#include "SceneInputs.h"
#include "SunSeen.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace dimmerlin {

class TScrollBar;

// The drawing area's eclipse view: the Sun, the Moon and the Earth of PaintEclipse, with the left
// bar carrying the Earth-Moon distance and the right bar the Earth-Sun distance, in the steps of
// the model's table, and the lamp bar hidden with its panel. While it is on, the classroom's scene
// is kept here, so that the bars give it back unchanged when the view ends.
class EclipseView {
public:
    EclipseView(TScrollBar* moonBar, TScrollBar* sunBar, TScrollBar* lampBar);

    bool On() const { return on; }
    // The bars take the distances, where they were when the view last ended (at start, the
    // model's). No bar signals the change.
    void Enter(const SceneInputs& classroom);
    // The bars take the classroom's scene back, with its ranges. No bar signals the change.
    void Leave();
    // The scene the classroom's bars held when the view began.
    const SceneInputs& Classroom() const { return classroom; }
    // The distances the bars set now, or last set.
    EclipseInputs Inputs() const;

    // The picture over the whole canvas, in the program's language.
    void Paint(Canvas& canvas) const;
    // What the point of the Earth's surface under pixel `point` of a picture Width x Height
    // sees; empty away from the surface.
    QString ToolTip(QPoint point, int Width, int Height) const;
    // What the same point sees, for the look back at the Sun (PaintSunInset), with its offset
    // from the line of centres in the picture's rows (negative above it); none away from the
    // surface.
    struct SunLook {
        SunSight Seen;
        double Offset;
    };
    std::optional<SunLook> LookBackAt(QPoint point, int Width, int Height) const;
    // The numbers of the eclipse in km and arcminutes, one sentence a line, for screen readers.
    QString Description() const;

private:
    TScrollBar* moonBar;
    TScrollBar* sunBar;
    TScrollBar* lampBar;
    bool on = false;
    SceneInputs classroom;
    EclipseInputs last;
};

} // namespace dimmerlin
