#include "Hushlens/GUI/CommunitySettingsWidget.h"

#include <utility>

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/ElidedNameMessage.h"
#include "Common/GUI/Repolish.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/UIStrings.h"

namespace {

// A digit is any character with a digit value: decimal digits of every script and digit forms such as
// superscripts, not fractions or numerals. Answers the length in UTF-16 units of the digit at `at`, 0 for none.
qsizetype _digit_length_at(const QString& text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::digitValue(QChar::surrogateToUcs4(c, text[at + 1])) >= 0 ? 2 : 0;
    return c.digitValue() >= 0 ? 1 : 0;
}

// The end of the run of digits that starts at `at`.
qsizetype _digit_run_end(const QString& text, qsizetype at)
{
    while (at < text.size()) {
        const qsizetype length = _digit_length_at(text, at);
        if (length == 0)
            break;
        at += length;
    }
    return at;
}

// The status label's "downloadStatus" property: the sheet colours each outcome.
const char* const DOWNLOAD_STATUS_PROPERTY = "downloadStatus";

}   // namespace

std::optional<QString> _normalize_workshop_item_id(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (_digit_run_end(s, 0) == s.size())
        return s;
    const QString marker = QStringLiteral("?id=");
    const qsizetype at = s.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const qsizetype end = _digit_run_end(s, at + marker.size());
    if (end == at + marker.size())
        return std::nullopt;
    return s.mid(at + marker.size(), end - at - marker.size());
}

CommunitySettingsWidget::CommunitySettingsWidget(QWidget* parent)
    : QFrame(parent)
{
    const auto relay = [this](ToolTipCapablePushButton* button) {
        connect(button, &ToolTipCapablePushButton::toolTipNeedsUpdate, this, &CommunitySettingsWidget::toolTipNeedsUpdate);
    };
    _upload_profile_to_community_button = new ToolTipCapablePushButton(
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_UPLOAD_TO_COMMUNITY_BUTTON()),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_UPLOAD_TO_COMMUNITY_TOOLTIP_TITLE()),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_UPLOAD_TO_COMMUNITY_TOOLTIP_DESCRIPTION()), this);
    _upload_profile_to_community_button->setObjectName("CommunityShareYourProfileButton");
    _upload_profile_to_community_button->setFocusPolicy(Qt::NoFocus);
    _upload_profile_to_community_button->setEnabled(false);
    connect(_upload_profile_to_community_button, &QPushButton::clicked, this, &CommunitySettingsWidget::uploadRequested);
    relay(_upload_profile_to_community_button);

    _discover_profiles_button = new ToolTipCapablePushButton(
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_DISCOVER_PROFILES_BUTTON()),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_DISCOVER_PROFILES_TOOLTIP_TITLE()),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_DISCOVER_PROFILES_TOOLTIP_DESCRIPTION()), this);
    _discover_profiles_button->setObjectName("CommunityDiscoverProfilesButton");
    _discover_profiles_button->setFocusPolicy(Qt::NoFocus);
    connect(_discover_profiles_button, &QPushButton::clicked, this, &CommunitySettingsWidget::_onDiscoverClicked);
    relay(_discover_profiles_button);

    _discover_reenable_timer = new QTimer(this);
    _discover_reenable_timer->setSingleShot(true);
    _discover_reenable_timer->setInterval(COMMUNITY_DISCOVER_REENABLE_DELAY_MS);
    connect(_discover_reenable_timer, &QTimer::timeout, _discover_profiles_button, [this] {
        _discover_profiles_button->setEnabled(true);
    });

    _download_profile_from_steam_workshop_mirror_button = new ToolTipCapablePushButton(
        tr_global(QStringLiteral("Download")),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_WORKSHOP_DOWNLOAD_BUTTON_TOOLTIP_TITLE()),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_WORKSHOP_DOWNLOAD_BUTTON_TOOLTIP_DESCRIPTION()), this);
    _download_profile_from_steam_workshop_mirror_button->setObjectName("CommunityDownloadProfileRow1Button");
    _download_profile_from_steam_workshop_mirror_button->setFocusPolicy(Qt::NoFocus);
    _download_profile_from_steam_workshop_mirror_button->hide();
    connect(_download_profile_from_steam_workshop_mirror_button, &QPushButton::clicked, this,
            &CommunitySettingsWidget::_onWorkshopDownloadTriggered);
    relay(_download_profile_from_steam_workshop_mirror_button);

    auto* buttons_layout = new QHBoxLayout();
    buttons_layout->setContentsMargins(0, 0, 0, 0);
    buttons_layout->setSpacing(8);
    buttons_layout->addWidget(_discover_profiles_button);
    buttons_layout->addWidget(_upload_profile_to_community_button);
    buttons_layout->addWidget(_download_profile_from_steam_workshop_mirror_button);
    auto* buttons_container = new QFrame(this);
    buttons_container->setLayout(buttons_layout);

    auto* section_row = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION()), buttons_container, std::nullopt, nullptr,
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_TOOLTIP_TITLE()),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_TOOLTIP_DESCRIPTION()), this);
    connect(section_row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this, &CommunitySettingsWidget::toolTipNeedsUpdate);

    _workshop_download_item_id_edit = new QLineEdit(this);
    _workshop_download_item_id_edit->setMaxLength(WORKSHOP_DOWNLOAD_INPUT_MAX_LENGTH);
    _workshop_download_item_id_edit->setPlaceholderText(
        tr_global(QStringLiteral("Paste Workshop Item URL or ID (eg. 3150461239)")));
    connect(_workshop_download_item_id_edit, &QLineEdit::textChanged, this,
            &CommunitySettingsWidget::_clearWorkshopDownloadStatus);
    connect(_workshop_download_item_id_edit, &QLineEdit::returnPressed, this,
            &CommunitySettingsWidget::_onWorkshopDownloadTriggered);
    _workshop_download_item_id_edit->hide();

    auto* framed_block = new QFrame(this);
    framed_block->setObjectName("CommunitySettingsWidgetFrame");
    auto* framed_layout = new QVBoxLayout(framed_block);
    framed_layout->setContentsMargins(0, 0, 0, 0);
    framed_layout->setSpacing(0);
    framed_layout->addWidget(section_row);
    framed_layout->addWidget(_workshop_download_item_id_edit);

    _workshop_download_status_label = new QLabel(this);
    _workshop_download_status_label->setTextFormat(Qt::PlainText);   // names the downloaded profile
    _workshop_download_status_label->setObjectName("WorkshopDownloadStatusLabel");
    _workshop_download_status_label->setWordWrap(true);
    // The status is one line: a long name is cut there so the outcome stays in view.
    _workshop_download_status = new ElidedNameMessage(_workshop_download_status_label, ElidedNameMessage::Lines::One);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(framed_block);
    layout->addWidget(_workshop_download_status_label);
    layout->addStretch();

    _status_clear_timer = new QTimer(this);
    _status_clear_timer->setSingleShot(true);
    connect(_status_clear_timer, &QTimer::timeout, this, &CommunitySettingsWidget::_clearWorkshopDownloadStatus);
}

