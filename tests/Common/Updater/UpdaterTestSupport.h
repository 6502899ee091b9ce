#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>

#include "Common/Updater/metadata_signature.h"
#include "Common/Updater/updater.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchFolder.h"

namespace updater_test {

// The feed's publisher key of the tests; only the tests know its private half.
inline const std::string TEST_SEED_BASE64 = "T3J2ZWwgdXBkYXRlIHRlc3Qgc2VlZCAtIDMyIGJ5dGU=";

inline std::string test_public_key()
{
    return metadata_signature::public_key_for_private_key(TEST_SEED_BASE64);
}

// The controller with its internal steps reachable.
class TestController : public SoftwareUpdateController
{
public:
    using SoftwareUpdateController::SoftwareUpdateController;
    using SoftwareUpdateController::_read_state_json;
    using SoftwareUpdateController::_write_state_json;
    using SoftwareUpdateController::_remove_state_file;
    using SoftwareUpdateController::_run_native_updater;
    using SoftwareUpdateController::_stage_linux_update;
    using SoftwareUpdateController::_fetch_release_notes;
    using SoftwareUpdateController::_fetch_signed_bytes;
    using SoftwareUpdateController::_fetch_url_bytes;
    using SoftwareUpdateController::_fetch_metadata;
    using SoftwareUpdateController::_check_for_updates;
    using SoftwareUpdateController::_on_native_update_stage_event;
    using SoftwareUpdateController::_mark_release_notes_pending;
    using SoftwareUpdateController::_release_notes_were_viewed;
    using SoftwareUpdateController::_sanitize_error_message;
    using SoftwareUpdateController::_start_worker;
    using SoftwareUpdateController::_find_channel;
    using SoftwareUpdateController::_platform_entry;
    using SoftwareUpdateController::_record_successful_check;
    using SoftwareUpdateController::_automatic_check_is_due;
    using SoftwareUpdateController::_migrate_pending_release_notes_document;
    using SoftwareUpdateController::_install_staged_update;
    using SoftwareUpdateController::_launch_linux_staged_update;
    using SoftwareUpdateController::_check_once_after_startup;
    using SoftwareUpdateController::_stage_macos_update;
    using SoftwareUpdateController::_stage_windows_update;
    using SoftwareUpdateController::_schedule_windows_staged_update;
    using SoftwareUpdateController::_windows_public_ed_key;
    using SoftwareUpdateController::_launch_macos_staged_update;
    using SoftwareUpdateController::_check_automatically_if_due;
    using SoftwareUpdateController::_periodic_timer;
    using SoftwareUpdateController::_startup_timer;
};

// Serves files by path (query ignored); a missing path answers 404. Files can be signed with the test seed.
class FeedServer
{
public:
    FeedServer()
        : _server([this](const orvel_test::HttpRequest& request) { return _answer(request); })
    {
    }

    void put(const std::string& path, const std::string& body, int status = 200)
    {
        std::lock_guard held(_lock);
        _files[path] = orvel_test::HttpResponse{status, status == 200 ? "OK" : "Error", {}, body};
    }
    // The document and its detached signature beside it.
    void put_signed(const std::string& path, const std::string& body)
    {
        put(path, body);
        put(path + ".sig", metadata_signature::sign_bytes(body, TEST_SEED_BASE64) + "\n");
    }
    // The path is taken and never answered, as by a server that hangs.
    void put_silent(const std::string& path)
    {
        orvel_test::HttpResponse silent;
        silent.never_answer = true;
        std::lock_guard held(_lock);
        _files[path] = silent;
    }
    bool wait_for_requests(std::size_t count) const { return _server.wait_for_requests(count, 30000); }
    void remove(const std::string& path)
    {
        std::lock_guard held(_lock);
        _files.erase(path);
    }

    std::string base() const { return _server.url("/orvel"); }
    std::vector<orvel_test::HttpRequest> requests() const { return _server.requests(); }
    std::vector<std::string> targets() const
    {
        std::vector<std::string> out;
        for (const auto& request : _server.requests())
            out.push_back(request.target);
        return out;
    }

private:
    orvel_test::HttpResponse _answer(const orvel_test::HttpRequest& request)
    {
        const std::string path = request.target.substr(0, request.target.find('?'));
        std::lock_guard held(_lock);
        const auto it = _files.find(path);
        if (it == _files.end())
            return orvel_test::HttpResponse{404, "Not Found", {}, "missing"};
        return it->second;
    }

