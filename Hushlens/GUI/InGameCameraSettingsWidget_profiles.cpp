// The profile section: picker entries and selection, the tool buttons and their dialogs, the community row,
// publishing, the information box and the attention animations.
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Common/GUI/DropPushButton.h"
#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/FramelessCustomWindow.h"
#include "Common/GUI/HighlightWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SimpleInfoBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/GUI/CommunitySettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget_picker.h"
#include "Hushlens/GUI/ProfileEditDialog.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/UIStrings.h"

namespace {

// The icon comes from the style sheet through the object name.
ToolTipCapableQToolButton* _tool_button(InGameCameraSettingsWidget* page, const QString& tooltip_title,
                                        const QString& tooltip_description, const char* object_name)
{
    auto* button = new ToolTipCapableQToolButton(tr_global(tooltip_title), tr_global(tooltip_description), page);
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(QString::fromLatin1(object_name));
    QObject::connect(button, &ToolTipCapableQToolButton::toolTipNeedsUpdate, page,
                     &SettingsTabInnerWidget::toolTipNeedsUpdate);
    return button;
}

void _set_grayed_overlay(QWidget* page, bool visible)
{
    if (auto* window = qobject_cast<FramelessCustomWindow*>(page->window()))
        window->setGrayedOverlayVisible(visible);
}

QStringList _text_list(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

// The button's width is fixed by the style sheet, so it is known before the first layout; the text keeps
// clear of both the arrow and the padding the sheet reserves for it.
QString _elided_to_text_room(DropPushButton* button, const QString& text)
{
    button->ensurePolished();
    const bool fixed_width = button->minimumWidth() == button->maximumWidth();
    if (!fixed_width && !button->isVisible())
        return text;   // no width of its own before the first layout: the whole text, not an empty ellipsis
    const int width = fixed_width ? button->maximumWidth() : button->width();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, width, qMax(button->height(), button->sizeHint().height()));
    const int padded_room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int room = qMin(padded_room, width - button->iconWidth());
    if (room <= 0)
        return text;
    return QFontMetrics(button->font()).elidedText(text, Qt::ElideRight, room);
}

QString _escaped_tr(const QString& text_no_tr)
{
    return tr_global(text_no_tr).toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#x27;"));
}

}   // namespace

