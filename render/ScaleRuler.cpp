/*
 * Lays out and paints a centimetre ruler under the fit view's screen base line. RulerStep picks
 * the numbered step from the zoom. RulerMarks walks positions at that step, or at half of it, from
 * left of the first column up to the area's width. PlaceRulerNumbers keeps the numbered marks
 * whose text fits clear of the given labels and ends them with the unit. PaintScaleRuler draws the
 * line, ticks and those numbers, and it and PlaceRulerNumbers give nothing unless the units are
 * centimetres.
 */
#include "ScaleRuler.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace dimmerlin {

namespace {

// The plate's width in scene pixels, the span PlateHundredths measures, so hundredths *
// PlatePixels / PlateHundredths turns a position into scene pixels.
constexpr int PlatePixels = 2 * PlateHalfWidth;
// Half steps are drawn only where they stand at least this many area pixels apart.
constexpr int LeastHalfStepSpacing = 8;
// Tick lengths under the ruler's row; a number starts one row past the end of its numbered tick.
constexpr int NumberedTick = 6;
constexpr int HalfTick = 3;
constexpr TColor RulerColor = 0x333333;

// The area's column that holds a position in hundredths of a centimetre, as the fit view's
// columns hold the screen's points (column c from c - OriginX to c + 1 - OriginX over the zoom):
// the position is hundredths * 50 / plate scene pixels from the axis, times the zoom, floored.
int ColumnOf(const FitFrame& frame, const PlateScale& units, std::int64_t hundredths) {
    // Integer arithmetic keeps the column exact. The division below rounds toward minus infinity
    // so that negative positions floor like positive ones: a numerator of -1 over 4 gives -1, not
    // 0.
    const std::int64_t numerator = hundredths * PlatePixels * frame.ZoomNumerator;
    const std::int64_t denominator = units.PlateHundredths * frame.ZoomDenominator;
    const std::int64_t offset =
        numerator >= 0 ? numerator / denominator : -((-numerator + denominator - 1) / denominator);
    return frame.OriginX + static_cast<int>(offset);
}

// The area's pixels between two positions `hundredths` apart, as a real number.
double SpacingOf(const FitFrame& frame, const PlateScale& units, std::int64_t hundredths) {
    // A real number is enough here, since the spacing is only compared with thresholds or used to
    // find a starting point.
    return static_cast<double>(hundredths) * PlatePixels * frame.Zoom() /
           static_cast<double>(units.PlateHundredths);
}

} // namespace

std::int64_t RulerStep(const FitFrame& frame, const PlateScale& units) {
    // Tries 1, 2, 5, 10, 20, 50 and so on hundredths. The cap at a billion hundredths ends the
    // loop even where no spacing would reach RulerLeastSpacing.
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            if (SpacingOf(frame, units, factor * power) >= RulerLeastSpacing ||
                power >= 1'000'000'000) {
                return factor * power;
            }
        }
    }
}

std::vector<RulerMark> RulerMarks(const FitFrame& frame, const PlateScale& units) {
    std::vector<RulerMark> marks;
    const std::int64_t step = RulerStep(frame, units);
    // Halving needs an even step. Step 50 gives pitch 25 when 25 hundredths span 8 pixels, while
    // an odd step such as 5 keeps its own pitch.
    const bool halves = step % 2 == 0 && SpacingOf(frame, units, step / 2) >= LeastHalfStepSpacing;
    const std::int64_t pitch = halves ? step / 2 : step;
    // The first position at or left of the area's first column, by whole pitches from the axis.
    const double leftmost = -static_cast<double>(frame.OriginX) / SpacingOf(frame, units, 1);
    // The cast truncates toward zero, and one more pitch to the left puts the start at or left of
    // column 0 on either side of the axis. Marks left of column 0 are skipped below.
    std::int64_t position = static_cast<std::int64_t>(leftmost) / pitch * pitch - pitch;
    for (;; position += pitch) {
        const int column = ColumnOf(frame, units, position);
        // Columns rise with the position, so the first column past the width ends the walk.
        if (column >= frame.Width) {
            break;
        }
        if (column >= 0) {
            marks.push_back(
                {column, FitBaseRow(frame, column) + RulerDrop, position, position % step == 0});
        }
    }
    return marks;
}

