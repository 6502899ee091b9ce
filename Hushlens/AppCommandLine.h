#pragma once
#include <optional>
#include <string>
#include <vector>

// The application's command line, parsed the way Python's argparse does it, before any Qt object exists:
// "--minimized" (or an unambiguous prefix), one optional activation URI, "-h"/"--help", "--" ends the options.
struct AppCommandLine {
    bool minimized = false;
    std::string activation_uri;

    struct Outcome;
    // `arguments` without the program name; `program` names it in the usage line.
    static Outcome parse(const std::string& program, const std::vector<std::string>& arguments);
};

struct AppCommandLine::Outcome {
    std::optional<AppCommandLine> arguments;   // none: the process ends with `status`
    int status = 0;                            // 0 after help, 2 after a usage error
    std::string out;                           // for standard output
    std::string err;                           // for standard error
};