void InGameCameraSettingsWidget::_buildProfileManagementSettings(QVBoxLayout* content_layout)
{
    _current_profile_drop_button = new TooltipCapableDropPushButton(QString(), QString(), QString(), this);
    _current_profile_drop_button->setObjectName(QStringLiteral("CurrentProfileButton"));
    _current_profile_drop_button->setFocusPolicy(Qt::NoFocus);

    _profile_section_header =
        new SettingsTabSectionHeader(tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_PROFILE_SECTION()), this);

    _profile_selection_combo = new ProfilesComboBoxWidget(
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_PROFILE_SELECTION_TOOLTIP_TITLE()),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_PROFILE_SELECTION_TOOLTIP_DESCRIPTION()), this);
    _profile_selection_combo->setIconSize(QSize(16, 16));

    _profile_management_buttons_widget = new QFrame(this);
    _profile_management_buttons_widget->setObjectName(QStringLiteral("ProfileManagementButtonsWidget"));
    auto* buttons_layout = new QHBoxLayout(_profile_management_buttons_widget);
    buttons_layout->setContentsMargins(0, 0, 0, 0);
    buttons_layout->setSpacing(0);
    _new_profile_icon_button = _tool_button(this, UIStrings::IN_GAME_CAMERA_SETTINGS_NEW_PROFILE_TOOLTIP_TITLE(),
                                            UIStrings::IN_GAME_CAMERA_SETTINGS_NEW_PROFILE_TOOLTIP_DESCRIPTION(),
                                            "InGameCameraNewProfileToolButton");
    _delete_profile_icon_button = _tool_button(this, UIStrings::IN_GAME_CAMERA_SETTINGS_DELETE_PROFILE_TOOLTIP_TITLE(),
                                               UIStrings::IN_GAME_CAMERA_SETTINGS_DELETE_PROFILE_TOOLTIP_DESCRIPTION(),
                                               "InGameCameraDeleteProfileToolButton");
    _duplicate_profile_icon_button =
        _tool_button(this, UIStrings::IN_GAME_CAMERA_SETTINGS_DUPLICATE_PROFILE_TOOLTIP_TITLE(),
                     UIStrings::IN_GAME_CAMERA_SETTINGS_DUPLICATE_PROFILE_TOOLTIP_DESCRIPTION(),
                     "InGameCameraDuplicateProfileToolButton");
    _open_profiles_folder_icon_button =
        _tool_button(this, UIStrings::IN_GAME_CAMERA_SETTINGS_OPEN_PROFILES_FOLDER_TOOLTIP_TITLE(),
                     UIStrings::IN_GAME_CAMERA_SETTINGS_OPEN_PROFILES_FOLDER_TOOLTIP_DESCRIPTION(),
                     "InGameCameraOpenProfilesFolderToolButton");
    _edit_profile_icon_button = _tool_button(this, UIStrings::IN_GAME_CAMERA_SETTINGS_EDIT_PROFILE_TOOLTIP_TITLE(),
                                             UIStrings::IN_GAME_CAMERA_SETTINGS_EDIT_PROFILE_TOOLTIP_DESCRIPTION(),
                                             "InGameCameraEditProfileToolButton");
    for (QToolButton* button : {_new_profile_icon_button, _edit_profile_icon_button, _open_profiles_folder_icon_button,
                                _duplicate_profile_icon_button, _delete_profile_icon_button})
        buttons_layout->addWidget(button);

    // The picker leads the row; its tools follow it.
    _profile_management_widget = new RowBoxWidget(QString(), _profile_management_buttons_widget, std::nullopt, {},
                                                  nullptr, _profile_selection_combo, nullptr);
    _profile_management_widget->setObjectName(QStringLiteral("ProfileManagementWidget"));

    _community_settings_widget = new CommunitySettingsWidget(this);
    _profile_management_space_widget = new QWidget(this);
    _profile_management_space_widget->setObjectName(QStringLiteral("ProfileManagementSpaceWidget"));

    _droppable_top_title_with_profile_info = new DroppableRowBoxWidgetGroupWidget(
        _tab_title_widget,
        {_profile_section_header, _profile_management_widget, _community_settings_widget,
         _profile_management_space_widget},
        _current_profile_drop_button, this);
    content_layout->addWidget(_droppable_top_title_with_profile_info);

    connect(_profile_selection_combo, &ProfilesComboBoxWidget::requestProfileListRefresh, this,
            &InGameCameraSettingsWidget::requestProfileListRefresh);
    connect(_profile_selection_combo, &QComboBox::currentIndexChanged, this,
            &InGameCameraSettingsWidget::selectedProfileChanged);
    // Plain reactions: a block of the page's signals does not stop them.
    connect(_profile_selection_combo, &QComboBox::currentIndexChanged, this,
            [this](int) { _refresh_upload_button_state_and_text(); });
    connect(_profile_selection_combo, &QComboBox::currentIndexChanged, this, [this](int) {
        const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info();
        _update_current_profile_visuals(info ? std::optional<InGameCameraProfileId>(info->id()) : std::nullopt);
    });
    connect(_new_profile_icon_button, &QToolButton::clicked, this, &InGameCameraSettingsWidget::_onNewProfile);
    connect(_edit_profile_icon_button, &QToolButton::clicked, this, &InGameCameraSettingsWidget::_onEditProfile);
    connect(_open_profiles_folder_icon_button, &QToolButton::clicked, this,
            &InGameCameraSettingsWidget::_onOpenProfilesFolder);
    connect(_duplicate_profile_icon_button, &QToolButton::clicked, this,
            &InGameCameraSettingsWidget::_onDuplicateProfile);
    connect(_delete_profile_icon_button, &QToolButton::clicked, this, &InGameCameraSettingsWidget::_onDeleteProfile);
    connect(_community_settings_widget, &CommunitySettingsWidget::uploadRequested, this,
            &InGameCameraSettingsWidget::_requestUploadProfileToCommunity);
    connect(_community_settings_widget, &CommunitySettingsWidget::discoverRequested, this,
            &InGameCameraSettingsWidget::requestOpenCommunityProfilesDiscovery);
    connect(_community_settings_widget, &CommunitySettingsWidget::workshopDownloadRequested, this,
            &InGameCameraSettingsWidget::_onCommunityWorkshopDownloadRequested);
    connect(_profile_selection_combo, &ProfilesComboBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    connect(_current_profile_drop_button, &TooltipCapableDropPushButton::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    connect(_community_settings_widget, &CommunitySettingsWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
}

void InGameCameraSettingsWidget::showInfoBoxAboutDemoProfilesForNewUsers()
{
    QString text = tr_global(UIStrings::DEMO_PROFILES_INFO_ONBOARDING_TEXT());
    auto fill = [&text](const char* placeholder, const QString& value) {
        text.replace(QStringLiteral("{") + QString::fromLatin1(placeholder) + QStringLiteral("}"), value);
    };
    fill("DEMO_PROFILES_OPEN_PROFILES_LINK",
         _profilesInfoActionLink(tr_global(UIStrings::DEMO_PROFILES_OPEN_PROFILES_LINK_TEXT()),
                                 QString::fromLatin1(OPEN_PROFILES_INFO_LINK)));
    fill("DEMO_PROFILE_RECENTER_HOTKEY_TEXT",
         _profilesInfoActionLink(tr_global(UIStrings::DEMO_PROFILE_RECENTER_HOTKEY_TEXT()),
                                 QString::fromLatin1(HOTKEYS_SETTINGS_INFO_LINK)));
    fill("IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK",
         _profilesInfoActionLink(tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION()),
                                 QString::fromLatin1(COMMUNITY_PROFILES_INFO_LINK)));
    fill("IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK",
         _profilesInfoActionLink(tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_BUTTON_SHOW_TEXT()),
                                 QString::fromLatin1(SHOW_ADVANCED_SETTINGS_INFO_LINK)));
    fill("DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT",
         _escaped_tr(UIStrings::DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT()));
    fill("DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT",
         _escaped_tr(UIStrings::DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT()));
    fill("DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT",
         _escaped_tr(UIStrings::DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT()));
    fill("DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT",
         _escaped_tr(UIStrings::DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT()));
    fill("PROFILE_NAME_DEFAULT", _escaped_tr(UIStrings::PROFILE_NAME_DEFAULT()));
    fill("QUICK_RECALIBRATE_ACTION", _escaped_tr(UIStrings::QUICK_RECALIBRATE_ACTION()));
    showInfoBoxToUserRelatedToProfiles(text);
}

