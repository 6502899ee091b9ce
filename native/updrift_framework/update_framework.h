#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The appcast-based software-update framework as the update helper uses it. The real framework exists on
// macOS only; make_update_framework() answers the scripted stand-in. Every call and every callback runs on
// the main thread, inside a running Qt event loop.
namespace updrift {

struct Error {
    std::string description;
};

// One update of the feed, as the framework hands it to the helper.
struct UpdateItem {
    std::string version;           // machine-readable version
    std::string display_version;
    bool information_only = false;
};

// The user's decision on an update: the codes the framework's replies carry.
enum UserChoice : int { USER_CHOICE_SKIP = 0, USER_CHOICE_INSTALL = 1, USER_CHOICE_DISMISS = 2 };

// The state of the user interface when an update is found; the helper only passes it on.
struct UserUpdateState {
    bool user_initiated = false;
};

struct UpdatePermissionResponse {
    bool automatic_update_checks = false;
    bool send_system_profile = false;
};

enum class UpdateCheckKind { UPDATES, UPDATES_IN_BACKGROUND, UPDATE_INFORMATION };

class Bundle
{
public:
    explicit Bundle(std::string path) : _path(std::move(path)) {}
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

// Shows each step of an update to the user and brings back the decisions. Reply and acknowledgement
// functions may be called later, but at most once each.
class UserDriver
{
public:
    virtual ~UserDriver() = default;

    virtual void show_update_permission_request(std::function<void(UpdatePermissionResponse)> reply) = 0;
    virtual void show_user_initiated_update_check(std::function<void()> cancellation) = 0;
    virtual void show_update_found(const UpdateItem& item, const UserUpdateState& state,
                                   std::function<void(int choice)> reply) = 0;
    virtual void show_update_release_notes(const std::string& data) = 0;
    virtual void show_update_release_notes_failed(const Error& error) = 0;
    virtual void show_update_not_found(const Error& error, std::function<void()> acknowledgement) = 0;
    virtual void show_updater_error(const Error& error, std::function<void()> acknowledgement) = 0;
    virtual void show_download_initiated(std::function<void()> cancellation) = 0;
    virtual void show_download_did_receive_expected_content_length(std::uint64_t length) = 0;
    virtual void show_download_did_receive_data(std::uint64_t length) = 0;
    virtual void show_download_did_start_extracting_update() = 0;
    virtual void show_extraction_progress(double progress) = 0;
    virtual void show_ready_to_install_and_relaunch(std::function<void(int choice)> reply) = 0;
    virtual void show_installing_update(bool application_terminated, std::function<void()> retry_terminating) = 0;
    virtual void show_update_installed_and_relaunched(bool relaunched, std::function<void()> acknowledgement) = 0;
    virtual void dismiss_update_installation() = 0;
};

// What the updater tells its owner.
class UpdaterDelegate
{
public:
    virtual ~UpdaterDelegate() = default;

    // The feed address to use; none leaves the choice to the framework.
    virtual std::optional<std::string> feed_url_string() = 0;
    virtual void did_find_valid_update(const UpdateItem& item) = 0;
    virtual void did_not_find_update(const Error& reason) = 0;
    virtual void did_not_find_update() = 0;
    virtual void user_did_make_choice(int choice, const UpdateItem& item, const UserUpdateState& state) = 0;
    virtual void did_download_update(const UpdateItem& item) = 0;
    virtual void failed_to_download_update(const UpdateItem& item, const Error& error) = 0;
    virtual void will_install_update(const UpdateItem& item) = 0;
    // The update will be installed when the application quits. True: the delegate takes the installation
    // over and may run `immediate_install` itself.
    virtual bool will_install_update_on_quit(const UpdateItem& item, std::function<void()> immediate_install) = 0;
    virtual void did_abort_with_error(const Error& error) = 0;
    virtual void did_finish_update_cycle(UpdateCheckKind kind, const std::optional<Error>& error) = 0;
};

class Updater
{
public:
    virtual ~Updater() = default;

    virtual std::optional<Error> start() = 0;
    virtual std::optional<std::string> feed_url() const = 0;
    // Both return at once; the answers arrive through the delegate and the user driver.
    virtual void check_for_update_information() = 0;
    virtual void check_for_updates() = 0;
};

class UpdateFramework
{
public:
    virtual ~UpdateFramework() = default;

    // None when the path is no application bundle.
    virtual std::shared_ptr<Bundle> open_bundle(const std::string& path) = 0;
    virtual std::shared_ptr<UserDriver> create_standard_user_driver(const std::shared_ptr<Bundle>& host_bundle) = 0;
    // The delegate must outlive the updater. None when the framework cannot make one.
    virtual std::unique_ptr<Updater> create_updater(const std::shared_ptr<Bundle>& host_bundle,
                                                    const std::shared_ptr<Bundle>& application_bundle,
                                                    std::shared_ptr<UserDriver> user_driver,
                                                    UpdaterDelegate* delegate) = 0;
};

// The environment variable that names the stand-in's scenario file.
inline constexpr const char* SCENARIO_ENVIRONMENT_VARIABLE = "ORVEL_UPDRIFT_FRAMEWORK_SCENARIO";

// The stand-in: a folder opens as a bundle; without a scenario an updater fails to start with
// "Update framework is not available on this platform"; with one it plays the scenario's steps.
std::unique_ptr<UpdateFramework> make_update_framework();

}   // namespace updrift
