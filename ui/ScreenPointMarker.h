#pragma once

#include <QWidget>

namespace dimmerlin {

// A small ring on the screen's base line that marks the point the lamp inset looks from. It
// floats over the drawing area as a widget of its own, so the diagram's pixels stay as drawn,
// and lets every mouse event through.
class ScreenPointMarker : public QWidget {
    Q_OBJECT
public:
    explicit ScreenPointMarker(QWidget* parent);

    // Shows the ring centred on `centre`, in the parent's pixels.
    void ShowAt(QPoint centre);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace dimmerlin