void InGameCameraSettingsWidget::showInfoBoxToUserRelatedToProfiles(const QString& info_on_update)
{
    _onProfilesInfoBoxClosed();
    _profiles_info_widget =
        new SimpleInfoBoxWidget(info_on_update, true, true, std::nullopt, this, Qt::RichText, false);
    connect(_profiles_info_widget, &SimpleInfoBoxWidget::linkActivated, this,
            &InGameCameraSettingsWidget::_onProfilesInfoLinkActivated);
    connect(_profiles_info_widget, &SimpleInfoBoxWidget::closed, this, &InGameCameraSettingsWidget::profilesInfoBoxClosed);
    // Queued, so the box is released outside its own signal; a newer box shown meanwhile stays.
    SimpleInfoBoxWidget* box = _profiles_info_widget;
    connect(_profiles_info_widget, &SimpleInfoBoxWidget::closed, this, [this, box] {
        if (_profiles_info_widget == box)
            _onProfilesInfoBoxClosed();
    }, Qt::QueuedConnection);
    _column->insertWidget(1, _profiles_info_widget);
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

void InGameCameraSettingsWidget::_onProfilesInfoLinkActivated(const QString& link)
{
    if (link == QLatin1String(OPEN_PROFILES_INFO_LINK)) {
        if (!_current_profile_drop_button->isChecked())
            _current_profile_drop_button->click();
    } else if (link == QLatin1String(COMMUNITY_PROFILES_INFO_LINK)) {
        emit requestOpenCommunityProfilesDiscovery();
    } else if (link == QLatin1String(SHOW_ADVANCED_SETTINGS_INFO_LINK)) {
        if (!_show_advanced_settings_button->isChecked())
            _show_advanced_settings_button->click();
    } else if (link == QLatin1String(HOTKEYS_SETTINGS_INFO_LINK)) {
        emit requestOpenHotkeysSettings();
    }
}

void InGameCameraSettingsWidget::_onProfilesInfoBoxClosed()
{
    if (_profiles_info_widget == nullptr)
        return;
    _profiles_info_widget->deleteLater();
    _profiles_info_widget = nullptr;
}

void InGameCameraSettingsWidget::expandProfilesSection()
{
    _current_profile_drop_button->setChecked(true);
}

void InGameCameraSettingsWidget::setCommunityProfileDownloadThroughSubscribeButton()
{
    _community_settings_widget->setDownloadThroughURLMode(false);
}

void InGameCameraSettingsWidget::setCommunityProfileDownloadThroughURL()
{
    _community_settings_widget->setDownloadThroughURLMode(true);
    _refresh_upload_button_state_and_text();
}

void InGameCameraSettingsWidget::setCommunityTooltipDescriptions(const QString& discover_description,
                                                                 const std::optional<QString>& download_description)
{
    _community_settings_widget->setCommunityTooltipDescriptions(discover_description, download_description);
}

void InGameCameraSettingsWidget::_onCommunityWorkshopDownloadRequested(const QString& item_id)
{
    _last_workshop_download_item_id = item_id;
    emit requestWorkshopProfileDownload(item_id);
}

void InGameCameraSettingsWidget::onSteamWorkshopProfileDownloadRequestCompleted(WorkshopProfileDownloadResult result,
                                                                                const QString&)
{
    std::optional<QString> display_name;
    if (_last_workshop_download_item_id) {
        for (int i = 0; i < _profile_selection_combo->count(); ++i) {
            const std::optional<InGameCameraProfileInfo> info =
                profileInfoFromItemData(_profile_selection_combo->itemData(i, Qt::UserRole));
            if (info && info->id().source() == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR
                && QString::fromStdString(info->id().text()) == *_last_workshop_download_item_id) {
                display_name = info->display_name();
                break;
            }
        }
    }
    _community_settings_widget->setWorkshopDownloadCompleted(result, display_name);
    _last_workshop_download_item_id.reset();
}

void InGameCameraSettingsWidget::hideEvent(QHideEvent* event)
{
    if (_droppable_top_title_with_profile_info != nullptr) {
        _droppable_top_title_with_profile_info->setDropChecked(false);
        setOutputSectionVisible(_show_advanced_settings_button->isChecked());
    }
    SettingsTabInnerWidget::hideEvent(event);
}

void InGameCameraSettingsWidget::animateToShowUserTheProfileSelectionSection()
{
    if (_highlight_widget == nullptr) {
        _highlight_widget = new HighlightWidget(this);
        connect(_highlight_widget, &HighlightWidget::finished, this,
                &InGameCameraSettingsWidget::_onShowUserThatTheProfileChangedChangedFinished);
    }
    _highlight_widget->show_shake_and_fade_out(_profile_management_widget);
}

void InGameCameraSettingsWidget::animateToHighlightUserTheProfileSelection()
{
    if (_highlight_widget == nullptr) {
        _highlight_widget = new HighlightWidget(this);
        connect(_highlight_widget, &HighlightWidget::finished, this,
                &InGameCameraSettingsWidget::_onShowUserThatTheProfileChangedChangedFinished);
    }
    _highlight_widget->show_shake_and_fade_out(_current_profile_drop_button);
}

void InGameCameraSettingsWidget::_onShowUserThatTheProfileChangedChangedFinished()
{
    if (_highlight_widget == nullptr)
        return;
    _highlight_widget->deleteLater();
    _highlight_widget = nullptr;
}

QStringList InGameCameraSettingsWidget::_getExistingProfileNames() const
{
    QStringList names;
    for (int i = 0; i < _profile_selection_combo->count(); ++i)
        names << _profile_selection_combo->itemText(i);
    return names;
}

void InGameCameraSettingsWidget::_openProfileEditDialog(ProfileEditAction action)
{
    _set_grayed_overlay(this, true);
    std::optional<InGameCameraProfileId> id;
    std::optional<QString> name;
    std::optional<InGameCameraProfileMetadata> metadata;
    if (action != ProfileEditAction::ADD) {
        if (const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info()) {
            id = info->id();
            name = info->display_name();
            metadata = info->metadata();
        }
    }
    const SettingsConstantsTable& constants = SettingsConstants::live();
    ProfileEditDialog dialog(action, _getExistingProfileNames(), _text_list(constants.ORVEL_SUPPORTED_GAME_TAGS()),
                             _text_list(constants.ORVEL_SUPPORTED_GENRE_TAGS()), id, name, metadata, this);
    connect(&dialog, &ProfileEditDialog::submitted, this, &InGameCameraSettingsWidget::_onProfileDialogSubmitted);
    connect(&dialog, &ProfileEditDialog::cancelled, this, &InGameCameraSettingsWidget::_onProfileDialogCancelled);
    dialog.exec();
    _set_grayed_overlay(this, false);
}

void InGameCameraSettingsWidget::_onNewProfile()
{
    _openProfileEditDialog(ProfileEditAction::ADD);
}

void InGameCameraSettingsWidget::_onDuplicateProfile()
{
    _openProfileEditDialog(ProfileEditAction::DUPLICATE);
}

void InGameCameraSettingsWidget::_onEditProfile()
{
    _openProfileEditDialog(ProfileEditAction::EDIT);
}

void InGameCameraSettingsWidget::_onDeleteProfile()
{
    _openProfileEditDialog(ProfileEditAction::DELETE);
}

void InGameCameraSettingsWidget::_onOpenProfilesFolder()
{
    emit requestOpenProfilesFolder();
}

void InGameCameraSettingsWidget::updateUserUploadedCommunityProfileInfos(
    const std::vector<UploadedCommunityProfileInfo>& items)
{
    _user_owned_community_profile_infos = items;
    _refresh_profile_selection_combo_items();
    const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info();
    _update_current_profile_visuals(info ? std::optional<InGameCameraProfileId>(info->id()) : std::nullopt);
    _refresh_upload_button_state_and_text();
}

bool InGameCameraSettingsWidget::_profile_is_linked_to_a_user_uploaded_community_profile(
    const std::optional<InGameCameraProfileInfo>& info) const
{
    if (!info || !info->steam_workshop_info() || !_user_owned_community_profile_infos)
        return false;
    for (const UploadedCommunityProfileInfo& item : *_user_owned_community_profile_infos) {
        if (item.published_file_id() == info->steam_workshop_info()->published_file_id())
            return true;
    }
    return false;
}

void InGameCameraSettingsWidget::_refresh_upload_button_state_and_text()
{
    if (_community_settings_widget->downloadThroughURL()) {
        _community_settings_widget->setUploadButtonState(false, false, QString(), QString());
        return;
    }
    const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info();
    const bool visible = info && info->is_mutable();
    const bool enabled = visible && _user_owned_community_profile_infos.has_value();
    if (_profile_is_linked_to_a_user_uploaded_community_profile(info))
        _community_settings_widget->setUploadButtonState(
            visible, enabled, tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_UPLOAD_TO_WORKSHOP_BUTTON_ON_UPDATE()),
            tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_REPUBLISH_TO_WORKSHOP_TOOLTIP_DESCRIPTION()));
    else
        _community_settings_widget->setUploadButtonState(
            visible, enabled, tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_UPLOAD_TO_COMMUNITY_BUTTON()),
            tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_UPLOAD_TO_COMMUNITY_TOOLTIP_DESCRIPTION()));
}

