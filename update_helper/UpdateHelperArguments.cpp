#include "update_helper/UpdateHelperArguments.h"

#include <cerrno>
#include <cstdlib>

#include <locale.h>

namespace {

struct RawCommand {
    Command command;
    std::string_view text;
};

constexpr RawCommand RAW_COMMANDS[] = {
    {Command::probe, "probe"},
    {Command::downloadInBackground, "download-in-background"},
    {Command::installStagedUpdate, "install-staged-update"},
};

bool _is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}   // namespace

std::optional<Command> command_from_raw_text(std::string_view text)
{
    for (const auto& raw : RAW_COMMANDS) {
        if (raw.text == text)
            return raw.command;
    }
    return std::nullopt;
}

std::string_view raw_text(Command command)
{
    for (const auto& raw : RAW_COMMANDS) {
        if (raw.command == command)
            return raw.text;
    }
    return {};
}

std::optional<double> parse_timeout_seconds(const std::string& text)
{
    if (text.empty() || _is_c_space(text.front()))
        return std::nullopt;
    // The C locale whatever the process's locale: "1.5" is one and a half everywhere.
    const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    if (c_locale == static_cast<locale_t>(0))
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = strtod_l(text.c_str(), &end, c_locale);
    freelocale(c_locale);
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

std::variant<Arguments, ArgumentError> parse_update_helper_arguments(const std::vector<std::string>& arguments,
                                                                     const EnvironmentLookup& environment)
{
    if (arguments.empty())
        return ArgumentError{UPDATE_HELPER_USAGE_TEXT};
    const auto command = command_from_raw_text(arguments.front());
    if (!command)
        return ArgumentError{UPDATE_HELPER_USAGE_TEXT};
    if (arguments.size() == 1)
        return ArgumentError{"--application-bundle is required"};

    std::optional<std::string> bundle;
    std::optional<std::string> appcast;
    std::optional<std::string> handoff;
    double timeout = DEFAULT_TIMEOUT_SECONDS;
    bool timeout_given = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool has_value = i + 1 < arguments.size();
        if (option == "--application-bundle") {
            if (!has_value)
                return ArgumentError{"--application-bundle requires a path value"};
            bundle = arguments[++i];
        } else if (option == "--appcast-url") {
            if (!has_value)
                return ArgumentError{"--appcast-url requires a URL value"};
            appcast = arguments[++i];
        } else if (option == "--timeout") {
            if (!has_value)
                return ArgumentError{"--timeout requires a numeric value"};
            const auto value = parse_timeout_seconds(arguments[++i]);
            if (!value)
                return ArgumentError{"--timeout requires a numeric value"};
            timeout = *value;
            timeout_given = true;
        } else if (option == "--handoff-ready-file") {
            if (!has_value)
                return ArgumentError{"--handoff-ready-file requires a path value"};
            handoff = arguments[++i];
        } else {
            return ArgumentError{"Unknown argument: " + option};
        }
    }
    if (!bundle)
        return ArgumentError{"--application-bundle is required"};
    if (*command == Command::installStagedUpdate && !handoff)
        return ArgumentError{"install-staged-update requires --handoff-ready-file"};
    if (!appcast && environment)
        appcast = environment(APPCAST_URL_ENVIRONMENT_VARIABLE);

    Arguments parsed;
    parsed.command = *command;
    parsed.applicationBundlePath = *bundle;
    parsed.appcastURL = appcast;
    parsed.timeoutSeconds = (*command == Command::downloadInBackground && !timeout_given) ? 0.0 : timeout;
    parsed.handoffReadyFile = handoff;
    return parsed;
}
