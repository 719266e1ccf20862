#pragma once

#include "ShadowExplanation.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

namespace dimmerlin {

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
//   - the first tooltip also hints at what the picture offers: pointing and holding the button;
//   - for screen readers the drawing area is an image named "Shadow diagram", described by the
//     scene's measures, and a change of the description is announced.
// SceneChanged keeps all three current when a bar moves. The pointer is followed in the drawing
// area's logical pixels and explained at the diagram pixel under it, which differs from them on a
// scaled screen; ViewReader gives the size in diagram pixels.
class ShadowExplainer : public QObject {
    Q_OBJECT
public:
    // The scene as the drawing area shows it now.
    using ViewReader = std::function<ShownView()>;

    // `diagram` must have a parent widget, which the inset floats in, and sit in its window.
    ShadowExplainer(TPaintBox* diagram, ViewReader readView, QObject* parent);

    void SceneChanged();

    // While a prediction hides the shadow the description names only what the picture shows,
    // for the measures would give the edges away; a check, or the end of predict mode, brings
    // them back.
    void SetShadowHidden(bool hidden);

    const LampInset* Inset() const { return inset; }
    const ScreenPointMarker* Marker() const { return marker; }

    // What the picture offers, said once, under the first tooltip.
    static QString Hint();

signals:
    // The drawing area's description has changed, and screen readers have been told.
    void DescriptionChanged(const QString& description);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowInset(QPointF position);
    void HideInset();
    void UpdateDescription();
    // The tooltip for a point of the diagram, in lines that fit the screen.
    QString ToolTipAt(QPoint position) const;
    // A tooltip's text in lines of readable length that fit the screen.
    QString InLines(const QString& text) const;

    TPaintBox* diagram;
    ViewReader readView;
    LampInset* inset;
    ScreenPointMarker* marker;
    std::optional<QPointF> insetAt;  // the pointer, in the area's logical pixels, while held
    std::optional<QPoint> toolTipAt; // where the shown tooltip was asked for, likewise
    bool hinted = false;
    bool shadowHidden = false;
};

} // namespace dimmerlin
