#include "update_helper/OrvelInstallUserDriver.h"

#include <string>

#include <QTimer>

OrvelInstallUserDriver::OrvelInstallUserDriver(EmitEvent emitEvent, bool installWhenReady)
    : _emitEvent(std::move(emitEvent))
    , _installWhenReady(installWhenReady)
{
}

void OrvelInstallUserDriver::_later(std::function<void()> work)
{
    QTimer::singleShot(0, this, std::move(work));
}

void OrvelInstallUserDriver::show_update_permission_request(
    std::function<void(updrift::UpdatePermissionResponse)> reply)
{
    _later([reply = std::move(reply)] {
        reply(updrift::UpdatePermissionResponse{.automatic_update_checks = false, .send_system_profile = false});
    });
}

void OrvelInstallUserDriver::show_user_initiated_update_check(std::function<void()>) {}

void OrvelInstallUserDriver::show_update_found(const updrift::UpdateItem& item, const updrift::UserUpdateState&,
                                               std::function<void(int)> reply)
{
    const int choice = item.information_only ? updrift::USER_CHOICE_DISMISS : updrift::USER_CHOICE_INSTALL;
    _later([reply = std::move(reply), choice] { reply(choice); });
}

void OrvelInstallUserDriver::show_update_release_notes(const std::string&) {}

void OrvelInstallUserDriver::show_update_release_notes_failed(const updrift::Error&) {}

void OrvelInstallUserDriver::show_update_not_found(const updrift::Error&, std::function<void()> acknowledgement)
{
    _later(std::move(acknowledgement));
}

void OrvelInstallUserDriver::show_updater_error(const updrift::Error&, std::function<void()> acknowledgement)
{
    _later(std::move(acknowledgement));
}

void OrvelInstallUserDriver::show_download_initiated(std::function<void()>) {}

void OrvelInstallUserDriver::show_download_did_receive_expected_content_length(std::uint64_t length)
{
    _expectedContentLength = length;
    _downloadedContentLength = 0;
    _lastDownloadPercent.reset();
    emitDownloadProgress();
}

void OrvelInstallUserDriver::show_download_did_receive_data(std::uint64_t length)
{
    _downloadedContentLength += length;
    emitDownloadProgress();
}

void OrvelInstallUserDriver::show_download_did_start_extracting_update() {}

void OrvelInstallUserDriver::show_extraction_progress(double) {}

void OrvelInstallUserDriver::show_ready_to_install_and_relaunch(std::function<void(int)> reply)
{
    const int choice = _installWhenReady ? updrift::USER_CHOICE_INSTALL : updrift::USER_CHOICE_DISMISS;
    _later([reply = std::move(reply), choice] { reply(choice); });
}

void OrvelInstallUserDriver::show_installing_update(bool, std::function<void()>) {}

void OrvelInstallUserDriver::show_update_installed_and_relaunched(bool, std::function<void()> acknowledgement)
{
    _later(std::move(acknowledgement));
}

void OrvelInstallUserDriver::dismiss_update_installation() {}

void OrvelInstallUserDriver::emitDownloadProgress()
{
    if (_expectedContentLength == 0)
        return;
    // 128-bit product: received x 100 stays exact for any 64-bit count.
    const unsigned __int128 scaled = static_cast<unsigned __int128>(_downloadedContentLength) * 100U;
    const unsigned __int128 ratio = scaled / _expectedContentLength;
    const std::uint64_t percent = ratio > 100U ? 100U : static_cast<std::uint64_t>(ratio);
    if (_lastDownloadPercent && *_lastDownloadPercent == percent)
        return;
    _lastDownloadPercent = percent;
    _emitEvent("download_progress", {{"bytes", std::to_string(_downloadedContentLength)},
                                     {"total_bytes", std::to_string(_expectedContentLength)},
                                     {"percent", std::to_string(percent)}});
}
