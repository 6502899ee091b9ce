// The application's command line as the entry point parses it: the input's NUL-separated pieces are the
// arguments. Every outcome is arguments to run with, or an exit status of 0 (help) or 2 (usage error).
#include "Hushlens/AppCommandLine.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    std::string_view rest = orvel_fuzz::as_text(data, size);
    while (!rest.empty() && arguments.size() < 64) {
        const auto end = rest.find('\0');
        arguments.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    const AppCommandLine::Outcome outcome = AppCommandLine::parse("OrvelEyeTracker", arguments);
    orvel_fuzz::check(outcome.arguments.has_value() || outcome.status == 0 || outcome.status == 2,
                      "the command line ended with another status");
    return 0;
}
