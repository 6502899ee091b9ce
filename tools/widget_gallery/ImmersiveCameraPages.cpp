// Pages "immersive-parts" (curve groups, a factorized slider, a basic row, the output section and a picker with one
// profile of each source), "immersive" (the whole immersive camera page, filled as the settings window fills it),
// "community" and "community-url" (the page's opened profile section with its community row in either mode).
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "Hushlens/GUI/CommunitySettingsWidget.h"

#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget_picker.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Common/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"

namespace {

void _ensureColours()
{
    galleryEnsureProductInfo();
    if (!Info::has_colors())
        Info::initialize_colors_module(variant_tandel::StylesheetColors(), CommonStyleSheetColors());
}

std::vector<InGameCameraProfileInfo> _oneProfileOfEachSource()
{
    auto info = [](InGameCameraProfileSource source, const char* id, const char* name, bool is_mutable,
                   const char* description) {
        return InGameCameraProfileInfo(InGameCameraProfileId(source, std::string(id)), QString::fromUtf8(name),
                                       is_mutable,
                                       InGameCameraProfileMetadata(QString::fromUtf8(description), "Orvel",
                                                                   {"Euro Truck Simulator 2"}, {"Simulation"}));
    };
    return {info(InGameCameraProfileSource::MEMORY, "Default Profile", "Default Profile", false, "The built-in one."),
            info(InGameCameraProfileSource::LOCAL, "My Profile", "My Profile", true, "Tuned by hand."),
            info(InGameCameraProfileSource::STEAM, "3001", "Workshop Racing", false, "Subscribed."),
            info(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, "3002", "Downloaded Flight", false, "Downloaded.")};
}

// The curve-group builders are the page's own; a hidden page lends them and the picker their parent.
std::unique_ptr<QWidget> _immersivePartsPage(const GalleryContext&)
{
    _ensureColours();
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle("Gallery: immersive-parts");
    auto* page = makeSettingsPage<InGameCameraSettingsWidget>(window.get());
    page->hide();
    // A bare page base holds the parts, so the settings pages' own rules reach them as in the settings window.
    auto* parts = new SettingsTabInnerWidget(QString(), QString(), QString(), window.get());
    auto* column = new QVBoxLayout(parts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const SettingsConstantsTable& constants = SettingsConstants::live();
    for (auto [name, type] : {std::pair{UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_YAW_PARAMETER(), DOFType::HEAD_ROTATION},
                              std::pair{UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_X_PARAMETER(), DOFType::HEAD_TRANSLATION},
                              std::pair{UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYES_YAW_PARAMETER(), DOFType::EYE_TRACKING_YAW}}) {
        const bool eye = type == DOFType::EYE_TRACKING_YAW;
        DegreeOfFreedomSettingsWidgets group = page->_buildDegreeOfFreedomSettings(
            column, name, name, name,
            eye ? constants.IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE()
                : constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_YAW_ABS_MAX_INPUT(),
            eye ? constants.IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE()
                : constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE(),
            eye ? constants.IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_YAW_MAX_OUTPUT()
                : constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_YAW_MAX_OUTPUT(),
            constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE(), type);
        group.droppable_group_widget->setParent(parts);
    }
    auto* factorized = new FactorizedLabeledHorizontalSlider(0.0, 180.0, 90.0, UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_DEGREES(), parts);
    factorized->setBaseAndMultiplierValues(60.0, 1.5);
    column->addWidget(new ToolTipCapableRowBoxWidget("Factorized slider (60.0 x 1.5)", factorized, std::nullopt, nullptr,
                                                     QString(), QString(), parts));
    auto [basic_slider, basic_row] = page->_buildBasicSettingsSlider(
        constants.IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_TOOLTIP_TITLE(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_TOOLTIP_DESCRIPTION(), RowBoxType::STANDALONE,
        UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_PERCENTAGE());
    basic_row->setParent(parts);
    column->addWidget(basic_row);
    page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(false, false));
    // The FreeTrack group is never shown by the product; shown here to look at its rows.
    for (QWidget* widget : std::initializer_list<QWidget*>{page->_output_section,
                                                           page->_custom_opentrack_droppable_group_widget,
                                                           page->_opentrack_setup_widget}) {
        widget->setParent(parts);
        column->addWidget(widget);
        widget->show();
    }
    auto* picker = new ProfilesComboBoxWidget(tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_PROFILE_SELECTION_TOOLTIP_TITLE()),
                                              tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_PROFILE_SELECTION_TOOLTIP_DESCRIPTION()),
                                              parts);
    for (const InGameCameraProfileInfo& info : _oneProfileOfEachSource())
        picker->addItem(QIcon(), page->_get_profile_display_name_from_info(info), QVariant::fromValue(info));
    column->addWidget(new RowBoxWidget(tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_PROFILE_SECTION()), picker));
    column->addStretch();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(parts);
    window->resize(760, 980);
    return window;
}

