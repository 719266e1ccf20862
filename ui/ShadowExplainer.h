#pragma once

#include "ShownPicture.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

namespace dimmerlin {

class EclipseView;
class LampInset;
class ScreenPointMarker;
class TPaintBox;

// Explains the shadow on the drawing area, without changing a pixel of it:
//   - the pointer's tooltip says what the point of the screen under it sees, or, away from the
//     band and its base line, the scene's measures;
//   - while the left mouse button is held, a LampInset beside the pointer's column shows the
//     lamp as seen from the point of the screen's base line in that column, which a small ring
//     marks, until the button is no longer held (released, its release taken by a dialog, or
//     the window left for another);
//   - from the keyboard, Enter or Space on the focused drawing area shows the inset at a point
//     of the base line that the arrow keys move (by 1, with Shift or Page Up and Page Down by
//     10; Home and End to the ends); Escape, Enter or Space again, or the focus leaving the
//     area, ends it;
//   - the first tooltip also hints at what the picture offers: pointing and holding the button;
//   - for screen readers the drawing area is an image named "Shadow diagram", described by the
//     scene's measures, with the keys that look back while it has the focus; while the keys look
//     back the description begins with what the point sees, and a change of the description is
//     announced.
// The look back itself, the pointer's and the keyboard's, is the shown picture's (ShownPicture),
// which also holds it back in predict mode. ShownChanged keeps all of it current when a bar
// moves or what is shown changes. The pointer is followed in the drawing area's logical pixels
// and explained at the diagram pixel under it, which differs from them on a scaled screen.
class ShadowExplainer : public QObject {
    Q_OBJECT
public:
    // What the drawing area shows, its area and scene as they are now; the explainer changes
    // its look back.
    using ShownReader = std::function<ShownPicture&()>;

    // `diagram` must have a parent widget, which the inset floats in, and sit in its window.
    ShadowExplainer(TPaintBox* diagram, ShownReader readShown, QObject* parent);

    // The scene, the view or predict mode changed.
    void ShownChanged();
    // While `view` is on, the drawing area shows the eclipse: the tooltip says what the point
    // of the Earth under the pointer sees, the description gives the eclipse's numbers, and
    // the held button looks back at the Sun from the point of the Earth under it.
    void ExplainEclipse(const EclipseView* view) { eclipse = view; }

    const LampInset* Inset() const { return inset; }
    const ScreenPointMarker* Marker() const { return marker; }

    // What the picture offers, said once, under the first tooltip.
    static QString Hint();
    // How to look back from the keyboard, the last line of the drawing area's description while
    // it has the focus.
    static QString KeysHint();

signals:
    // The drawing area's description has changed, and screen readers have been told.
    void DescriptionChanged(const QString& description);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the inset for the shown picture's look back, beside the pointer or the keyboard's
    // point, or hides it when there is none.
    void ShowLookBack();
    void ReleasePointer();
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    void UpdateDescription();
    // The tooltip for a point of the diagram, in lines that fit the screen.
    QString ToolTipAt(QPoint position) const;
    // A tooltip's text in lines of readable length that fit the screen.
    QString InLines(const QString& text) const;
    // Shows `text` in a tooltip for the drawing area's point `position` (in its logical pixels)
    // and moves it from where Qt puts it to the nearest place that covers none of the picture's
    // figures (PlaceClear), never over the point itself. False when no place is clear.
    bool ShowToolTip(QPoint position, const QString& text);

    TPaintBox* diagram;
    ShownReader readShown;
    LampInset* inset;
    ScreenPointMarker* marker;
    std::optional<QPointF> pointerAt; // the held pointer, in the area's logical pixels
    std::optional<QPoint> toolTipAt;  // where the shown tooltip was asked for, likewise
    bool hinted = false;
    const EclipseView* eclipse = nullptr;
    std::optional<QPointF> sunLookAt; // the held pointer in the eclipse view, likewise

    bool ShowsEclipse() const;
    // Shows the inset with the Sun as the point of the Earth under the held pointer sees it,
    // beside the pointer, or hides it away from the Earth's surface.
    void ShowSunLook();
};

} // namespace dimmerlin
