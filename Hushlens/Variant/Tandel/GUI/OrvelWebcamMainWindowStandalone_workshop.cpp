// Community profiles through the account service: the content request and its answer, mapped onto the window's
// download result and handed to the GUI thread.
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"

void OrvelWebcamMainWindowStandalone::_requestWorkshopProfileDownloadImpl(const QString& item_id)
{
    if (!_user_authentication_manager)
        return;   // quitting: the request is dropped
    _user_authentication_manager->request_workshop_profile_content(
        item_id.toStdString(),
        [this](const corvane::user_auth::WorkshopProfileContentServiceResult& result, const std::string& content) {
            _onWorkshopProfileContentReceivedServiceCallback(result, content);
        },
        WORKSHOP_PROFILE_CONTENT_TIMEOUT_SEC);
}

WorkshopProfileDownloadResult OrvelWebcamMainWindowStandalone::_workshopProfileDownloadResultFromService(
    const corvane::user_auth::WorkshopProfileContentServiceResult& service_result)
{
    const std::optional<int> value = service_result.value;
    if (!value.has_value() || *value < static_cast<int>(WorkshopProfileDownloadResult::Ok)
        || *value > static_cast<int>(WorkshopProfileDownloadResult::AlreadyDownloaded))
        return WorkshopProfileDownloadResult::OtherError;
    return static_cast<WorkshopProfileDownloadResult>(*value);
}

void OrvelWebcamMainWindowStandalone::_onWorkshopProfileContentReceivedServiceCallback(
    const corvane::user_auth::WorkshopProfileContentServiceResult& service_result, const std::string& json_str)
{
    // The service's thread: no window state here; the queued signal carries copies to the GUI thread.
    emit _workshop_profile_content_received(_workshopProfileDownloadResultFromService(service_result),
                                            QString::fromStdString(json_str));
}