std::unique_ptr<QWidget> _immersivePage(const GalleryContext&)
{
    _ensureColours();
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle("Gallery: immersive");
    auto* scroll = new QScrollArea(window.get());
    scroll->setWidgetResizable(true);
    auto* page = makeSettingsPage<InGameCameraSettingsWidget>(nullptr);
    page->updateProfileList(_oneProfileOfEachSource());
    page->updateWithUserSettings(InGameCameraSettingsConfig(
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile"))));
    page->updateWithInGameCameraProfileSettings(DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
    page->showInfoBoxAboutDemoProfilesForNewUsers();
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    window->resize(760, 900);
    return window;
}

// The row takes its look inside the page only, so the page is shown with its profile section opened and the rest
// of its column hidden. In URL mode a request is answered after 1 s as the variant window does: the list gains the
// downloaded item, named "Demo", then the outcome arrives.
std::unique_ptr<QWidget> _communityPage(bool url_mode)
{
    _ensureColours();
    std::unique_ptr<QWidget> window = makePageWindow();
    auto* page = makeSettingsPage<InGameCameraSettingsWidget>(window.get());
    std::vector<InGameCameraProfileInfo> profiles = _oneProfileOfEachSource();
    page->updateProfileList(profiles);
    page->updateWithUserSettings(InGameCameraSettingsConfig(
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile"))));
    page->_droppable_top_title_with_profile_info->setDropChecked(true);
    for (int i = 0; i < page->_column->count(); ++i) {
        QWidget* widget = page->_column->itemAt(i)->widget();
        if (widget != nullptr && widget != page->_droppable_top_title_with_profile_info)
            widget->hide();
    }
    if (url_mode) {
        page->setCommunityProfileDownloadThroughURL();
        QObject::connect(page, &InGameCameraSettingsWidget::requestWorkshopProfileDownload, page,
                         [page, profiles](const QString& item_id) mutable {
                             QTimer::singleShot(1000, page, [page, profiles, item_id]() mutable {
                                 profiles.push_back(InGameCameraProfileInfo(
                                     InGameCameraProfileId(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR,
                                                           item_id.toStdString()),
                                     "Demo", false, InGameCameraProfileMetadata("Downloaded.")));
                                 page->updateProfileList(profiles);
                                 page->onSteamWorkshopProfileDownloadRequestCompleted(WorkshopProfileDownloadResult::Ok,
                                                                                     QString());
                             });
                         });
        QTimer::singleShot(0, page, [page] {
            page->_community_settings_widget->_workshop_download_item_id_edit->setFocus();
        });
    }
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    layout->addStretch();
    window->resize(760, url_mode ? 520 : 460);
    return window;
}

GalleryPageRegistration _community_registration("community", [](const GalleryContext&) { return _communityPage(false); });
GalleryPageRegistration _community_url_registration("community-url",
                                                    [](const GalleryContext&) { return _communityPage(true); });
GalleryPageRegistration _parts_registration("immersive-parts", _immersivePartsPage);
GalleryPageRegistration _page_registration("immersive", _immersivePage);

}   // namespace