std::string RulerNumber(std::int64_t hundredths, std::int64_t step, const RulerTexts& texts) {
    // The decimals follow the step, not the value. Step 100 gives none, step 50 one, and step 25
    // or 1 two. For example, -150 at step 50 reads "-1.5".
    const int decimals = step % 100 == 0 ? 0 : step % 10 == 0 ? 1 : 2;
    const std::int64_t magnitude = std::llabs(hundredths);
    // The sign is written apart from the magnitude, so -50 at step 50 reads "-0.5" and keeps its
    // sign.
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    if (decimals > 0) {
        const std::int64_t rest = magnitude % 100;
        text += texts.DecimalSign;
        text += static_cast<char>('0' + rest / 10);
        if (decimals > 1) {
            text += static_cast<char>('0' + rest % 10);
        }
    }
    return text;
}

std::vector<RulerNumberBox> PlaceRulerNumbers(const FitFrame& frame, const PlateScale& units,
                                              const RulerTexts& texts,
                                              std::span<const PlacedLabel> clear) {
    std::vector<RulerNumberBox> numbers;
    if (!units.InCentimetres()) {
        return numbers;
    }
    const std::int64_t step = RulerStep(frame, units);
    const auto box = [](int left, int top, std::string text) {
        const int right = left + Canvas::TextWidth(text);
        return RulerNumberBox{std::move(text), left, top, right, top + Canvas::TextHeight()};
    };
    const auto fits = [&](const RulerNumberBox& number) {
        if (number.Left < 0 || number.Top < 0 || number.Right > frame.Width ||
            number.Bottom > frame.Height) {
            return false;
        }
        return std::none_of(clear.begin(), clear.end(), [&](const PlacedLabel& label) {
            // Right and Bottom are exclusive, so these closed comparisons reject a number that is
            // only one pixel from a label.
            return number.Left <= label.X2 && label.X1 <= number.Right && number.Top <= label.Y2 &&
                   label.Y1 <= number.Bottom;
        });
    };
    for (const RulerMark& mark : RulerMarks(frame, units)) {
        if (!mark.Numbered) {
            continue;
        }
        std::string text = RulerNumber(mark.Hundredths, step, texts);
        // Centred on its tick, with its top one row below the numbered tick.
        const int left = mark.Column - Canvas::TextWidth(text) / 2;
        RulerNumberBox number = box(left, mark.Row + NumberedTick + 1, std::move(text));
        if (fits(number)) {
            numbers.push_back(std::move(number));
        }
    }
    // The unit after the last number that has room for it; the numbers after it are left out,
    // so that it stands once and after a number.
    for (std::size_t k = numbers.size(); k-- > 0;) {
        RulerNumberBox withUnit =
            box(numbers[k].Left, numbers[k].Top, numbers[k].Text + " " + texts.Unit);
        // Walks back from the last number. The longer text must still fit and must end before the
        // next number begins; the numbers after it are then dropped. If none has room, no unit is
        // written.
        if ((k + 1 == numbers.size() || withUnit.Right < numbers[k + 1].Left) && fits(withUnit)) {
            numbers[k] = std::move(withUnit);
            numbers.resize(k + 1);
            break;
        }
    }
    return numbers;
}

void PaintScaleRuler(Canvas& canvas, const FitFrame& frame, const PlateScale& units,
                     const RulerTexts& texts, std::span<const PlacedLabel> clear) {
    // A zero-width canvas gets nothing. The line joins the base rows at column 0 and at the width,
    // RulerDrop below each.
    if (!units.InCentimetres() || canvas.Width() == 0) {
        return;
    }
    const int width = canvas.Width();
    canvas.Pen.Color = RulerColor;
    canvas.Font.Color = RulerColor;
    canvas.MoveTo(0, FitBaseRow(frame, 0) + RulerDrop);
    canvas.LineTo(width, FitBaseRow(frame, width) + RulerDrop);
    for (const RulerMark& mark : RulerMarks(frame, units)) {
        canvas.MoveTo(mark.Column, mark.Row);
        // LineTo leaves out its end pixel, so the + 1 makes a tick cover its row and the
        // NumberedTick or HalfTick rows under it.
        canvas.LineTo(mark.Column, mark.Row + (mark.Numbered ? NumberedTick : HalfTick) + 1);
    }
    for (const RulerNumberBox& number : PlaceRulerNumbers(frame, units, texts, clear)) {
        canvas.TextOut(number.Left, number.Top, number.Text);
    }
}

} // namespace dimmerlin
