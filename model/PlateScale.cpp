/*
 * Converts the model's pixel lengths to hundredths of a centimetre from the plate's real width,
 * and reads and writes that width as decimal text. Parsing builds hundredths in integers digit by
 * digit, with no floating point. Writing drops trailing zeros, so "2.50" reads as 250 and is
 * written back as "2.5".
 */
#include "PlateScale.h"

#include "ShadowScene.h"

namespace dimmerlin {

namespace {

// The plate's width in model pixels, the divisor of every conversion.
constexpr std::int64_t PlatePixels = 2 * PlateHalfWidth;

// numerator / denominator rounded to nearest, halves away from zero; denominator > 0.
std::int64_t Rounded(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t half = denominator / 2;
    // Rounds the magnitude and then restores the sign, so halves go away from zero on both sides.
    // With 7/2, half is 1, so (7+1)/2 gives 4 and -7/2 gives -4.
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

} // namespace

std::int64_t PlateScale::Hundredths(std::int64_t pixels) const {
    // With a 5 cm plate (500 hundredths) and 50 plate pixels, 10 pixels gives 10*500/50 = 100
    // hundredths, which is 1 cm.
    return Rounded(pixels * PlateHundredths, PlatePixels);
}

std::int64_t PlateScale::Hundredths(const ExactWidth& width) const {
    // The width's own denominator joins the divisor, so the exact fraction is rounded only once.
    return Rounded(width.Numerator * PlateHundredths, width.Denominator * PlatePixels);
}

std::optional<PlateScale> ReadPlateCentimetres(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // This rejects ".5" (empty whole part), "5." (a point with no decimals), more than two
    // decimals and more than five whole digits. Five digits keep the value far below int64's limit
    // before the range check.
    if (whole.empty() || whole.size() > 5 || decimals.size() > 2 ||
        (point != std::string_view::npos && decimals.empty())) {
        return std::nullopt;
    }
    std::int64_t hundredths = 0;
    for (const char digit : whole) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        hundredths = 10 * hundredths + (digit - '0');
    }
    // Whole centimetres become hundredths before the decimals are added with place 10 then 1:
    // "2.5" gives 200+50 = 250, and "0.25" gives 0+20+5 = 25.
    hundredths *= 100;
    std::int64_t place = 10;
    for (const char digit : decimals) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        hundredths += place * (digit - '0');
        place /= 10;
    }
    // The range is checked only after parsing, so well-formed text such as "0.05" (5 hundredths)
    // is still refused.
    if (hundredths < LeastPlateHundredths || hundredths > GreatestPlateHundredths) {
        return std::nullopt;
    }
    return PlateScale{hundredths};
}

std::string PlateCentimetresText(const PlateScale& scale) {
    const std::int64_t hundredths = scale.PlateHundredths;
    // 250 becomes "2" then ".5". 205 becomes "2.05", because the tenths digit is always written
    // once there are decimals. 300 stays "3".
    std::string text = std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) {
        const std::int64_t rest = hundredths % 100;
        text.append(1, '.').append(1, static_cast<char>('0' + rest / 10));
        if (rest % 10 != 0) {
            text.append(1, static_cast<char>('0' + rest % 10));
        }
    }
    return text;
}

} // namespace dimmerlin
