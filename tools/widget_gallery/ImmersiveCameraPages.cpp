// Pages "immersive-parts" (curve groups, a factorized slider, a basic row, the output section and a picker with one
// profile of each source) and "immersive" (the whole immersive camera page, filled as the settings window fills it).
#include <QScrollArea>
#include <QVBoxLayout>

#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget_picker.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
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
    auto* parts = new QWidget(window.get());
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

GalleryPageRegistration _parts_registration("immersive-parts", _immersivePartsPage);
GalleryPageRegistration _page_registration("immersive", _immersivePage);

}   // namespace
