#pragma once
#include <string>

#include "Hushlens/ConfigIni.h"

// The early preparation: user folder, log file and the version line. Runs once on the main thread before the Qt
// application exists; Info must be filled before it runs.
class AppPrepare
{
public:
    AppPrepare() = delete;

    // The global configuration record, filled by prepare and only read afterwards.
    static ConfigIni& config();

    // Names the user folder after the product (or logs "Unable to retrieve user folder path." and returns),
    // creates it, drops an oversized log file, points the logger at the log file and logs the version.
    // Catches nothing: a failing step ends prepare there.
    static void prepare(bool print_logs_to_file, bool enable_debug_logs, const std::string& packaged_executable_name);
};
