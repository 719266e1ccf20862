#pragma once

#include "PlateScale.h"

#include <QObject>

#include <functional>

class QAction;
class QInputDialog;
class QWidget;

namespace dimmerlin {

// The plate's real width, which gives every measure in centimetres: the context menu's entry
// opens a dialog that asks for it, 0 for pixels. The choice lasts while the program runs and is
// not remembered: a scale left from another lesson's plate would give wrong numbers that look
// right, so every start measures in pixels, as the designed window does.
class UnitsSetting : public QObject {
    Q_OBJECT
public:
    // `apply` is told each new scale.
    UnitsSetting(QWidget* window, std::function<void(const PlateScale&)> apply);

    QAction* Action() const { return action; }
    const PlateScale& Units() const { return units; }
    // As the dialog's OK does: a width in centimetres, 0 for pixels.
    void SetPlateCentimetres(double centimetres);
    // The dialog, while it is open.
    QInputDialog* Dialog() const { return dialog; }

    // Opens the dialog, at the present width.
    void Ask();

private:
    QWidget* window;
    std::function<void(const PlateScale&)> apply;
    QAction* action = nullptr;
    QInputDialog* dialog = nullptr;
    PlateScale units;
};

} // namespace dimmerlin
