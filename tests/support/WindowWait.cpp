#include "tests/support/WindowWait.h"

#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"

namespace orvel_test {

std::string wait_for_window(const WindowSearch& search, std::chrono::milliseconds idle_limit)
{
    std::vector<std::string> arguments{"search", "--sync"};
    if (search.only_visible)
        arguments.emplace_back("--onlyvisible");
    arguments.insert(arguments.end(), {"--name", search.name_pattern});

    ChildOptions options;
    options.timeout = load_scaled(idle_limit);
    if (search.display)
        options.environment["DISPLAY"] = *search.display;
    // --sync alone waits for ever: the child's time limit is what bounds it.
    const ChildResult result = run_child("xdotool", arguments, options);
    if (result.timed_out || result.exit_code != 0)
        return {};
    return result.out.substr(0, result.out.find('\n'));
}

}   // namespace orvel_test