void InGameCameraSettingsWidget::_refresh_profile_selection_combo_items()
{
    for (int i = 0; i < _profile_selection_combo->count(); ++i) {
        const std::optional<InGameCameraProfileInfo> info =
            profileInfoFromItemData(_profile_selection_combo->itemData(i, Qt::UserRole));
        if (!info)
            continue;
        _profile_selection_combo->setItemText(i, _get_profile_display_name_from_info(*info));
        _profile_selection_combo->setItemIcon(i, QIcon());
    }
}

void InGameCameraSettingsWidget::_update_current_profile_visuals(const std::optional<InGameCameraProfileId>& profile_id)
{
    const auto no_profile = [this] {
        _current_profile_drop_button->setTooltipTitleText(QString());
        _current_profile_drop_button->setTooltipDescriptionText(QString());
        _current_profile_drop_button->setIcon(QIcon());
        _current_profile_drop_button->setIconSize(QSize(16, 16));
        _edit_profile_icon_button->hide();
        _delete_profile_icon_button->hide();
    };
    if (!profile_id) {
        _current_profile_drop_button->setText(QString());
        no_profile();
        return;
    }
    const QString display_text = _get_profile_display_name_with_attributes(*profile_id);
    _current_profile_drop_button->setText(_elided_to_text_room(_current_profile_drop_button, display_text));
    const std::optional<InGameCameraProfileInfo> info = _get_profile_info_by_id(*profile_id);
    if (!info) {
        no_profile();   // the raw id stays as the text
        return;
    }
    _current_profile_drop_button->setTooltipTitleText(info->display_name());
    _current_profile_drop_button->setTooltipDescriptionText(_profile_selection_combo->_build_tooltip_description_for(
        *info, display_text, tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_PROFILE_TOOLTIP_CLICK_TO_VIEW_SELECT_PROFILES())));
    _current_profile_drop_button->setIcon(QIcon());
    _current_profile_drop_button->setIconSize(QSize(16, 16));
    _edit_profile_icon_button->setVisible(info->is_mutable());
    // A downloaded copy can be removed, never edited in place.
    _delete_profile_icon_button->setVisible(info->is_mutable()
                                            || info->id().source() == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR);
}

