#include "tests/Hushlens/StartupHarness.h"

#include <fstream>

#include "tests/support/TextOrder.h"

namespace orvel_test {

StartupHarnessTest::StartupHarnessTest()
{
    std::filesystem::create_directories(runtime_folder());
    std::filesystem::permissions(runtime_folder(), std::filesystem::perms::owner_all);
}

std::string StartupHarnessTest::log() const
{
    std::error_code error;
    if (!std::filesystem::exists(log_path(), error))
        return {};
    return ScratchFolder::read_file(log_path());
}

void StartupHarnessTest::write_config(const std::string& text)
{
    std::filesystem::create_directories(user_folder());
    std::ofstream(user_folder() / "config.ini", std::ios::binary) << text;
}

StartupHarnessTest::Environment StartupHarnessTest::base_environment() const
{
    return {{"QT_QPA_PLATFORM", "offscreen"},
            {"XDG_RUNTIME_DIR", runtime_folder().string()},
            {"OCULITH_SDK_ROOT", (home() / "sdk").string()},
            {"ORVEL_HARNESS_QUIT_AFTER_MS", "150"},
            {"ORVEL_DISTRIBUTION_VARIANT", std::nullopt},
            {"LC_ALL", std::nullopt},
            {"LANG", std::nullopt},
            {"LANGUAGE", std::nullopt},
            {"SSLKEYLOGFILE", std::nullopt},
            {"WINEPREFIX", std::nullopt},
            {"PROTON_LOG", std::nullopt},
            {"PROTON_VERSION", std::nullopt},
            {"STEAM_COMPAT_DATA_PATH", std::nullopt},
            {"STEAM_COMPAT_CLIENT_INSTALL_PATH", std::nullopt}};
}

ChildResult StartupHarnessTest::start(const std::vector<std::string>& arguments, const Environment& environment)
{
    ChildOptions options;
    options.environment = base_environment();
    for (const auto& [name, value] : environment)
        options.environment[name] = value;
    options.timeout = std::chrono::seconds(30);
    return run_child(harness_path(), arguments, options);
}

std::string StartupHarnessTest::harness_path()
{
    return ORVEL_STARTUP_HARNESS;
}

bool occur_in_order(const std::string& text, const std::vector<std::string>& needles)
{
    return in_order(text, needles);
}

}   // namespace orvel_test
