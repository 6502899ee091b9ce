#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include <QObject>

#include <updrift_framework/update_framework.h>

#include "update_helper/UpdateHelperEvents.h"

// The helper's user driver: answers every request at once with the decision the mode needs and turns
// download progress into "download_progress" lines. Main thread only; replies are given a turn later.
class OrvelInstallUserDriver final : public QObject, public updrift::UserDriver
{
    Q_OBJECT

public:
    using EmitEvent = std::function<void(std::string_view event, const EventFields& fields)>;

    OrvelInstallUserDriver(EmitEvent emitEvent, bool installWhenReady);

    void show_update_permission_request(std::function<void(updrift::UpdatePermissionResponse)> reply) override;
    void show_user_initiated_update_check(std::function<void()> cancellation) override;
    void show_update_found(const updrift::UpdateItem& item, const updrift::UserUpdateState& state,
                           std::function<void(int)> reply) override;
    void show_update_release_notes(const std::string& data) override;
    void show_update_release_notes_failed(const updrift::Error& error) override;
    void show_update_not_found(const updrift::Error& error, std::function<void()> acknowledgement) override;
    void show_updater_error(const updrift::Error& error, std::function<void()> acknowledgement) override;
    void show_download_initiated(std::function<void()> cancellation) override;
    void show_download_did_receive_expected_content_length(std::uint64_t length) override;
    void show_download_did_receive_data(std::uint64_t length) override;
    void show_download_did_start_extracting_update() override;
    void show_extraction_progress(double progress) override;
    void show_ready_to_install_and_relaunch(std::function<void(int)> reply) override;
    void show_installing_update(bool application_terminated, std::function<void()> retry_terminating) override;
    void show_update_installed_and_relaunched(bool relaunched, std::function<void()> acknowledgement) override;
    void dismiss_update_installation() override;

    // Writes a progress line when the whole percentage changed since the last one.
    void emitDownloadProgress();

    std::uint64_t expectedContentLength() const { return _expectedContentLength; }
    std::uint64_t downloadedContentLength() const { return _downloadedContentLength; }

private:
    void _later(std::function<void()> work);

    EmitEvent _emitEvent;
    bool _installWhenReady;
    std::uint64_t _expectedContentLength = 0;
    std::uint64_t _downloadedContentLength = 0;
    std::optional<std::uint64_t> _lastDownloadPercent;
};