QString InGameCameraSettingsWidget::_get_profile_display_name_from_info(const InGameCameraProfileInfo& profile_info) const
{
    const QString read_only = UIStrings::PROFILE_READ_ONLY_UTF_ICON();
    QStringList icons;
    const InGameCameraProfileSource source = profile_info.id().source();
    if (source == InGameCameraProfileSource::STEAM || source == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR) {
        icons << read_only << UIStrings::PROFILE_SUBSCRIBED_UTF_ICON();
    } else if (source == InGameCameraProfileSource::LOCAL
               && _profile_is_linked_to_a_user_uploaded_community_profile(profile_info)) {
        icons << UIStrings::PROFILE_PUBLISH_UTF_ICON();
    }
    if (!profile_info.is_mutable() && !icons.contains(read_only))
        icons << read_only;
    if (icons.isEmpty())
        return profile_info.display_name();
    return icons.join(QLatin1Char(' ')) + QLatin1Char(' ') + profile_info.display_name();
}

QString InGameCameraSettingsWidget::_get_profile_display_name_with_attributes(const InGameCameraProfileId& profile_id) const
{
    if (const std::optional<InGameCameraProfileInfo> info = _get_profile_info_by_id(profile_id))
        return _get_profile_display_name_from_info(*info);
    return QString::fromStdString(profile_id.text());
}

