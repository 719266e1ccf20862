#include "PictureTexts.h"

#include <QCoreApplication>

namespace dimmerlin {

// Each text is written out in full in its call, where lupdate finds it.
LabelTexts PictureLabelTexts() {
    return LabelTexts{
        QCoreApplication::translate("dimmerlin::TFormMain", "Lamp").toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "Plate").toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "Screen").toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "Umbra").toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "Penumbra").toStdString()};
}

ProfileGraphTexts PictureProfileTexts() {
    return ProfileGraphTexts{
        QCoreApplication::translate("dimmerlin::TFormMain",
                                    "Part of the lamp seen; widths in pixels")
            .toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "penumbra",
                                    "the graph's name of a penumbra's width")
            .toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "umbra",
                                    "the graph's name of the umbra's width")
            .toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "overlap",
                                    "the graph's name of the penumbras' overlap")
            .toStdString()};
}

} // namespace dimmerlin