    std::mutex _lock;
    std::map<std::string, orvel_test::HttpResponse> _files;
    orvel_test::LocalHttpServer _server;
};

// Every record the controller emits, in order.
struct Recorder {
    std::vector<MetadataRefreshStatus> metadata;
    std::vector<UpdateCheckStatus> checks;
    std::vector<UpdateStageStatus> stages;
    std::vector<UpdateStageProgressStatus> progress;
    std::vector<UpdateApplyStatus> applies;
    int shutdown_requests = 0;
    std::unique_ptr<QObject> context = std::make_unique<QObject>();   // ends the connections with the recorder

    void attach(SoftwareUpdateController& controller)
    {
        QObject::connect(&controller, &SoftwareUpdateController::metadataRefreshStatusChanged, context.get(),
                         [this](const MetadataRefreshStatus& s) { metadata.push_back(s); });
        QObject::connect(&controller, &SoftwareUpdateController::updateCheckStatusChanged, context.get(),
                         [this](const UpdateCheckStatus& s) { checks.push_back(s); });
        QObject::connect(&controller, &SoftwareUpdateController::updateStageStatusChanged, context.get(),
                         [this](const UpdateStageStatus& s) { stages.push_back(s); });
        QObject::connect(&controller, &SoftwareUpdateController::updateStageProgressChanged, context.get(),
                         [this](const UpdateStageProgressStatus& s) { progress.push_back(s); }, Qt::QueuedConnection);
        QObject::connect(&controller, &SoftwareUpdateController::updateApplyStatusChanged, context.get(),
                         [this](const UpdateApplyStatus& s) { applies.push_back(s); });
        QObject::connect(&controller, &SoftwareUpdateController::applicationShutdownRequested, context.get(),
                         [this] { ++shutdown_requests; });
    }
};

// Runs the event loop until the condition holds; false after the time limit (scaled by the load).
inline bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

inline bool finished(SoftwareUpdateOperationPhase phase)
{
    return phase != SoftwareUpdateOperationPhase::STARTED;
}

// Info of a running build 53112 "2.6.3" with the test key, and a scratch state folder.
class UpdaterTest : public orvel_test::ScratchHomeTest
{
protected:
    UpdaterTest()
    {
        Info::reset_for_testing();
        Info::initialize({{"BUILD_ID", QString("53112")},
                          {"version", QString("2.6.3")},
                          {"UPDATE_METADATA_PUBLIC_KEY_BASE64", QString::fromStdString(test_public_key())}});
    }
    ~UpdaterTest() override { Info::reset_for_testing(); }

    ConfigIni config(const std::string& token = {}) const
    {
        ConfigIni ini;
        ini.update_feed_base_url = feed.base();
        ini.update_feed_sas_token = token;
        return ini;
    }
    std::filesystem::path state_dir() const { return home() / "updates"; }

    FeedServer feed;
    orvel_test::LogCapture log;
};

}   // namespace updater_test

namespace updater_test {

// A channels document with one "stable" channel whose entry for `platform_key` is `entry`.
inline std::string channels_document(const UpdateJson& entry, const std::string& platform_key = "linux")
{
    UpdateJson channel = UpdateJson::object();
    channel["id"] = "stable";
    channel["display"] = "Stable";
    channel["platforms"] = UpdateJson::object({{platform_key, entry}});
    UpdateJson document = UpdateJson::object();
    document["channels"] = UpdateJson::array({channel});
    document["default"] = "stable";
    return document.dump(2) + "\n";
}

inline UpdateJson linux_entry(const std::string& build_id, const std::string& version = "2.7.0")
{
    UpdateJson entry = UpdateJson::object();
    entry["build_id"] = build_id;
    if (!version.empty())
        entry["version"] = version;
    entry["zsync_url"] = "Orvel.AppImage.zsync";
    return entry;
}

// The staged-update record a Linux stage leaves for the AppImage at `appimage` (which must exist), with `members`
// over the usual channel "stable" and build 53113.
inline std::string staged_linux_record(const std::filesystem::path& appimage,
                                       const UpdateJson& members = UpdateJson::object())
{
    UpdateJson record = UpdateJson::object({{"channel_id", "stable"}, {"build_id", "53113"}, {"platform", "Linux"}});
    record["artifact_path"] = appimage.string();
    record["artifact_identity"] = updater::_file_identity_json(appimage);
    for (const auto& [key, value] : members.items())
        record[key] = value;
    return record.dump();
}

}   // namespace updater_test
