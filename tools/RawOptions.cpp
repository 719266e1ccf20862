#include "RawOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <vector>

namespace dimmerlin {

namespace {

// Every option the tool takes: a value option takes one argument (--ds 10 or --ds=10), a flag
// none. CLI11's names, the first of them the one that messages use.
struct OptionEntry {
    const char* Names;
    std::optional<std::string> RawOptions::*Value;
    bool RawOptions::*Flag;
};

constexpr OptionEntry OptionTable[] = {
    {"--help,-h", nullptr, &RawOptions::Help},
    {"--ds", &RawOptions::Ds, nullptr},
    {"--dl", &RawOptions::Dl, nullptr},
    {"--w2l", &RawOptions::W2l, nullptr},
    {"--lamp", &RawOptions::Lamp, nullptr},
    {"--preset", &RawOptions::Preset, nullptr},
    {"--plate-cm", &RawOptions::PlateCm, nullptr},
    {"--lang", &RawOptions::Lang, nullptr},
    {"--title", &RawOptions::Title, nullptr},
    {"--size", &RawOptions::Size, nullptr},
    {"--scale", &RawOptions::Scale, nullptr},
    {"-o,--output", &RawOptions::Output, nullptr},
    {"--report", nullptr, &RawOptions::Report},
    {"--profile", nullptr, &RawOptions::Profile},
    {"--sweep", &RawOptions::Sweep, nullptr},
    {"--animate", &RawOptions::Animate, nullptr},
    {"--fps", &RawOptions::Fps, nullptr},
    {"--bounce", nullptr, &RawOptions::Bounce},
    {"--fit", nullptr, &RawOptions::Fit},
    {"--labels", nullptr, &RawOptions::Labels},
    {"--eclipse", nullptr, &RawOptions::Eclipse},
    {"--moon,--moon-km", &RawOptions::Moon, nullptr},
    {"--sun,--sun-km", &RawOptions::Sun, nullptr},
};

// "--report" of "-h,--report": the name that messages use.
std::string FirstName(const char* names) {
    const std::string_view all(names);
    return std::string(all.substr(0, all.find(',')));
}

// Each name in CLI11's comma-separated list, dashes included.
std::vector<std::string_view> NamesOf(const char* names) {
    std::vector<std::string_view> result;
    std::string_view rest(names);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        result.push_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return result;
}

// Whether the argument is a value option's name alone, so that the next argument is its value,
// which may itself start with dashes (-o --, --ds --dl).
bool TakesTheNextArgument(std::string_view argument) {
    for (const OptionEntry& option : OptionTable) {
        for (const std::string_view name : NamesOf(option.Names)) {
            if (option.Value && argument == name) {
                return true;
            }
        }
    }
    return false;
}

// Where the options end: at the first "--" in an option's place, as in every program, or after
// the last argument.
std::size_t EndOfOptions(std::span<const std::string_view> arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--") {
            return index;
        }
        if (TakesTheNextArgument(arguments[index])) {
            ++index;
        }
    }
    return arguments.size();
}

// CLI11 reads a value after a flag's name and an equals sign (--report=no turns the report off)
// and gives no sign of it afterwards, so such arguments are found before it parses. Values of
// value options are skipped.
std::optional<std::string> FlagGivenAValue(std::span<const std::string_view> options) {
    for (std::size_t index = 0; index < options.size(); ++index) {
        const std::string_view argument = options[index];
        if (TakesTheNextArgument(argument)) {
            ++index;
            continue;
        }
        for (const OptionEntry& option : OptionTable) {
            for (const std::string_view name : NamesOf(option.Names)) {
                if (option.Flag && argument.starts_with(name) &&
                    argument.substr(name.size()).starts_with('=')) {
                    return FirstName(option.Names) + " takes no value, not '" +
                           std::string(argument.substr(name.size() + 1)) + "'";
                }
            }
        }
    }
    return std::nullopt;
}

std::string ParseMessage(const CLI::App& app, const CLI::ParseError& error) {
    const std::string what = error.what();
    for (const CLI::Option* option : app.get_options()) {
        if (what.starts_with(option->get_name() + ":")) {
            if (option->check_name("-o")) {
                return "-o needs a file name, or - for standard output";
            }
            return option->get_name() + " needs a value; see --help";
        }
    }
    return what;
}

} // namespace

RawOptionsRead ReadRawOptions(std::span<const std::string_view> arguments) {
    // The tool takes options alone, so whatever follows "--" is refused below as unexpected.
    const std::size_t end = EndOfOptions(arguments);
    const std::span<const std::string_view> afterOptions =
        arguments.subspan(std::min(end + 1, arguments.size()));
    arguments = arguments.first(end);
    if (const std::optional<std::string> error = FlagGivenAValue(arguments)) {
        return {std::nullopt, *error};
    }
    RawOptions raw;
    CLI::App app("dimmerlin-render", "dimmerlin-render");
    app.set_help_flag();
    app.allow_extras();
    // CLI11 would throw its own message at a repeated option; this way it counts every one,
    // and a repeat is refused below in our words.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::vector<std::pair<const CLI::Option*, const char*>> registered;
    for (const OptionEntry& option : OptionTable) {
        registered.emplace_back(option.Value ? app.add_option(option.Names, raw.*option.Value)
                                             : app.add_flag(option.Names, raw.*option.Flag),
                                option.Names);
    }

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(std::move(reversed));
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, ParseMessage(app, error)};
    }
    // A repeated option would leave one of its values without effect, and which one is a
    // guess: `-o a.png -o b.png` is refused rather than writing only b.png.
    for (const auto& [option, names] : registered) {
        if (option->count() > 1) {
            return {std::nullopt,
                    FirstName(names) + " is given more than once; give each option once"};
        }
    }
    if (const std::vector<std::string> unknown = app.remaining(); !unknown.empty()) {
        const std::string& first = unknown.front();
        raw.Stray = (first.starts_with('-') ? "unknown option '" : "unexpected argument '") +
                    first + "'; see --help";
    } else if (!afterOptions.empty()) {
        raw.Stray = "unexpected argument '" + std::string(afterOptions.front()) + "'; see --help";
    }
    return {raw, {}};
}

} // namespace dimmerlin
