// Runs the system power probe once, as the power mode manager does (governor file, then pmset found on PATH),
// and prints the resulting PowerMode number.
#include <cstdio>
#include <optional>
#include <string>

#include <QCoreApplication>

#include "Common/Backend/system_power_probe.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

int _run_tool(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string governor = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--governor-file" && i + 1 < argc) {
            governor = argv[++i];
        } else {
            std::fprintf(stderr, "usage: power_mode_probe [--governor-file PATH]\n");
            return 2;
        }
    }
    auto sources = make_system_power_sources(governor);
    SystemPowerProbe probe(*sources);
    std::optional<PowerMode> result;
    probe.start([&](PowerMode mode) {
        result = mode;
        app.quit();
    });
    if (!result.has_value())
        app.exec();
    std::printf("%d\n", result.has_value() ? toInt(*result) : toInt(PowerMode::Balanced));
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("power_mode_probe", _run_tool(argc, argv));
}