std::optional<InGameCameraProfileInfo> InGameCameraSettingsWidget::_get_selected_profile_info() const
{
    if (_profile_selection_combo == nullptr || _profile_selection_combo->currentIndex() < 0)
        return std::nullopt;
    return profileInfoFromItemData(_profile_selection_combo->currentData(Qt::UserRole));
}

void InGameCameraSettingsWidget::_set_selected_profile_id(const InGameCameraProfileId& profile_id)
{
    for (int i = 0; i < _profile_selection_combo->count(); ++i) {
        const std::optional<InGameCameraProfileInfo> info =
            profileInfoFromItemData(_profile_selection_combo->itemData(i, Qt::UserRole));
        if (info && info->id() == profile_id) {
            _profile_selection_combo->setCurrentIndex(i);
            return;
        }
    }
}

std::optional<InGameCameraProfileInfo> InGameCameraSettingsWidget::_get_profile_info_by_id(
    const InGameCameraProfileId& profile_id) const
{
    for (int i = 0; i < _profile_selection_combo->count(); ++i) {
        const std::optional<InGameCameraProfileInfo> info =
            profileInfoFromItemData(_profile_selection_combo->itemData(i, Qt::UserRole));
        if (info && info->id() == profile_id)
            return info;
    }
    return std::nullopt;
}

