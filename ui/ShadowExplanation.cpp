#include "ShadowExplanation.h"

#include <QLocale>
#include <QStringList>

namespace dimmerlin {

namespace {

// Two decimals of a number in hundredths with the language's decimal sign; no grouping, as the
// whole pixels have none. Hundredths of a pixel and of a centimetre are said alike.
QString InLocale(std::int64_t hundredths) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(hundredths) / 100, 'f', 2);
}

// Each set of the red, green and blue lamps seen has a sentence of its own, so that every
// language words the colours as it must; a colour is always said in words.
QString ColoursSeen(std::int64_t seen) {
    switch (seen & (RedSeen | GreenSeen | BlueSeen)) {
    case 0:
        return ShadowExplanation::tr("Umbra: the plate hides the red, green and blue lamps: black");
    case RedSeen:
        return ShadowExplanation::tr("This point sees only the red lamp: red");
    case GreenSeen:
        return ShadowExplanation::tr("This point sees only the green lamp: green");
    case BlueSeen:
        return ShadowExplanation::tr("This point sees only the blue lamp: blue");
    case RedSeen | GreenSeen:
        return ShadowExplanation::tr("This point sees the red and green lamps: yellow");
    case RedSeen | BlueSeen:
        return ShadowExplanation::tr("This point sees the red and blue lamps: magenta");
    case GreenSeen | BlueSeen:
        return ShadowExplanation::tr("This point sees the green and blue lamps: cyan");
    default:
        return ShadowExplanation::tr(
            "Fully lit: this point sees the red, green and blue lamps: white");
    }
}

QString ColoursSeenCaption(std::int64_t seen) {
    switch (seen & (RedSeen | GreenSeen | BlueSeen)) {
    case 0:
        return ShadowExplanation::tr("No lamp seen: black");
    case RedSeen:
        return ShadowExplanation::tr("Red seen: red");
    case GreenSeen:
        return ShadowExplanation::tr("Green seen: green");
    case BlueSeen:
        return ShadowExplanation::tr("Blue seen: blue");
    case RedSeen | GreenSeen:
        return ShadowExplanation::tr("Red and green seen: yellow");
    case RedSeen | BlueSeen:
        return ShadowExplanation::tr("Red and blue seen: magenta");
    case GreenSeen | BlueSeen:
        return ShadowExplanation::tr("Green and blue seen: cyan");
    default:
        return ShadowExplanation::tr("All three seen: white");
    }
}

} // namespace