void CommunitySettingsWidget::_onDiscoverClicked()
{
    _discover_profiles_button->setEnabled(false);
    // The disabled look is on screen before anything the request starts.
    _discover_profiles_button->repaint();
    _discover_reenable_timer->start();
    emit discoverRequested();
}

void CommunitySettingsWidget::_onWorkshopDownloadTriggered()
{
    const QString raw = _workshop_download_item_id_edit->text().trimmed();
    const std::optional<QString> item_id = raw.isEmpty() ? std::nullopt : _normalize_workshop_item_id(raw);
    if (raw.isEmpty() || raw.size() > _workshop_download_item_id_edit->maxLength() || !item_id) {
        _setWorkshopDownloadStatus(tr_global(QStringLiteral("Please enter a valid workshop URL or item ID.")), true);
        return;
    }
    _download_profile_from_steam_workshop_mirror_button->setEnabled(false);
    _download_profile_from_steam_workshop_mirror_button->repaint();
    _workshop_download_item_id_edit->setEnabled(false);
    _setWorkshopDownloadStatus(tr_global(QStringLiteral("Downloading…")), false);
    emit workshopDownloadRequested(*item_id);
}

void CommunitySettingsWidget::setWorkshopDownloadCompleted(WorkshopProfileDownloadResult result,
                                                           const std::optional<QString>& display_name)
{
    _download_profile_from_steam_workshop_mirror_button->setEnabled(true);
    _workshop_download_item_id_edit->setEnabled(true);
    const QString name = display_name && !display_name->isEmpty() ? *display_name : QStringLiteral("\u2014");
    const auto translated = [](const char* text) { return tr_global(QString::fromUtf8(text)); };
    if (result == WorkshopProfileDownloadResult::Ok) {
        // Emptied first: emptying the field clears the status through textChanged.
        _workshop_download_item_id_edit->clear();
        _setWorkshopDownloadStatus(translated("Profile \"{display_name}\" downloaded sucessfully."), false, name);
        return;
    }
    // Every other outcome is told as an error, an item that was there already too.
    static const std::pair<WorkshopProfileDownloadResult, const char*> ERROR_TEXTS[] = {
        {WorkshopProfileDownloadResult::AlreadyDownloaded, "Profile \"{display_name}\" already downloaded."},
        {WorkshopProfileDownloadResult::NotFound, "Workshop item not found. Check the URL or ID and try again."},
        {WorkshopProfileDownloadResult::Timeout, "Download timed out. Check your connection and try again."},
        {WorkshopProfileDownloadResult::PermissionDenied, "You don't have permission to access this item."},
        {WorkshopProfileDownloadResult::OtherError, "Download failed. Please try again later."},
        {WorkshopProfileDownloadResult::FailedToSave, "Download succeeded but saving the profile failed."},
    };
    for (const auto& [known, text] : ERROR_TEXTS) {
        if (known == result) {
            _setWorkshopDownloadStatus(translated(text), true, name);
            return;
        }
    }
    _clearWorkshopDownloadStatus();
}

