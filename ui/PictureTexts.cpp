/*
 * Builds, each time it is called, the text bundles that the diagram's renderers draw: part labels,
 * the profile graph's titles and series names, the ruler's unit, and the eclipse picture's names
 * and sentences. Every string is looked up in the window's catalogue context and converted to a
 * UTF-8 std::string, so the renderers need no Qt strings. The decimal sign and digit grouping come
 * from a default-constructed QLocale. A call made before translations are installed, or before the
 * default locale is set, gets the English sources and that locale's signs, so a bundle built
 * earlier keeps them after either changes.
 */
#include "PictureTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace dimmerlin {

// Each text is written out in full in its call, where lupdate finds it.
LabelTexts PictureLabelTexts() {
    // Positional aggregate initialisation fills LabelTexts' members in their declaration order, so
    // reordering either side silently swaps the labels.
    return LabelTexts{
        QCoreApplication::translate("dimmerlin::TFormMain", "Lamp").toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "Plate").toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "Screen").toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "Umbra").toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "Penumbra").toStdString()};
}

ProfileGraphTexts PictureProfileTexts() {
    // The short names repeat words the eclipse picture also uses. The third argument is a
    // disambiguation that makes each a separate catalogue entry, so a language can word the
    // graph's umbra and the eclipse's umbra differently.
    ProfileGraphTexts texts{
        QCoreApplication::translate("dimmerlin::TFormMain",
                                    "Part of the lamp seen; widths in pixels")
            .toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "penumbra",
                                    "the graph's name of a penumbra's width")
            .toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "umbra",
                                    "the graph's name of the umbra's width")
            .toStdString(),
        QCoreApplication::translate("dimmerlin::TFormMain", "antumbra",
                                    "the graph's name of the penumbras' overlap")
            .toStdString()};
    // This member is set by assignment rather than in the braces, so every bundle returned carries
    // both the pixel title and the centimetre title.
    texts.TitleInCentimetres =
        QCoreApplication::translate("dimmerlin::TFormMain", "Part of the lamp seen; widths in cm")
            .toStdString();
    // decimalPoint() yields a string rather than a character. In UTF-8 a locale's sign may take
    // more than one byte, so it stays a std::string.
    texts.DecimalSign = QLocale().decimalPoint().toStdString();
    return texts;
}

RulerTexts PictureRulerTexts() {
    //: The unit of the ruler along the screen line, after its last number.
    return RulerTexts{QCoreApplication::translate("dimmerlin::TFormMain", "cm").toStdString(),
                      QLocale().decimalPoint().toStdString()};
}

// Built member by member. The %1 and %2 markers stay unfilled in the returned strings, and a
// translation may move them within its sentence.
EclipseTexts PictureEclipseTexts() {
    EclipseTexts texts;
    texts.Sun = QCoreApplication::translate("dimmerlin::TFormMain", "Sun").toStdString();
    texts.Moon = QCoreApplication::translate("dimmerlin::TFormMain", "Moon").toStdString();
    texts.Earth = QCoreApplication::translate("dimmerlin::TFormMain", "Earth").toStdString();
    texts.Umbra = QCoreApplication::translate("dimmerlin::TFormMain", "umbra",
                                              "the eclipse picture's name of the Moon's umbra")
                      .toStdString();
    texts.Antumbra = QCoreApplication::translate("dimmerlin::TFormMain", "antumbra",
                                                 "the eclipse picture's name of the cone beyond "
                                                 "the umbra's apex, which gives an annular eclipse")
                         .toStdString();
    texts.Penumbra =
        QCoreApplication::translate("dimmerlin::TFormMain", "penumbra",
                                    "the eclipse picture's name of the Moon's penumbra")
            .toStdString();
    texts.NotToScale =
        QCoreApplication::translate("dimmerlin::TFormMain", "Not to scale; the numbers are true")
            .toStdString();
    texts.Total = QCoreApplication::translate("dimmerlin::TFormMain",
                                              "Total eclipse: umbra %1 km wide on the Earth")
                      .toStdString();
    texts.Annular = QCoreApplication::translate("dimmerlin::TFormMain",
                                                "Annular eclipse: antumbra %1 km wide on the Earth")
                        .toStdString();
    texts.Lengths =
        QCoreApplication::translate("dimmerlin::TFormMain",
                                    "Umbra %1 km long; penumbra %2 km wide on the Earth")
            .toStdString();
    //: The apparent diameters in minutes of arc; the apostrophe is the minute sign.
    texts.Angles =
        QCoreApplication::translate("dimmerlin::TFormMain",
                                    "Seen from the Earth: the Sun %1', the Moon %2' wide")
            .toStdString();
    texts.Distances =
        QCoreApplication::translate("dimmerlin::TFormMain",
                                    "From the Earth's centre: the Moon %1 km, the Sun %2 km")
            .toStdString();
    // Both captions carry a disambiguation that describes the viewpoint, since the short source
    // text alone does not tell a translator which point of the Earth is meant.
    texts.FromMiddle =
        QCoreApplication::translate("dimmerlin::TFormMain", "From the shadow's middle",
                                    "the caption of the Sun as the middle of the Moon's shadow "
                                    "on the Earth sees it")
            .toStdString();
    texts.FromPenumbra =
        QCoreApplication::translate("dimmerlin::TFormMain", "Halfway out in the penumbra",
                                    "the caption of the Sun as a point of the Earth halfway "
                                    "between the shadow's middle and the penumbra's edge sees it")
            .toStdString();
    // One locale object supplies both separators, so the grouping and the decimal sign always come
    // from the same locale.
    const QLocale locale;
    texts.DigitGroup = locale.groupSeparator().toStdString();
    texts.DecimalSign = locale.decimalPoint().toStdString();
    return texts;
}

} // namespace dimmerlin
