#pragma once
#include <optional>

#include <QFrame>
#include <QString>

#include "Hushlens/GUI/APIDefinitions.h"

class ElidedNameMessage;
class QHideEvent;
class QLabel;
class QLineEdit;
class QTimer;
class ToolTipCapablePushButton;

inline constexpr int WORKSHOP_DOWNLOAD_INPUT_MAX_LENGTH = 500;
inline constexpr int WORKSHOP_DOWNLOAD_STATUS_CLEAR_DELAY_MS = 10000;
inline constexpr int COMMUNITY_DISCOVER_REENABLE_DELAY_MS = 2000;

// The item id in a pasted text: the text itself when it is all digits (leading zeros kept), else the digits right
// after the first "?id="; none otherwise. Digits are Unicode decimal digits.
std::optional<QString> _normalize_workshop_item_id(const QString& text);

// The community row of the immersive camera page: browse the workshop, publish the current profile, and in URL mode
// download an item by id or address with a status line under the row. It decides nothing: it emits requests and
// shows what the page reports. GUI thread only.
class CommunitySettingsWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool downloadThroughURL READ downloadThroughURL WRITE _writeDownloadThroughURL)

public:
    explicit CommunitySettingsWidget(QWidget* parent = nullptr);

    void setWorkshopDownloadCompleted(WorkshopProfileDownloadResult result,
                                      const std::optional<QString>& display_name = std::nullopt);
    void setUploadButtonState(bool visible, bool enabled, const QString& text, const QString& tooltip_description);
    void setCommunityTooltipDescriptions(const QString& discover_description,
                                         const std::optional<QString>& download_description = std::nullopt);
    void setDownloadThroughURLMode(bool download_through_url);   // writes the property
    bool downloadThroughURL() const { return _download_through_url_mode; }

    void _onDiscoverClicked();
    void _onWorkshopDownloadTriggered();
    void _clearWorkshopDownloadStatus();
    // `name` takes the message's "{display_name}".
    void _setWorkshopDownloadStatus(const QString& message, bool is_error,
                                    const std::optional<QString>& name = std::nullopt);
    void _setLineEditErrorState(bool has_error);
    void _writeDownloadThroughURL(bool value);

    ToolTipCapablePushButton* _upload_profile_to_community_button = nullptr;
    ToolTipCapablePushButton* _discover_profiles_button = nullptr;
    QTimer* _discover_reenable_timer = nullptr;
    ToolTipCapablePushButton* _download_profile_from_steam_workshop_mirror_button = nullptr;
    QLineEdit* _workshop_download_item_id_edit = nullptr;
    QLabel* _workshop_download_status_label = nullptr;
    ElidedNameMessage* _workshop_download_status = nullptr;   // sets the label's text
    QTimer* _status_clear_timer = nullptr;
    int _status_clear_delay_ms = WORKSHOP_DOWNLOAD_STATUS_CLEAR_DELAY_MS;   // tests shorten it

signals:
    void uploadRequested();
    void discoverRequested();
    void workshopDownloadRequested(const QString& item_id);
    void toolTipNeedsUpdate(const QString& title, const QString& description);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    bool _download_through_url_mode = false;
};
