#pragma once
#include <optional>
#include <string>
#include <utility>

#include "Hushlens/Runtime/PackageTree.h"

namespace orvel_test {

// For its lifetime the process looks packaged as an AppImage to what classifies the package at each call: a packaged
// build run from inside its APPDIR mount, whose APPIMAGE is `appimage`, as the AppImage runtime sets them; every other
// variable is the process's own.
class ScopedAppImagePackage
{
public:
    explicit ScopedAppImagePackage(std::string appimage)
    {
        // The first classification is kept for good: it is made here, on the process as it is.
        PackageTree::RUNTIME_PACKAGE_KIND();
        PackageTree::set_process_context_override_for_testing(
            [appimage = std::move(appimage)](PackageTree::PackageContext& context) {
                context.frozen = true;
                context.resolved_executable = "/tmp/.mount_orvel/usr/bin/OrvelEyeTracker";
                context.environment = [inherited = context.environment, appimage](
                                          const std::string& name) -> std::optional<std::string> {
                    if (name == "APPIMAGE")
                        return appimage;
                    if (name == "APPDIR")
                        return std::string("/tmp/.mount_orvel");
                    return inherited ? inherited(name) : std::nullopt;
                };
            });
    }
    ~ScopedAppImagePackage() { PackageTree::set_process_context_override_for_testing({}); }
    ScopedAppImagePackage(const ScopedAppImagePackage&) = delete;
    ScopedAppImagePackage& operator=(const ScopedAppImagePackage&) = delete;
};

}   // namespace orvel_test
