#include "BarCaption.h"

#include <QCoreApplication>
#include <QLocale>

namespace dimmerlin {

namespace {

QString InputName(SceneInput input) {
    switch (input) {
    case SceneInput::Ds:
        //: The name beside the bar of the distance from the plate to the screen; short, since a
        //: phone shows it along the bar.
        return QCoreApplication::translate("dimmerlin::BarCaption", "Plate to screen");
    case SceneInput::Dl:
        //: The name beside the bar of the distance from the lamp to the plate; short.
        return QCoreApplication::translate("dimmerlin::BarCaption", "Lamp to plate");
    case SceneInput::W2l:
        break;
    }
    //: The name beside the bar of the lamp's half-width; short.
    return QCoreApplication::translate("dimmerlin::BarCaption", "Lamp half-width");
}

} // namespace

QString BarCaption(SceneInput input, int value, const PlateScale& units) {
    if (units.InCentimetres()) {
        // Two decimals with the language's decimal sign, as the measures are said.
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        //: A bar's name (%1) and its value (%2) in centimetres at the plate's real width, e.g.
        //: "Plate to screen: 15.00 cm".
        return QCoreApplication::translate("dimmerlin::BarCaption", "%1: %2 cm")
            .arg(InputName(input),
                 locale.toString(static_cast<double>(units.Hundredths(value)) / 100, 'f', 2));
    }
    //: A bar's name (%1) and its value (%2) in pixels, written px, e.g. "Plate to screen: 150 px".
    return QCoreApplication::translate("dimmerlin::BarCaption", "%1: %2 px")
        .arg(InputName(input))
        .arg(value);
}

} // namespace dimmerlin
