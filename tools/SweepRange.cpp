#include "SweepRange.h"

#include <charconv>

namespace dimmerlin {

namespace {

// An optional minus sign and decimal digits, fitting an int.
std::optional<int> ParseWhole(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

ParsedSweepRange ParseSweepRange(std::string_view option, std::string_view text, int maxValues) {
    const std::string prefix = std::string(option) + " ";
    // Appended rather than concatenated: GCC 12 warns falsely about "'" + std::string.
    const std::string quoted = std::string(1, '\'').append(text).append(1, '\'');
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
    std::optional<int> numbers[3];
    std::size_t start = 0;
    for (int index = 0; index < 3; ++index) {
        const std::size_t colon = numbersText.find(':', start);
        const bool last = index == 2;
        if ((colon == std::string_view::npos) != last) {
            numbers[index] = std::nullopt;
            break;
        }
        numbers[index] = ParseWhole(numbersText.substr(start, colon - start));
        if (!numbers[index]) {
            break;
        }
        start = colon + 1;
    }
    if (!numbers[0] || !numbers[1] || !numbers[2]) {
        return {std::nullopt,
                prefix + "takes NAME=FROM:TO:STEP with three whole numbers, not " + quoted};
    }
    const int from = *numbers[0];
    const int to = *numbers[1];
    const int step = *numbers[2];
    const SceneInputInfo& input = InfoOf(*named);
    const std::string range = std::to_string(input.Min) + " to " + std::to_string(input.Max);
    for (const int end : {from, to}) {
        if (end < input.Min || end > input.Max) {
            return {std::nullopt, prefix + std::string(input.Name) + " runs from " + range +
                                      ", so " + std::to_string(end) + " in " + quoted +
                                      " is out of range"};
        }
    }
    if (step == 0 || (to > from && step < 0) || (to < from && step > 0)) {
        return {std::nullopt, prefix + "needs a step that goes from " + std::to_string(from) +
                                  " to " + std::to_string(to) + ", not " + std::to_string(step)};
    }
    const SweepRange sweep{*named, from, to, step};
    if (sweep.Count() > maxValues) {
        return {std::nullopt, prefix + quoted + " gives " + std::to_string(sweep.Count()) +
                                  " values; at most " + std::to_string(maxValues) + " are allowed"};
    }
    return {sweep, {}};
}

} // namespace dimmerlin