// A count that stands alone takes its language's plural form; where several counts stand, the
// wording puts the unit once, so that no word has to agree with a number.
QString ShadowExplanation::Say(const Sentence& sentence) {
    const auto& n = sentence.Numbers;
    switch (sentence.Id) {
    case SentenceId::MeasuresHardShadow:
        return tr("Hard shadow: no penumbra; umbra %n pixel(s)", nullptr, static_cast<int>(n[0]));
    case SentenceId::MeasuresPenumbrasUnderAPixel:
        return tr("The penumbras are narrower than a pixel; umbra %n pixel(s)", nullptr,
                  static_cast<int>(n[0]));
    case SentenceId::MeasuresUmbraAndPenumbras:
        return tr("Widths in pixels: umbra %1; penumbras %2 each; whole shadow %3")
            .arg(n[0])
            .arg(n[1])
            .arg(n[2]);
    case SentenceId::MeasuresPenumbrasMeet:
        return tr("The penumbras just meet: no umbra. Widths in pixels: penumbras %1 each; whole "
                  "shadow %2")
            .arg(n[0])
            .arg(n[1]);
    case SentenceId::MeasuresPenumbrasOverlap:
        return tr("The penumbras overlap in an antumbra: no umbra. Widths in pixels: antumbra %1; "
                  "penumbras %2 each; whole shadow %3")
            .arg(n[0])
            .arg(n[1])
            .arg(n[2]);
    case SentenceId::FormulaOverlap:
        return tr("By the formula, in pixels: antumbra %1; penumbras %2 each; whole shadow %3")
            .arg(InLocale(n[0]), InLocale(n[1]), InLocale(n[2]));
    case SentenceId::FormulaUmbra:
        return tr("By the formula, in pixels: umbra %1; penumbras %2 each; whole shadow %3")
            .arg(InLocale(n[0]), InLocale(n[1]), InLocale(n[2]));
    case SentenceId::WhyTheyDiffer:
        return tr("Drawn edges are cut back to whole pixels, so drawn widths may differ from the "
                  "formula by a pixel or two.");
    case SentenceId::ColumnLit:
        return tr("Fully lit: the whole lamp is seen");
    case SentenceId::ColumnUmbra:
        return tr("Umbra: the plate hides the whole lamp");
    case SentenceId::ColumnPenumbra:
        return tr("Penumbra: this point sees %1 % of the lamp").arg(n[0]);
    case SentenceId::ColumnBothPenumbras:
        return tr("Antumbra, where the penumbras overlap: this point sees both ends of the lamp, "
                  "%1 % in all")
            .arg(n[0]);
    case SentenceId::InsetPointLampSeen:
        return tr("The point lamp is seen");
    case SentenceId::InsetPointLampHidden:
        return tr("The point lamp is hidden");
    case SentenceId::InsetSeen:
        return tr("%1 % of the lamp seen").arg(n[0]);
    case SentenceId::ColumnAllLampsSeen:
        return tr("Fully lit: this point sees all %n lamps", nullptr, static_cast<int>(n[0]));
    case SentenceId::ColumnSomeLampsSeen:
        return tr("Penumbra: this point sees %1 of %n lamps", nullptr, static_cast<int>(n[0]))
            .arg(n[1]);
    case SentenceId::ColumnNoLampSeen:
        return tr("Umbra: the plate hides all %n lamps", nullptr, static_cast<int>(n[0]));
    case SentenceId::ColumnColoursSeen:
        return ColoursSeen(n[0]);
    case SentenceId::ColumnRoundLampLit:
        return tr("Fully lit: the whole round lamp is seen");
    case SentenceId::ColumnRoundLampPart:
        return tr("Penumbra: this point sees %1 % of the round lamp").arg(n[0]);
    case SentenceId::ColumnRoundLampHidden:
        return tr("Umbra: the plate hides the whole round lamp");
    case SentenceId::InsetLampsSeen:
        return tr("%1 of %n lamps seen", nullptr, static_cast<int>(n[0])).arg(n[1]);
    case SentenceId::InsetColoursSeen:
        return ColoursSeenCaption(n[0]);
    case SentenceId::InsetRoundLampSeen:
        return tr("%1 % of the round lamp seen").arg(n[0]);
    case SentenceId::MeasuresHardShadowCm:
        return tr("Hard shadow: no penumbra; umbra %1 cm").arg(InLocale(n[0]));
    case SentenceId::MeasuresPenumbrasUnderAPixelCm:
        return tr("The penumbras are narrower than a pixel; umbra %1 cm").arg(InLocale(n[0]));
    case SentenceId::MeasuresUmbraAndPenumbrasCm:
        return tr("Widths in cm: umbra %1; penumbras %2 each; whole shadow %3")
            .arg(InLocale(n[0]), InLocale(n[1]), InLocale(n[2]));
    case SentenceId::MeasuresPenumbrasMeetCm:
        return tr("The penumbras just meet: no umbra. Widths in cm: penumbras %1 each; whole "
                  "shadow %2")
            .arg(InLocale(n[0]), InLocale(n[1]));
    case SentenceId::MeasuresPenumbrasOverlapCm:
        return tr("The penumbras overlap in an antumbra: no umbra. Widths in cm: antumbra %1; "
                  "penumbras %2 each; whole shadow %3")
            .arg(InLocale(n[0]), InLocale(n[1]), InLocale(n[2]));
    case SentenceId::FormulaOverlapCm:
        return tr("By the formula, in cm: antumbra %1; penumbras %2 each; whole shadow %3")
            .arg(InLocale(n[0]), InLocale(n[1]), InLocale(n[2]));
    case SentenceId::FormulaUmbraCm:
        return tr("By the formula, in cm: umbra %1; penumbras %2 each; whole shadow %3")
            .arg(InLocale(n[0]), InLocale(n[1]), InLocale(n[2]));
    case SentenceId::PlateScaleCm:
        return tr("Scale: the plate is %1 cm wide, 50 pixels").arg(InLocale(n[0]));
    case SentenceId::PredictionResult:
        //: Predict mode's result: %1 is how many marks were right on, %2 the tolerance ("3 px",
        //: "0.30 cm"), each %3 to %6 one of "right on", "12 px too far left", "12 px too far
        //: right" and the same in cm. What to do next follows, in a text of its own.
        return tr("%1 of 4 marks right on, within %2. Outer left: %3; inner left: %4; inner "
                  "right: %5; outer right: %6.")
            .arg(n[0]);
    case SentenceId::PredictionResultOverlap:
        return tr("No umbra: the penumbras overlap, and the middle marks are the edges of the "
                  "overlap. %1 of 4 marks right on, within %2. Outer left: %3; overlap left: %4; "
                  "overlap right: %5; outer right: %6.")
            .arg(n[0]);
    case SentenceId::ToleranceInPixels:
        //: How far a mark may lie from its edge and still be right on, in predict mode's result.
        return tr("%1 px").arg(n[0]);
    case SentenceId::ToleranceCm:
        return tr("%1 cm").arg(InLocale(n[0]));
    case SentenceId::MarkRightOn:
        //: A mark within the tolerance of its edge, in predict mode's result.
        return tr("right on");
    case SentenceId::MarkTooFarLeft:
        return tr("%1 px too far left").arg(n[0]);
    case SentenceId::MarkTooFarRight:
        return tr("%1 px too far right").arg(n[0]);
    case SentenceId::MarkTooFarLeftCm:
        return tr("%1 cm too far left").arg(InLocale(n[0]));
    case SentenceId::MarkTooFarRightCm:
        return tr("%1 cm too far right").arg(InLocale(n[0]));
    case SentenceId::MarkLeftOfAxisCm:
        return tr("Mark %1 is %2 cm left of the axis.").arg(n[0]).arg(InLocale(n[1]));
    case SentenceId::MarkRightOfAxisCm:
        return tr("Mark %1 is %2 cm right of the axis.").arg(n[0]).arg(InLocale(n[1]));
    case SentenceId::MarkOnTheAxis:
        return tr("Mark %1 is on the axis.").arg(n[0]);
    case SentenceId::ShadowHidden:
        break;
    }
    // The explainer's text, in its catalogue context.
    return QCoreApplication::translate(
        "dimmerlin::ShadowExplainer",
        "The shadow is hidden. The lamp, the plate and the screen line are shown; mark where the "
        "shadow's four edges fall on the screen line.");
}

