#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OffscreenScreens.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {

// The world a black-box test starts the program in, inside its scratch folder: `home` (the scratch folder or a
// folder below it) with its XDG folders, a runtime folder of this user's alone, one 1920 x 1080 screen on the
// offscreen platform, the engine's resource root, and no contract file named from outside. Answers the environment
// for the program and for the children of the same world.
inline EnvironmentChanges make_program_world(const ScratchFolder& scratch, const std::filesystem::path& home,
                                             const std::string& engine_root)
{
    namespace fs = std::filesystem;
    const fs::path runtime = scratch / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path screens = scratch.write_file("one_screen.json",
        R"({"screens": [{"name": "Main", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,
            "logicalBaseDpi": 96, "dpr": 1}]})");
    return {{"HOME", home.string()},
            {"XDG_DATA_HOME", (home / ".local/share").string()},
            {"XDG_CONFIG_HOME", (home / ".config").string()},
            {"XDG_CACHE_HOME", (home / ".cache").string()},
            {"XDG_RUNTIME_DIR", runtime.string()},
            {"ORV_COMMS_FILE", std::nullopt},
            {"QT_QPA_PLATFORM", offscreen_with_screens(screens)},
            {"OCULITH_SDK_ROOT", engine_root}};
}

// A child of that world (the probe, a game, a second start), waited for up to a minute (scaled by the load).
inline ChildResult run_in_world(const EnvironmentChanges& environment, const std::string& program,
                                const std::vector<std::string>& arguments)
{
    ChildOptions options;
    options.environment = environment;
    options.timeout = load_scaled(std::chrono::seconds(60));
    return run_child(program, arguments, options);
}

}   // namespace orvel_test
