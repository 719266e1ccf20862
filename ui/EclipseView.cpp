/*
 * Switches three scroll bars between the classroom scene and the eclipse's two distances. Enter
 * keeps the classroom's scene, hands the bars the distances saved when the view last ended and
 * hides the lamp bar's panel; Leave saves the bars' distances and gives the bars the classroom's
 * settings back. Inputs reads the bars only while the view is on and the saved distances
 * otherwise, and painting, tooltips, the look back and the description all go through it. Enter
 * and Leave each do nothing when the view is already in the state they lead to.
 */
#include "EclipseView.h"

#include "EclipseExplanation.h"
#include "EclipsePicture.h"
#include "PictureTexts.h"
#include "SceneBars.h"
#include "ShadowExplanation.h"
#include "TScrollBar.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace dimmerlin {

namespace {

// A bar's settings for one distance: a step of the table by an arrow, ten by a page.
ScrollBarSettings DistanceBarSettings(EclipseInput input, int position) {
    // The page is a tenth of the range: a range of 1000 to 2000 with step 10 gives a page of 100,
    // an arrow step of 10 and a page step of 100.
    const EclipseInputInfo& info = InfoOf(input);
    const bool moon = input == EclipseInput::Moon;
    return {.Name = moon ? QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Earth to Moon distance")
                         : QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Earth to Sun distance"),
            .Description =
                moon ? QT_TRANSLATE_NOOP("dimmerlin::TScrollBar",
                                         "Distance from the Earth's centre to the Moon's, %1 to "
                                         "%2 km")
                     : QT_TRANSLATE_NOOP("dimmerlin::TScrollBar",
                                         "Distance from the Earth's centre to the Sun's, %1 to "
                                         "%2 km"),
            .Kind = Qt::Vertical,
            .Min = info.Min,
            .Max = info.Max,
            .PageSize = (info.Max - info.Min) / 10,
            .Position = position,
            .SmallChange = info.Step,
            .LargeChange = 10 * info.Step,
            .Step = info.Step};
}

// The bar's usual classroom settings, with the position the scene held when the view began.
ScrollBarSettings ClassroomBarSettings(SceneInput input, const SceneInputs& scene) {
    ScrollBarSettings settings = SceneBarSettings(input);
    settings.Position = scene[input];
    return settings;
}

} // namespace

EclipseView::EclipseView(TScrollBar* moonBar, TScrollBar* sunBar, TScrollBar* lampBar)
    : moonBar(moonBar), sunBar(sunBar), lampBar(lampBar) {}

void EclipseView::Enter(const SceneInputs& scene) {
    if (on) {
        return;
    }
    classroom = scene;
    moonBar->Apply(DistanceBarSettings(EclipseInput::Moon, last.MoonKm()));
    sunBar->Apply(DistanceBarSettings(EclipseInput::Sun, last.SunKm()));
    // With its panel, whose own caption would show in the bar's place.
    lampBar->parentWidget()->hide();
    on = true;
}

void EclipseView::Leave() {
    if (!on) {
        return;
    }
    // Saved while on is still true, since Inputs reads the bars only then; after it, Inputs would
    // give back last itself.
    last = Inputs();
    on = false;
    // The moon bar returns to Ds and the sun bar to Dl.
    moonBar->Apply(ClassroomBarSettings(SceneInput::Ds, classroom));
    sunBar->Apply(ClassroomBarSettings(SceneInput::Dl, classroom));
    lampBar->parentWidget()->show();
}

EclipseInputs EclipseView::Inputs() const {
    if (!on) {
        return last;
    }
    return EclipseInputs(moonBar->Position(), sunBar->Position());
}

void EclipseView::Paint(Canvas& canvas) const {
    PaintEclipse(canvas, Inputs(), PictureEclipseTexts());
}

QString EclipseView::ToolTip(QPoint point, int Width, int Height) const {
    const std::optional<EclipseSentence> sentence =
        EclipseToolTip(Width, Height, Inputs(), point.x(), point.y());
    return sentence ? ShadowExplanation::Say(*sentence) : QString();
}

std::optional<EclipseView::SunLook> EclipseView::LookBackAt(QPoint point, int Width,
                                                            int Height) const {
    const EclipseInputs inputs = Inputs();
    const std::optional<SunSight> seen = EclipseSeenAt(Width, Height, inputs, point.x(), point.y());
    if (!seen) {
        return std::nullopt;
    }
    // Offset is the point's row less the row of the line of centres, so a point 5 rows above it
    // gives -5.
    return SunLook{*seen, point.y() - LayoutEclipse(Width, Height, inputs).AxisY};
}

QString EclipseView::Description() const {
    QStringList lines;
    for (const std::string& sentence : EclipseSentences(Inputs(), PictureEclipseTexts())) {
        lines.append(QString::fromStdString(sentence));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace dimmerlin
