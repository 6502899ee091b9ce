// Community profile downloads: the item id is checked, an item already on disk is recognised, the edition's hook
// downloads, and the content that comes back is saved into the profile store and reported to the page.
#include <charconv>

#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

namespace {

// An optional sign, then decimal digits only: from_chars alone would take a second minus after a stripped sign.
std::optional<std::int64_t> _whole_number(const QString& text)
{
    const std::string digits = text.toStdString();
    const bool signed_text = !digits.empty() && (digits[0] == '+' || digits[0] == '-');
    const std::size_t start = signed_text ? 1 : 0;
    if (start == digits.size())
        return std::nullopt;
    for (std::size_t i = start; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9')
            return std::nullopt;
    // The minus stays with the digits, so the most negative value is read too.
    const char* first = digits.data() + (digits[0] == '+' ? 1 : 0);
    const char* last = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

}   // namespace

void OrvelWebcamMainWindow::_onSteamWorkshopProfileDownloadRequested(const QString& requested_item_id)
{
    const QString item_id = requested_item_id.trimmed();
    if (item_id.isEmpty()) {
        _notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(WorkshopProfileDownloadResult::OtherError, QString());
        return;
    }
    const std::optional<std::int64_t> requested_id_int = _whole_number(item_id);
    if (!requested_id_int.has_value()) {
        _notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(WorkshopProfileDownloadResult::OtherError, QString());
        return;
    }
    if (_in_game_camera_profiles_manager) {
        for (const InGameCameraProfileInfo& info : _in_game_camera_profiles_manager->get_profile_infos()) {
            const InGameCameraProfileId& id = info.id();
            const auto* number = std::get_if<std::int64_t>(&id.id());
            if (id.source() == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR && number != nullptr
                && *number == *requested_id_int) {
                _updateUIWithCurrentInGameCameraProfilesList();
                _notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(WorkshopProfileDownloadResult::AlreadyDownloaded,
                                                                            QString());
                return;
            }
        }
    }
    _requestWorkshopProfileDownloadImpl(item_id);
}

void OrvelWebcamMainWindow::_requestWorkshopProfileDownloadImpl(const QString& item_id)
{
    (void)item_id;   // this edition cannot download; the standalone edition can
}

void OrvelWebcamMainWindow::_notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(
    WorkshopProfileDownloadResult result, const QString& filename)
{
    if (_settings_dialog && _settings_dialog->_in_game_camera_settings_widget != nullptr)
        _settings_dialog->_in_game_camera_settings_widget->onSteamWorkshopProfileDownloadRequestCompleted(result, filename);
}

void OrvelWebcamMainWindow::_onWorkshopProfileContentReceived(WorkshopProfileDownloadResult result,
                                                              const QString& json_str)
{
    QString filename;
    if (result == WorkshopProfileDownloadResult::Ok) {
        bool success = false;
        if (_in_game_camera_profiles_manager)
            std::tie(success, filename) = _in_game_camera_profiles_manager->saveSteamWorkshopDownloadedProfileJsonStr(json_str);
        if (success) {
            _updateUIWithCurrentInGameCameraProfilesList();
        } else {
            result = WorkshopProfileDownloadResult::FailedToSave;
            filename.clear();
        }
    }
    _notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(result, filename);
}
