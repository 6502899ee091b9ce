#pragma once
#include <optional>

#include <QFrame>
#include <QString>

#include "Hushlens/GUI/APIDefinitions.h"

// The community row of the immersive camera page: browse, publish, and download a workshop item by id or address.
// For now it keeps the states the page hands it and builds no widgets.
class CommunitySettingsWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool downloadThroughURL READ downloadThroughURL WRITE setDownloadThroughURLMode)

public:
    explicit CommunitySettingsWidget(QWidget* parent = nullptr);

    void setWorkshopDownloadCompleted(WorkshopProfileDownloadResult result,
                                      const std::optional<QString>& display_name = std::nullopt);
    void setUploadButtonState(bool visible, bool enabled, const QString& text, const QString& tooltip_description);
    void setCommunityTooltipDescriptions(const QString& discover_description,
                                         const std::optional<QString>& download_description = std::nullopt);
    void setDownloadThroughURLMode(bool download_through_url);
    bool downloadThroughURL() const { return _download_through_url; }

    struct UploadButtonState {
        bool visible = false;
        bool enabled = false;
        QString text;
        QString tooltip_description;
    };
    const UploadButtonState& uploadButtonState() const { return _upload_button_state; }
    struct DownloadOutcome {
        WorkshopProfileDownloadResult result;
        std::optional<QString> display_name;
    };
    const std::optional<DownloadOutcome>& lastDownloadOutcome() const { return _last_download_outcome; }

signals:
    void uploadRequested();
    void discoverRequested();
    void workshopDownloadRequested(const QString& item_id);
    void toolTipNeedsUpdate(const QString& title, const QString& description);

private:
    bool _download_through_url = false;
    UploadButtonState _upload_button_state;
    std::optional<DownloadOutcome> _last_download_outcome;
    QString _discover_description;
    std::optional<QString> _download_description;
};
