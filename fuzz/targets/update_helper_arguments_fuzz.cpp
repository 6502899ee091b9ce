// The update helper's command line (arguments separated by NUL, the program path left out), with and without
// the appcast environment variable: a command line is taken whole or refused with one message.
#include "fuzz/FuzzTarget.h"
#include "update_helper/UpdateHelperArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    const std::string_view text = orvel_fuzz::as_text(data, size);
    if (!text.empty()) {
        std::size_t start = 0;
        while (true) {
            const std::size_t nul = text.find('\0', start);
            arguments.emplace_back(text.substr(start, nul - start));
            if (nul == std::string_view::npos)
                break;
            start = nul + 1;
        }
    }
    for (const bool with_variable : {false, true}) {
        const auto environment = [with_variable](const char* name) -> std::optional<std::string> {
            if (with_variable && std::string_view(name) == APPCAST_URL_ENVIRONMENT_VARIABLE)
                return "https://h/appcast.xml";
            return std::nullopt;
        };
        const auto parsed = parse_update_helper_arguments(arguments, environment);
        if (const auto* error = std::get_if<ArgumentError>(&parsed)) {
            orvel_fuzz::check(!error->message.empty(), "a refusal without a message");
            continue;
        }
        const Arguments& taken = std::get<Arguments>(parsed);
        orvel_fuzz::check(command_from_raw_text(raw_text(taken.command)) == taken.command, "an unnamed command");
        orvel_fuzz::check(!arguments.empty() && arguments.front() == raw_text(taken.command),
                          "a command other than the first argument");
    }
    return 0;
}
