#include "tests/support/DesktopEntryLaunch.h"

#include <gio/gdesktopappinfo.h>

namespace orvel_test {

namespace {

void _take_pid(GDesktopAppInfo*, GPid pid, gpointer user_data)
{
    *static_cast<pid_t*>(user_data) = pid;
}

}   // namespace

pid_t launch_desktop_entry(const std::string& entry_path,
                           const std::map<std::string, std::optional<std::string>>& environment, std::string& error)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entry_path.c_str());
    if (info == nullptr) {
        error = "not a desktop entry GLib can load: " + entry_path;
        return -1;
    }
    GAppLaunchContext* context = g_app_launch_context_new();
    for (const auto& [name, value] : environment) {
        if (value)
            g_app_launch_context_setenv(context, name.c_str(), value->c_str());
        else
            g_app_launch_context_unsetenv(context, name.c_str());
    }
    pid_t pid = -1;
    GError* failure = nullptr;
    const gboolean launched = g_desktop_app_info_launch_uris_as_manager(info, nullptr, context,
        static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr, _take_pid, &pid,
        &failure);
    if (!launched) {
        error = failure != nullptr ? failure->message : "the launch failed";
        pid = -1;
    }
    if (failure != nullptr)
        g_error_free(failure);
    g_object_unref(context);
    g_object_unref(info);
    return pid;
}

}   // namespace orvel_test
