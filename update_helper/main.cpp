// OrvelUpdriftUpdater MODE OPTIONS...: drives the update framework for one job and reports JSON lines.
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include <updrift_framework/update_framework.h>

#include "Common/Utils/OS/ProcessSignals.h"
#include "update_helper/OrvelUpdriftDriver.h"
#include "update_helper/UpdateHelperArguments.h"
#include "update_helper/UpdateHelperEvents.h"

namespace {

// The only strong reference to the driver, for the whole life of the process.
std::unique_ptr<OrvelUpdriftDriver> activeDriver;

std::optional<std::string> _environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

}   // namespace

// OrvelUpdriftUpdaterMain
int main(int argc, char** argv)
{
    // A download or a hand-off file past the file size limit fails as a write and is reported, never ends the helper.
    ignore_sigxfsz_once();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = parse_update_helper_arguments(arguments, &_environment);
    if (const auto* error = std::get_if<ArgumentError>(&parsed)) {
        EventOutput(&EventOutput::write_to_standard_error).emit("argument_error", {{"error", error->message}});
        return 1;
    }

    QCoreApplication application(argc, argv);
    const auto framework = updrift::make_update_framework();
    const Arguments accepted = std::get<Arguments>(parsed);
    QTimer::singleShot(0, &application, [&framework, accepted] {
        activeDriver = std::make_unique<OrvelUpdriftDriver>(accepted, *framework);
        if (activeDriver)
            activeDriver->run();
    });
    application.exec();
    activeDriver.reset();
    return 0;
}