void InGameCameraSettingsWidget::_requestUploadProfileToCommunity()
{
    const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info();
    if (!_user_owned_community_profile_infos || !info)
        return;
    std::optional<std::int64_t> published_file_id;
    bool is_update = false;
    if (info->steam_workshop_info()) {
        for (const UploadedCommunityProfileInfo& item : *_user_owned_community_profile_infos) {
            if (item.published_file_id() == info->steam_workshop_info()->published_file_id()) {
                is_update = true;
                published_file_id = item.published_file_id();
                break;
            }
        }
    }
    _set_grayed_overlay(this, true);
    _upload_preview_dialog = new ProfileUploadPreviewDialog(*info, is_update, this);
    connect(_upload_preview_dialog, &QDialog::finished, this,
            &InGameCameraSettingsWidget::_on_upload_preview_dialog_finished);
    connect(_upload_preview_dialog, &ProfileUploadPreviewDialog::confirmed_for_upload, this,
            [this, published_file_id] { _on_upload_preview_confirmed(published_file_id); });
    _upload_preview_dialog->show();
}

void InGameCameraSettingsWidget::_on_upload_preview_dialog_finished(int)
{
    QPointer<ProfileUploadPreviewDialog> dialog = _upload_preview_dialog;
    _upload_preview_dialog = nullptr;
    _set_grayed_overlay(this, false);
    _refresh_upload_button_state_and_text();
    const bool edit_first = dialog && dialog->wants_edit_before_publish();
    if (dialog)
        dialog->deleteLater();
    if (edit_first)
        _openProfileEditDialog(ProfileEditAction::EDIT);
}

void InGameCameraSettingsWidget::_on_upload_preview_confirmed(std::optional<std::int64_t> published_file_id)
{
    const QString change_note = _upload_preview_dialog ? _upload_preview_dialog->get_change_note() : QString();
    const QString preview = _upload_preview_dialog ? _upload_preview_dialog->get_preview_image_path() : QString();
    emit requestUploadProfileToCommunity(ProfileUploadRequest(change_note, published_file_id, preview));
}

void InGameCameraSettingsWidget::on_profile_upload_status_changed(ProfileUploadStatus status)
{
    emit _profile_upload_status_changed_signal(status);
}

void InGameCameraSettingsWidget::_handle_profile_upload_status_changed(ProfileUploadStatus status)
{
    if (_upload_preview_dialog && _upload_preview_dialog->isVisible())
        _upload_preview_dialog->set_upload_status(status);
}

void InGameCameraSettingsWidget::_onProfileDialogSubmitted(const ProfileEditResult& result)
{
    emit profileModificationRequested(result);
}

void InGameCameraSettingsWidget::_onProfileDialogCancelled()
{
}
