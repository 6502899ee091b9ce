// Entry point of the application program, standalone edition.
#include "OrvelEyeTrackerStandalone.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <unistd.h>

#include <QScopeGuard>

#include <corvane/logging/module_logs.h>
#include <corvane/user_auth/logs.h>

#include "Common/Utils/OS/FontConfigPreload.h"
#include "Common/Utils/OS/QuitDeadline.h"
#include "Hushlens/App.h"
#include "Hushlens/AppPrepare.h"
#include "Hushlens/ImportTrace.h"
#include "Hushlens/Runtime/PackageTree.h"
#include "Hushlens/Variant/Tandel/AppVariantOrvelStandalone.h"
#include "Hushlens/Variant/Tandel/AppVariantPrepare.h"

namespace {

// The one line a developer needs: which variable, and the value the make target uses.
void _report_missing_engine_root()
{
    const std::string line = "OrvelEyeTracker: OCULITH_SDK_ROOT is not set; a development run needs the engine's "
                             "resource root, e.g. OCULITH_SDK_ROOT="
        + (PackageTree::get_executable_dir() / "oculith_sdk").string() + " (what make run sets)\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
}

// Each step named, so that a quit bound that runs out during the start says which step holds it.
void _entry_step(std::string_view step)
{
    QuitDeadline::process_waits_for("the start's " + std::string(step));
    on_entry_step(step);
}

int _start(int argc, char* argv[])
{
    try {
        // 1. Process-wide settings everything below relies on.
        const bool print_logs_to_file = true;
        const bool enable_debug_logs = false;
        const std::string DISTRIBUTION_VARIANT = "standalone";

        // 2-3. A packaged build outside its bundle stops here, before any log exists.
        _entry_step("package layout");
        PackageTree::RUNTIME_PACKAGE_KIND();
        PackageTree::configure_macos_packaged_core_path();

        // 4-5. Read by the early preparation (engine root, crash-reporting variant tag).
        const std::string PACKAGED_EXECUTABLE_NAME = PackageTree::add_platform_executable_suffix("OrvelEyeTracker");
        if (std::getenv("ORVEL_DISTRIBUTION_VARIANT") == nullptr)
            ::setenv("ORVEL_DISTRIBUTION_VARIANT", DISTRIBUTION_VARIANT.c_str(), 0);
        App::disable_unreachable_session_bus();

        // 6. Log file, configuration and crash reporting before anything heavier.
        if (App::termination_requested())
            return 0;
        _entry_step("variant preparation");
        AppVariantPrepare::initialize_module();
        // The start-up's own changes to the environment are made: fontconfig may read it from here on. However the
        // start ends, the preload has ended or been let go before main returns.
        FontConfigPreload::process().start();
        const auto end_font_preload = qScopeGuard([] { FontConfigPreload::process().finish(); });
        AppVariantPrepare::prepare(print_logs_to_file, enable_debug_logs, PACKAGED_EXECUTABLE_NAME);

        // 7. The texts take the product names from Info, so the shell comes after the preparation.
        if (App::termination_requested())
            return 0;
        _entry_step("variant shell");
        {
            ImportTrace trace("Hushlens.Variant.Tandel.AppVariantOrvelStandalone");
            AppVariantOrvelStandalone::register_resources();
        }

        // 8-9.
        if (App::termination_requested())
            return 0;
        _entry_step("application module");
        { ImportTrace trace("Hushlens.App"); }
        _entry_step("account module");
        {
            ImportTrace trace("corvane.user_auth");
            corvane::logging::load_module("corvane.user_auth");
        }

        // 10.
        if (App::termination_requested())
            return 0;
        _entry_step("variant load");
        AppVariantOrvelStandalone::load();

        // 11-12. A second instance or an early end returns none: status 0.
        if (App::termination_requested())
            return 0;
        _entry_step("application");
        const App::AuthLogModule auth_module{&corvane::user_auth::configure_logs};
        const std::optional<int> status =
            App::main(argc, argv, print_logs_to_file, PACKAGED_EXECUTABLE_NAME, standalone_main_window_factory(),
                      print_logs_to_file ? &auth_module : nullptr);
        QuitDeadline::process_waits_for("the font preload's end");
        return status.value_or(0);
    } catch (const AppPrepare::MissingEngineRootError&) {
        _report_missing_engine_root();
        return 1;
    } catch (const AppPrepare::ForeignUserFolderError&) {
        return 1;   // said where it was found
    } catch (const std::exception& error) {
        App::write_error_report(error.what());
        return 1;
    }
}

}   // namespace

int main(int argc, char* argv[])
{
    // Before anything else: a SIGTERM or SIGHUP from here on ends the start between two steps with status 0.
    App::install_early_termination_handling();
    App::install_terminate_handler();
    // A quit that cannot finish (a camera driver held in a call, a step of the start held in a system call) ends the
    // process at its bound, counted from the quit's first instant, a signal during the start included.
    QuitDeadline::let_the_bound_end_the_process();
    const int status = _start(argc, argv);
    QuitDeadline::process_waits_for("the exit handlers and static destructors");
    return status;
}
