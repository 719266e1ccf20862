#include "RenderOptions.h"

#include "ShadowScene.h"

#include <charconv>

namespace dimmerlin {

namespace {

// A whole number written with decimal digits only, within low..high.
std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string RangeError(std::string_view option, int low, int high, std::string_view given) {
    return std::string(option) + " takes a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not '" + std::string(given) + "'";
}

} // namespace

std::string RenderUsage() {
    return R"(Usage: dimmerlin-render [OPTION]... -o FILE.png
Paints the soft-shadow diagram of Dimmerlin, exactly as the window shows it, into a PNG file.

  --ds N        distance from the plate to the screen, 0..300 (default 150)
  --dl N        distance from the lamp to the plate, 5..300 (default 150)
  --w2l N       half-width of the lamp, 0..100; 0 is a point lamp (default 50)
  --size WxH    size of the drawing area in pixels, each 1..16384 (default 725x618,
                the window's drawing area at its designed size)
  --scale K     enlarge every pixel to K by K pixels, 1..8, so that a printed picture
                stays sharp (default 1); the result may be at most 16384 pixels a side
  -o FILE.png   where to write the picture; - writes it to standard output
  --help        show this help and exit

A failed run leaves no file behind. Exit status: 0 on success, 2 on bad arguments or
when the picture cannot be written.
)";
}

ParsedRenderOptions ParseRenderOptions(std::span<const std::string_view> arguments) {
    RenderOptions options;
    bool haveOutput = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string_view name = arguments[index];
        std::optional<std::string_view> value;
        if (name.starts_with("--") && name.find('=') != std::string_view::npos) {
            value = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        if (name == "--help" || name == "-h") {
            options.Help = true;
            return {options, {}};
        }
        const bool known = name == "--ds" || name == "--dl" || name == "--w2l" ||
                           name == "--size" || name == "--scale" || name == "-o" ||
                           name == "--output";
        if (!known) {
            return {std::nullopt,
                    "unknown option '" + std::string(arguments[index]) + "'; see --help"};
        }
        if (!value) {
            if (index + 1 >= arguments.size()) {
                return {std::nullopt, std::string(name) + " needs a value; see --help"};
            }
            value = arguments[++index];
        }
        auto number = [&](int& field, int low, int high) -> std::optional<std::string> {
            const auto parsed = ParseNumber(*value, low, high);
            if (!parsed) {
                return RangeError(name, low, high, *value);
            }
            field = *parsed;
            return std::nullopt;
        };
        std::optional<std::string> error;
        if (name == "--ds") {
            error = number(options.Ds, MinDs, MaxDs);
        } else if (name == "--dl") {
            error = number(options.Dl, MinDl, MaxDl);
        } else if (name == "--w2l") {
            error = number(options.W2l, MinW2l, MaxW2l);
        } else if (name == "--scale") {
            error = number(options.Scale, 1, MaxScale);
        } else if (name == "--size") {
            const std::size_t cross = value->find('x');
            const auto width = cross == std::string_view::npos
                                   ? std::nullopt
                                   : ParseNumber(value->substr(0, cross), 1, MaxPictureSide);
            const auto height = cross == std::string_view::npos
                                    ? std::nullopt
                                    : ParseNumber(value->substr(cross + 1), 1, MaxPictureSide);
            if (!width || !height) {
                error = "--size takes WIDTHxHEIGHT, each a whole number from 1 to " +
                        std::to_string(MaxPictureSide) + ", not '" + std::string(*value) + "'";
            } else {
                options.Width = *width;
                options.Height = *height;
            }
        } else {
            if (value->empty()) {
                error = std::string(name) + " needs a file name, or - for standard output";
            }
            options.Output = std::string(*value);
            haveOutput = true;
        }
        if (error) {
            return {std::nullopt, *error};
        }
    }
    if (!haveOutput) {
        return {std::nullopt, "no output given; add -o FILE.png, or -o - for standard output"};
    }
    if (static_cast<long long>(options.Width) * options.Scale > MaxPictureSide ||
        static_cast<long long>(options.Height) * options.Scale > MaxPictureSide) {
        return {std::nullopt, "the enlarged picture would be " +
                                  std::to_string(options.Width * options.Scale) + "x" +
                                  std::to_string(options.Height * options.Scale) +
                                  " pixels; it may be at most " + std::to_string(MaxPictureSide) +
                                  " pixels a side"};
    }
    return {options, {}};
}

} // namespace dimmerlin
