#include "Hushlens/GUI/CommunitySettingsWidget.h"

#include "Common/GUI/Repolish.h"

CommunitySettingsWidget::CommunitySettingsWidget(QWidget* parent)
    : QFrame(parent)
{
}

void CommunitySettingsWidget::setWorkshopDownloadCompleted(WorkshopProfileDownloadResult result,
                                                           const std::optional<QString>& display_name)
{
    _last_download_outcome = DownloadOutcome{result, display_name};
}

void CommunitySettingsWidget::setUploadButtonState(bool visible, bool enabled, const QString& text,
                                                   const QString& tooltip_description)
{
    _upload_button_state = UploadButtonState{visible, enabled, text, tooltip_description};
}

void CommunitySettingsWidget::setCommunityTooltipDescriptions(const QString& discover_description,
                                                              const std::optional<QString>& download_description)
{
    _discover_description = discover_description;
    if (download_description)
        _download_description = download_description;
}

void CommunitySettingsWidget::setDownloadThroughURLMode(bool download_through_url)
{
    _download_through_url = download_through_url;
    repolish(this);
}