void CommunitySettingsWidget::_setWorkshopDownloadStatus(const QString& message, bool is_error,
                                                         const std::optional<QString>& name)
{
    _status_clear_timer->stop();
    _workshop_download_status_label->setProperty(DOWNLOAD_STATUS_PROPERTY,
                                                 is_error ? QStringLiteral("error") : QStringLiteral("success"));
    repolish(_workshop_download_status_label);
    // Measured with the font the repolish gave.
    _workshop_download_status->setMessage(message, QStringLiteral("{display_name}"), name);
    _setLineEditErrorState(is_error);
    _status_clear_timer->start(_status_clear_delay_ms);
}

void CommunitySettingsWidget::_clearWorkshopDownloadStatus()
{
    _status_clear_timer->stop();
    _workshop_download_status->clear();
    _workshop_download_status_label->setProperty(DOWNLOAD_STATUS_PROPERTY, QString());
    repolish(_workshop_download_status_label);
    _setLineEditErrorState(false);
}

void CommunitySettingsWidget::_setLineEditErrorState(bool has_error)
{
    _workshop_download_item_id_edit->setProperty("hasError", has_error);
    repolish(_workshop_download_item_id_edit);
}

void CommunitySettingsWidget::setUploadButtonState(bool visible, bool enabled, const QString& text,
                                                   const QString& tooltip_description)
{
    _upload_profile_to_community_button->setVisible(visible);
    _upload_profile_to_community_button->setEnabled(enabled);
    _upload_profile_to_community_button->setText(text);
    _upload_profile_to_community_button->setTooltipDescriptionText(tooltip_description);
}

void CommunitySettingsWidget::setCommunityTooltipDescriptions(const QString& discover_description,
                                                              const std::optional<QString>& download_description)
{
    _discover_profiles_button->setTooltipDescriptionText(discover_description);
    if (download_description)
        _download_profile_from_steam_workshop_mirror_button->setTooltipDescriptionText(*download_description);
}

void CommunitySettingsWidget::setDownloadThroughURLMode(bool download_through_url)
{
    setProperty("downloadThroughURL", download_through_url);
}

void CommunitySettingsWidget::_writeDownloadThroughURL(bool value)
{
    if (value == _download_through_url_mode)
        return;
    _download_through_url_mode = value;
    _upload_profile_to_community_button->setVisible(!value);
    _download_profile_from_steam_workshop_mirror_button->setVisible(value);
    _workshop_download_item_id_edit->setVisible(value);
    _clearWorkshopDownloadStatus();
    repolish(this);
}

void CommunitySettingsWidget::hideEvent(QHideEvent* event)
{
    _clearWorkshopDownloadStatus();
    _workshop_download_item_id_edit->clear();
    QFrame::hideEvent(event);
}
