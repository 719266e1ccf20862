/*
 * Offers a context-menu action that opens a dialog asking for the plate's width. The dialog's OK
 * goes to SetPlateCentimetres, which turns the width into a PlateScale and hands it to `apply`. At
 * most one dialog exists at a time, and `dialog` points to it only while it is alive.
 */
#include "UnitsSetting.h"

#include <QAction>
#include <QInputDialog>
#include <QWidget>

#include <cmath>

namespace dimmerlin {

UnitsSetting::UnitsSetting(QWidget* window, std::function<void(const PlateScale&)> apply)
    : QObject(window), window(window), apply(std::move(apply)) {
    action = new QAction(tr("Measure in centimetres…"), this);
    connect(action, &QAction::triggered, this, &UnitsSetting::Ask);
}

void UnitsSetting::SetPlateCentimetres(double centimetres) {
    // The width is rounded to whole hundredths, so 12.3 becomes 1230; any width outside the range
    // gives the default PlateScale.
    const auto hundredths = static_cast<std::int64_t>(std::llround(centimetres * 100));
    units = hundredths >= LeastPlateHundredths && hundredths <= GreatestPlateHundredths
                ? PlateScale{hundredths}
                : PlateScale{};
    apply(units);
}

void UnitsSetting::Ask() {
    // A second Ask while the dialog is open only brings that dialog forward.
    if (dialog) {
        dialog->raise();
        return;
    }
    dialog = new QInputDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Measure in centimetres"));
    dialog->setLabelText(tr("The plate's real width in centimetres; every measure is then given "
                            "at that scale. 0 measures in pixels."));
    dialog->setInputMode(QInputDialog::DoubleInput);
    dialog->setDoubleDecimals(2);
    dialog->setDoubleRange(0, static_cast<double>(GreatestPlateHundredths) / 100);
    dialog->setDoubleStep(0.5);
    dialog->setDoubleValue(static_cast<double>(units.PlateHundredths) / 100);
    connect(dialog, &QInputDialog::doubleValueSelected, this, &UnitsSetting::SetPlateCentimetres);
    // WA_DeleteOnClose deletes the dialog when it closes; clearing the pointer then lets the next
    // Ask build a new one.
    connect(dialog, &QObject::destroyed, this, [this] { dialog = nullptr; });
    dialog->open();
}

} // namespace dimmerlin
