#include "Hushlens/AppCommandLine.h"

#include <algorithm>

#include "Common/Utils/ShownText.h"

namespace {

constexpr const char* DESCRIPTION = "Run application";

struct LongOption {
    const char* name;
    bool help;
};

constexpr LongOption LONG_OPTIONS[] = {{"--help", true}, {"--minimized", false}};

std::string _usage(const std::string& program)
{
    return "usage: " + program + " [-h] [--minimized] [activation_uri]\n";
}

std::string _help(const std::string& program)
{
    return _usage(program) + "\n" + DESCRIPTION + "\n\npositional arguments:\n  activation_uri\n\noptions:\n"
        + "  -h, --help   show this help message and exit\n  --minimized  Start minimized\n";
}

// argparse reads "-5" or "-.5" as a value when no option looks like a number.
bool _looks_like_negative_number(const std::string& text)
{
    if (text.size() < 2 || text[0] != '-')
        return false;
    bool digits = false;
    bool dot = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !dot)
            dot = true;
        else
            return false;
    }
    return digits;
}

AppCommandLine::Outcome _error(const std::string& program, const std::string& message)
{
    AppCommandLine::Outcome outcome;
    outcome.status = 2;
    outcome.err = _usage(program) + program + ": error: " + message + "\n";
    return outcome;
}

}   // namespace

AppCommandLine::Outcome AppCommandLine::parse(const std::string& program_name,
                                              const std::vector<std::string>& arguments)
{
    const std::string program = shown_text(program_name);   // the name it was started by, which a link chooses
    AppCommandLine parsed;
    std::vector<std::string> positionals;
    std::vector<std::string> unrecognized;
    bool options_ended = false;

    for (const std::string& argument : arguments) {
        if (options_ended || argument == "-" || argument.empty() || argument[0] != '-'
            || _looks_like_negative_number(argument)) {
            positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options_ended = true;
            continue;
        }
        if (argument == "-h")
            return Outcome{std::nullopt, 0, _help(program), {}};
        if (argument.rfind("--", 0) != 0) {
            unrecognized.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::vector<const LongOption*> matches;
        for (const LongOption& option : LONG_OPTIONS) {
            if (name == option.name) {
                matches = {&option};
                break;
            }
            if (std::string_view(option.name).starts_with(name))
                matches.push_back(&option);
        }
        if (matches.size() > 1) {
            return _error(program, "ambiguous option: " + name + " could match " + matches[0]->name + ", "
                                       + matches[1]->name);
        }
        if (matches.empty()) {
            unrecognized.push_back(argument);
            continue;
        }
        if (equals != std::string::npos) {
            return _error(program, std::string("argument ") + (matches[0]->help ? "-h/--help" : "--minimized")
                                       + ": ignored explicit argument '" + shown_text(argument.substr(equals + 1))
                                       + "'");
        }
        if (matches[0]->help)
            return Outcome{std::nullopt, 0, _help(program), {}};
        parsed.minimized = true;
    }

    if (!positionals.empty())
        parsed.activation_uri = positionals.front();
    for (std::size_t i = 1; i < positionals.size(); ++i)
        unrecognized.push_back(positionals[i]);
    if (!unrecognized.empty()) {
        std::string list;
        for (const std::string& item : unrecognized)
            list += (list.empty() ? "" : " ") + shown_text(item);
        return _error(program, "unrecognized arguments: " + list);
    }
    return Outcome{parsed, 0, {}, {}};
}
