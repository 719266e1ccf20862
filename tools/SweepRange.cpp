/*
 * Reads the NAME=FROM:TO:STEP value of --sweep or --animate into a SweepRange, or into an error
 * message that starts with the option's name and quotes the text given. ParseSweepRange checks, in
 * this order, the name, the split into three parts, each part as a whole number, both ends against
 * the input's range, the step's direction and the number of values. The first check that fails
 * decides the message. ParseWhole tells a number too large for an int apart from text that is no
 * number, so that case gets a message of its own.
 */
#include "SweepRange.h"

#include <charconv>

namespace dimmerlin {

namespace {

// An optional minus sign and decimal digits. The value, or none for any other text; a number
// that does not fit an int is kept as text in TooLarge.
struct WholeNumber {
    std::optional<int> Value;
    // Set only for text of digits whose value lies outside int's range; Value is then empty.
    bool TooLarge = false;
};

WholeNumber ParseWhole(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // Only an optional minus and digits pass: "+5", " 5", "-" and an empty part are refused here.
    // A failing conversion after this point can then mean only that the value is out of range.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return {};
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "99999999999" passes the digit check but exceeds an int, so it is flagged as too large
    // rather than treated as no number.
    if (error == std::errc::result_out_of_range) {
        return {std::nullopt, true};
    }
    if (error != std::errc() || end != text.data() + text.size()) {
        return {};
    }
    return {value};
}

} // namespace

ParsedSweepRange ParseSweepRange(std::string_view option, std::string_view text, int maxValues) {
    const std::string prefix = std::string(option) + " ";
    // Appended rather than concatenated: GCC 12 warns falsely about "'" + std::string.
    const std::string quoted = std::string(1, '\'').append(text).append(1, '\'');
    // Without an equals sign, name is the whole text and equals is npos; the check below refuses
    // both together.
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    const std::optional<SceneInput> named = SceneInputNamed(name);
    if (equals == std::string_view::npos || !named) {
        return {std::nullopt, prefix +
                                  "takes NAME=FROM:TO:STEP with NAME one of ds, dl and w2l, "
                                  "not " +
                                  quoted};
    }
    // Exactly three numbers, separated by two colons.
    const std::string_view numbersText = text.substr(equals + 1);
    std::string_view parts[3];
    std::size_t start = 0;
    bool threeParts = true;
    for (int index = 0; index < 3 && threeParts; ++index) {
        const std::size_t colon = numbersText.find(':', start);
        const bool last = index == 2;
        // threeParts stays true only if the first two parts end at a colon and the third part has
        // none. "1:2" fails at the second part, and "1:2:3:4" fails at the third.
        threeParts = (colon == std::string_view::npos) == last;
        parts[index] = numbersText.substr(start, last ? std::string_view::npos : colon - start);
        start = colon + 1;
    }
    WholeNumber numbers[3];
    for (int index = 0; index < 3 && threeParts; ++index) {
        numbers[index] = ParseWhole(parts[index]);
        // A number that is too large still counts as a number here, so it gets a range or step
        // message below rather than the general one.
        threeParts = numbers[index].Value || numbers[index].TooLarge;
    }
    if (!threeParts) {
        return {std::nullopt,
                prefix + "takes NAME=FROM:TO:STEP with three whole numbers, not " + quoted};
    }
    const SceneInputInfo& input = InfoOf(*named);
    const std::string range = std::to_string(input.Min) + " to " + std::to_string(input.Max);
    for (int index = 0; index < 3; ++index) {
        if (!numbers[index].TooLarge) {
            continue;
        }
        const std::string given(parts[index]);
        // An end that large is outside the bar like any other; a step is simply too large.
        if (index < 2) {
            return {std::nullopt, prefix + std::string(input.Name) + " runs from " + range +
                                      ", so " + given + " in " + quoted + " is out of range"};
        }
        return {std::nullopt, prefix + quoted + ": the step " + given + " is too large"};
    }
    const int from = *numbers[0].Value;
    const int to = *numbers[1].Value;
    const int step = *numbers[2].Value;
    for (const int end : {from, to}) {
        if (end < input.Min || end > input.Max) {
            return {std::nullopt, prefix + std::string(input.Name) + " runs from " + range +
                                      ", so " + std::to_string(end) + " in " + quoted +
                                      " is out of range"};
        }
    }
    // The step must be non-zero and point from FROM towards TO: 100:50:10 is refused and
    // 100:50:-10 accepted. When FROM equals TO, any non-zero step passes.
    if (step == 0 || (to > from && step < 0) || (to < from && step > 0)) {
        return {std::nullopt, prefix + "needs a step that goes from " + std::to_string(from) +
                                  " to " + std::to_string(to) + ", not " + std::to_string(step)};
    }
    const SweepRange sweep{*named, from, to, step};
    // Counted only once the ends and the step are known to be valid, so Count works on a range
    // that runs the right way.
    if (sweep.Count() > maxValues) {
        return {std::nullopt, prefix + quoted + " gives " + std::to_string(sweep.Count()) +
                                  " values; at most " + std::to_string(maxValues) + " are allowed"};
    }
    return {sweep, {}};
}

} // namespace dimmerlin
