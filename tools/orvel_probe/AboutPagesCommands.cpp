// about-version, credits and user-auth: the about page's version text and credits step, and the account module
// stand-in driven like the sign-in window's owner drives it.
#include <chrono>
#include <condition_variable>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <corvane/user_auth/user_auth.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

namespace {

void _prepare_product_texts()
{
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
    if (!UIStrings::contains("USER_AUTHENTICATION_SIGN_IN"))
        UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
}

}   // namespace

int probe_about_version(const ProbeArguments& arguments)
{
    if (arguments.size() != 2) {
        std::fputs("usage: orvel_probe about-version VERSION BUILD\n", stderr);
        return 2;
    }
    _prepare_product_texts();
    const QString text =
        _formatVersionWithBuild(QString::fromStdString(arguments[0]), QString::fromStdString(arguments[1]));
    std::printf("%s\n", text.toStdString().c_str());
    return 0;
}

int probe_credits(const ProbeArguments& arguments)
{
    std::optional<std::filesystem::path> file;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--file" && i + 1 < arguments.size()) {
            file = arguments[++i];
        } else {
            std::fputs("usage: orvel_probe credits [--file PATH]\n", stderr);
            return 2;
        }
    }
    Logger::set_output_fd_for_testing(2);
    _prepare_product_texts();
    const QString text = AboutSettingsWidget::_readCreditsText(file);
    const nlohmann::json shown = {{"title", tr_global(UIStrings::ABOUT_CREDITS_WINDOW_TITLE()).toStdString()},
                                  {"text", text.toStdString()}};
    std::printf("%s\n", shown.dump().c_str());
    return 0;
}

int probe_user_auth(const ProbeArguments& arguments)
{
    using corvane::user_auth::UserAuthStatus;
    const char* usage = "usage: orvel_probe user-auth [--scenario FILE] (--email E --password P [--keep] | --browser "
                        "[--cancel-after-ms N]) [--wait-ms N]\n";
    std::optional<std::string> scenario_file, email, password;
    bool keep = false, browser = false;
    std::optional<int> cancel_after_ms;
    int wait_ms = 3000;
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& word = arguments[i];
            const bool has_value = i + 1 < arguments.size();
            if (word == "--scenario" && has_value)
                scenario_file = arguments[++i];
            else if (word == "--email" && has_value)
                email = arguments[++i];
            else if (word == "--password" && has_value)
                password = arguments[++i];
            else if (word == "--keep")
                keep = true;
            else if (word == "--browser")
                browser = true;
            else if (word == "--cancel-after-ms" && has_value)
                cancel_after_ms = static_cast<int>(probe_whole(word, arguments[++i], 0, INT_MAX));
            else if (word == "--wait-ms" && has_value)
                wait_ms = static_cast<int>(probe_whole(word, arguments[++i], 0, INT_MAX));
            else
                throw std::invalid_argument(word);
        }
    } catch (const std::exception&) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (browser == (email.has_value() || password.has_value()) || (!browser && (!email || !password))) {
        std::fputs(usage, stderr);
        return 2;
    }
    corvane::user_auth::Scenario scenario = corvane::user_auth::scenario_from_environment();
    if (scenario_file) {
        std::FILE* handle = std::fopen(scenario_file->c_str(), "rb");
        if (handle == nullptr) {
            std::fprintf(stderr, "cannot read %s\n", scenario_file->c_str());
            return 2;
        }
        std::string text;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, handle)) > 0;)
            text.append(buffer, got);
        std::fclose(handle);
        scenario = corvane::user_auth::parse_scenario(text);
    }

    std::mutex lock;
    std::condition_variable arrived;
    bool outcome = false;
    const std::thread::id caller = std::this_thread::get_id();
    corvane::user_auth::UserAuthenticationManager manager(
        corvane::user_auth::UserAuthFirebaseConfigSource::DEFAULT_CONFIG_FOR_ORVEL_EYE_TRACKER,
        [&](UserAuthStatus status) {
            const nlohmann::json line = {{"status", corvane::user_auth::user_auth_status_name(status)},
                                         {"caller_thread", std::this_thread::get_id() == caller}};
            std::lock_guard held(lock);
            std::printf("%s\n", line.dump().c_str());
            std::fflush(stdout);
            outcome = outcome || corvane::user_auth::is_sign_in_attempt_outcome(status);
            arrived.notify_all();
        },
        scenario);
    if (browser)
        manager.sign_in_with_google_auth_async(keep);
    else
        manager.sign_in(*email, *password, keep);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    std::unique_lock held(lock);
    if (browser && cancel_after_ms) {
        const auto cancel_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(*cancel_after_ms);
        if (!arrived.wait_until(held, std::min(cancel_at, deadline), [&] { return outcome; })) {
            held.unlock();
            manager.cancel_async_sign_in();
            held.lock();
        }
    }
    arrived.wait_until(held, deadline, [&] { return outcome; });
    return 0;
}
