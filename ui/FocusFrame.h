#pragma once

#include <QObject>

#include <array>

class QWidget;

namespace dimmerlin {

// A ring two pixels wide just inside a widget's edges, in the bars' focus colour, while the
// widget has the keyboard's focus by any means but a click: the drawing area's, which has no
// frame of its own and whose pixels must stay the diagram's. It lies over the widget as four thin
// strips of its parent, which let the mouse through, so the widget's own picture is untouched;
// made before the widgets that float over the framed one, it stays under them.
class FocusFrame : public QObject {
    Q_OBJECT
public:
    static constexpr int Width = 2;

    // `framed` must have a parent widget, which the strips lie in.
    explicit FocusFrame(QWidget* framed);

    bool Shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void SetShown(bool shown);

    QWidget* framed;
    std::array<QWidget*, 4> strips{};
};

} // namespace dimmerlin