QString ShadowExplanation::Say(const EclipseSentence& sentence) {
    QLocale locale;
    const QString part = locale.toString(static_cast<double>(sentence.CoveredTenths) / 10, 'f', 1);
    switch (sentence.Id) {
    case EclipseSentenceId::Total:
        //: The eclipse view's tooltip over the Earth, where the umbra falls.
        return tr("Total eclipse here: the Moon hides the whole Sun");
    case EclipseSentenceId::Annular:
        //: The eclipse view's tooltip over the Earth, where the antumbra falls.
        return tr("Annular eclipse here: a ring of the Sun is seen, the Moon covers %1 % of it")
            .arg(part);
    case EclipseSentenceId::Partial:
        //: The eclipse view's tooltip over the Earth, in the penumbra.
        return tr("Partial eclipse here: the Moon covers %1 % of the Sun").arg(part);
    case EclipseSentenceId::None:
        break;
    }
    //: The eclipse view's tooltip over the Earth, outside the Moon's shadow.
    return tr("No eclipse here: the whole Sun is seen");
}

QString ShadowExplanation::SunCaption(const EclipseSentence& sentence) {
    switch (sentence.Id) {
    case EclipseSentenceId::Total:
        //: The line under the look back at the Sun from the Earth, in the umbra.
        return tr("The whole Sun covered");
    case EclipseSentenceId::None:
        //: The line under the look back at the Sun from the Earth, outside the Moon's shadow.
        return tr("None of the Sun covered");
    case EclipseSentenceId::Annular:
    case EclipseSentenceId::Partial:
        break;
    }
    //: The line under the look back at the Sun from the Earth: the part the Moon covers.
    return tr("%1 % of the Sun covered")
        .arg(QLocale().toString(static_cast<double>(sentence.CoveredTenths) / 10, 'f', 1));
}

QString ShadowExplanation::Lines(const std::vector<Sentence>& sentences) {
    QStringList lines;
    for (const Sentence& sentence : sentences) {
        lines.append(Say(sentence));
    }
    return lines.join(QLatin1Char('\n'));
}

QString ShadowExplanation::ToolTip(QPoint position, const ShownPicture& shown) {
    return Lines(dimmerlin::ToolTip(shown, position.x(), position.y()));
}

} // namespace dimmerlin
