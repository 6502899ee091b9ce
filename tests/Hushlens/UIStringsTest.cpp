#include <algorithm>

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"

namespace {

class UIStringsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Info::reset_for_testing();
        Info::initialize(AppInfo());
        UIStrings::reset_for_testing();
    }
    void TearDown() override
    {
        UIStrings::reset_for_testing();
        Info::reset_for_testing();
    }
};

std::size_t _index_of(const std::string& name)
{
    const auto names = UIStrings::names();
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

struct TextCase {
    const char* name;
    const char* entry;
    const char* text;
};

// Translates one source text in the context "global", as a catalogue would.
class GlobalTestTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArrayView(context) == "global" && QByteArrayView(source) == "Quit")
            return QStringLiteral("Beenden");
        return {};
    }
};

class UIStringsTextTest : public UIStringsTest, public ::testing::WithParamInterface<TextCase> {};

}   // namespace

TEST_F(UIStringsTest, BuildsAllEntriesInTableOrder)
{
    const auto names = UIStrings::names();
    ASSERT_EQ(names.size(), 872u);
    EXPECT_EQ(names.front(), "APP_NAME");
    EXPECT_EQ(_index_of("PERFORMANCE_SETTINGS_TAB_NAME"), 314u);   // the first group holds 314 entries
    EXPECT_EQ(_index_of("HELP_TAB_SECTION_TITTLE"), 314u + 310u);   // then 310, then 248
    EXPECT_EQ(names.back(), "DEMO_PROFILES_INFO_ONBOARDING_TEXT");
    int maps = 0;
    for (const auto& name : names)
        maps += std::holds_alternative<std::vector<UIStringMapItem>>(UIStrings::value(name)) ? 1 : 0;
    EXPECT_EQ(maps, 7);
}

TEST_F(UIStringsTest, BuildingBeforeInfoIsFilledStopsTheProcess)
{
    Info::reset_for_testing();
    UIStrings::reset_for_testing();
    EXPECT_DEATH(UIStrings::ensure_built(), "before Info");
}

TEST_P(UIStringsTextTest, ReadsAsBuilt)
{
    EXPECT_EQ(UIStrings::text(GetParam().entry), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, UIStringsTextTest, ::testing::Values(
    TextCase{"ComposedFromProductName", "TRAY_ICON_OPEN_APP", "Open Orvel Eye Zevarez"},
    TextCase{"AliasOfProductName", "SETTINGS_TITLE_BAR_TEXT", "Orvel Eye Zevarez"},
    TextCase{"SystemTabTooltip", "SYSTEM_SETTINGS_TAB_TOOLTIP_DESCRIPTION",
             "Configure the system settings for the Orvel Eye Zevarez."},
    TextCase{"ModeSelection", "MODE_SELECTION_FEATURE_NAME", "Mode"},
    TextCase{"VisibleAreaFeature", "VISIBLE_AREA_FEATURE_NAME", "Mode"},
    TextCase{"MouseWarping", "MOUSE_WARPING_FEATURE_NAME", "Mouse Jump"},
    TextCase{"MouseJump", "MOUSE_JUMP_FEATURE_NAME", "Multi-Screen Pointer"},
    TextCase{"IconThenWordPublish", "IN_GAME_CAMERA_SETTINGS_UPLOAD_TO_COMMUNITY_BUTTON", "\xF0\x9F\x93\xA4Publish"},
    TextCase{"IconThenWordBrowse", "IN_GAME_CAMERA_SETTINGS_DISCOVER_PROFILES_BUTTON", "\xF0\x9F\x94\x8D" "Browse"},
    TextCase{"NoFullStop", "IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_ROTATION_INPUT_VALUE_TOOLTIP_DESCRIPTION",
             "Defines the head rotation necessary to reach the Max Camera Rotation"},
    TextCase{"DefaultProfileDescription", "PROFILE_DEFAULT_METADATA_DESCRIPTION",
             "The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started."},
    TextCase{"CopySuffixWithBlank", "PROFILE_COPY_SUFFIX", " Copy"},
    TextCase{"CopySuffixWithoutBlank", "PROFILE_EDIT_DIALOG_COPY_SUFFIX", "Copy"},
    TextCase{"EmptyAuthor", "PROFILE_AUTHOR_DEFAULT", ""},
    TextCase{"EmptyMultiplier", "IN_GAME_CAMERA_SETTINGS_ADVANCED_DOF_MULTIPLIER", ""},
    TextCase{"EmptyHelpContent", "HELP_TAB_CONTENT", ""},
    TextCase{"DoubledAmpersand", "PREVIEW_VIDEO_BUTTON_SAVE_TEXT", "Save && Connect"},
    TextCase{"FreeTrackAlias", "FREETRACK_PROTOCOL_NOT_INSTALLED_POPUP_DESCRIPTION",
             "This protocol is currently not installed on your system and thus compatible games will not work with the "
             "Orvel Eye Zevarez. "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIStringsTest, ComposedTextsCarryTheProductNameWhereTheyCompose)
{
    EXPECT_EQ(UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_TOOLTIP_DESCRIPTION().count("Orvel Eye Zevarez"), 2);
    EXPECT_TRUE(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_ROTATION_OUTPUT_VALUE_TOOLTIP_DESCRIPTION().endsWith(
        "once you reach the Max Head Rotation."));
    EXPECT_EQ(UIStrings::CALIBRATION_DIALOG_HEADER(), "Calibrate Orvel Eye Zevarez");
    EXPECT_TRUE(UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_TOOLTIP_DESCRIPTION().contains(
        "increasing the `Head Tracking Smoothing` setting. \n"));
    EXPECT_TRUE(UIStrings::HOTKEY_GAMEPAD_STATUS_UNAVAILABLE().contains(
        "<a href=\"" + Info::HOTKEY_SETUP_URL_LINUX() + "\">" + Info::HOTKEY_SETUP_URL_LINUX() + "</a>."));
}

TEST_F(UIStringsTest, TextsThatReadersTakeApart)
{
    EXPECT_TRUE(UIStrings::UNPLUGGED_CAMERA_STATUS().endsWith(' '));
    const QString label = UIStrings::SYSTEM_GAME_CONNECTION_STEAM_PROTON_SCOPE_LABEL();
    ASSERT_TRUE(label.contains("{}"));
    EXPECT_FALSE(label.left(label.indexOf("{}")).isEmpty());
    EXPECT_TRUE(UIStrings::HOTKEYS_CONFLICT_WITH_LOCAL_HOTKEY().endsWith("\"{}\" "));
    EXPECT_TRUE(UIStrings::CALIBRATION_DIALOG_INSTRUCTION().endsWith("\n"));
    EXPECT_FALSE(UIStrings::CALIBRATION_DIALOG_INSTRUCTION().endsWith("\n\n"));
    EXPECT_TRUE(UIStrings::CALIBRATION_DIALOG_TRACKING_LOST().endsWith("\n\n"));
    EXPECT_TRUE(UIStrings::QUICK_SETUP_DONE_TITLE().startsWith(QString::fromUtf8("\xE2\x9C\x85 ")));
    const QString network = UIStrings::NETWORK_CONNECTION_MODE_TOOLTIP_DESCRIPTION();
    EXPECT_TRUE(network.contains("Personal Hotspot"));
    EXPECT_TRUE(network.contains("IP Address Input"));
    EXPECT_FALSE(network.contains("USB - Apple iTunes required"));
}

TEST_F(UIStringsTest, MapsHoldExactlyTheirMembers)
{
    const auto visible = UIStrings::VISIBLE_AREA_MODE_TO_UI_STRING_MAP();
    EXPECT_EQ(visible.size(), 3u);
    EXPECT_EQ(visible.at(VisibleAreaMode::Window), "Window");
    EXPECT_EQ(visible.at(VisibleAreaMode::Circular), "Circle");
    const auto privacy = UIStrings::PRIVACY_MODE_TO_UI_STRING_MAP();
    EXPECT_EQ(privacy.size(), 2u);
    EXPECT_EQ(privacy.at(PrivacyMode::Blur), "Blur");
    EXPECT_EQ(UIStrings::MOUSE_JUMP_PREVIOUS_VISUALIZATION_MODES_TO_UI_STRING_MAP().at(
                  MouseJumpVisualizationMode::SemiTransparentPointerClone),
              "Transparent");
    EXPECT_EQ(UIStrings::MOUSE_JUMP_MODE_TO_UI_STRING_MAP().size(), 2u);
    EXPECT_EQ(UIStrings::TRACKED_EYES_USAGE_TO_UI_STRING_MAP().at(corvane::oculith::TrackedEyesUsage::USE_LEFT_EYE_ONLY),
              "Left Only");
    EXPECT_EQ(UIStrings::TRACKED_EYES_USAGE_TO_UI_STRING_MAP().size(), 3u);
    EXPECT_EQ(UIStrings::MOUSE_WARPING_TOUCHPAD_MODES_TO_UI_STRING_MAP().at(true), "Warp on Touch");
    EXPECT_EQ(UIStrings::MOUSE_WARPING_TOUCHPAD_MODES_TO_UI_STRING_MAP().at(false), "Ignore");
    EXPECT_EQ(UIStrings::NETWORK_CONNECTION_MODE_TO_UI_STRING_MAP().size(), 3u);
    EXPECT_EQ(UIStrings::map_items("PRIVACY_MODE_TO_UI_STRING_MAP").front().member, "Dim");   // table order
}

TEST_F(UIStringsTest, ReplacingNeverRecomposes)
{
    UIStrings::replace_with_variant_ui_strings(
        {{"APP_NAME", QStringLiteral("Other")}, {"VISIBLE_AREA_CIRCULAR", QStringLiteral("Round")}});
    EXPECT_EQ(UIStrings::APP_NAME(), "Other");
    EXPECT_EQ(UIStrings::TRAY_ICON_OPEN_APP(), "Open Orvel Eye Zevarez");
    EXPECT_EQ(UIStrings::SETTINGS_TITLE_BAR_TEXT(), "Orvel Eye Zevarez");
    EXPECT_EQ(UIStrings::VISIBLE_AREA_CIRCULAR(), "Round");
    EXPECT_EQ(UIStrings::VISIBLE_AREA_MODE_TO_UI_STRING_MAP().at(VisibleAreaMode::Circular), "Circle");
}

TEST_F(UIStringsTest, ReplacingAddsNewNamesAndSkipsReservedOnes)
{
    UIStrings::replace_with_variant_ui_strings(
        {{"BRAND_NEW_TEXT", QStringLiteral("New")}, {"__doc__", QStringLiteral("x")}, {"__lead", QStringLiteral("y")}});
    EXPECT_EQ(UIStrings::text("BRAND_NEW_TEXT"), "New");
    EXPECT_FALSE(UIStrings::contains("__doc__"));
    EXPECT_EQ(UIStrings::text("__lead"), "y");
    EXPECT_EQ(UIStrings::names().size(), 874u);
    EXPECT_EQ(UIStrings::names().back(), "__lead");
}

TEST_F(UIStringsTest, EmptyOrRepeatedReplacementChangesNothingMore)
{
    const auto before = UIStrings::names();
    UIStrings::replace_with_variant_ui_strings({});
    EXPECT_EQ(UIStrings::names(), before);
    const NamedTexts variant = {{"SAVE_BUTTON_TEXT", QStringLiteral("Save")}, {"ADDED", QStringLiteral("A")}};
    UIStrings::replace_with_variant_ui_strings(variant);
    const auto once = UIStrings::names();
    UIStrings::replace_with_variant_ui_strings(variant);
    EXPECT_EQ(UIStrings::names(), once);
    EXPECT_EQ(UIStrings::SAVE_BUTTON_TEXT(), "Save");
}

TEST_F(UIStringsTest, ReadingAMissingNameIsAReaderFault)
{
    EXPECT_THROW(UIStrings::text("NO_SUCH_ENTRY"), std::logic_error);
    EXPECT_THROW(UIStrings::text("PRIVACY_MODE_TO_UI_STRING_MAP"), std::logic_error);
    EXPECT_THROW(UIStrings::map_items("APP_NAME"), std::logic_error);
}

TEST_F(UIStringsTest, UnsetInfoTextReadsNone)
{
    Info::reset_for_testing();
    Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}});
    UIStrings::reset_for_testing();
    EXPECT_EQ(UIStrings::IOS_APP_NAME(), "None");
}

TEST_F(UIStringsTest, FilledTemplatesOfTheTable)
{
    const auto fill = [](const QString& templ, std::vector<py_text::FormatValue> values) {
        return py_text::qformat(templ, values);
    };
    EXPECT_TRUE(fill(UIStrings::HOTKEY_DEVICE_LOCKED_INFO_TOOLTIP(), {std::int64_t{1133}, std::int64_t{50475}})
                    .endsWith("VID_046D and productID: PID_C52B"));
    EXPECT_TRUE(fill(UIStrings::HOTKEY_DEVICE_LOCKED_INFO_TOOLTIP(), {std::int64_t{10}, std::int64_t{1}})
                    .contains("VID_000A"));
    EXPECT_EQ(fill(UIStrings::HOTKEYS_CONFLICT_WITH_LOCAL_HOTKEY(), {std::string("Recenter")}),
              "This hotkey was previously assigned to \"Recenter\" ");
}

TEST_F(UIStringsTest, OnboardingTextListsDemoProfilesInTemplateOrder)
{
    py_text::NamedFormatValues named;
    for (const char* entry : {"DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT",
                              "DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT",
                              "DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT",
                              "DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT"})
        named.emplace(entry, py_text::text_value(UIStrings::text(entry)));
    const QString filled = py_text::qformat(UIStrings::DEMO_PROFILES_INFO_ONBOARDING_TEXT(), {}, named);
    const qsizetype relaxed = filled.indexOf(UIStrings::DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT());
    const qsizetype fast = filled.indexOf(UIStrings::DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT());
    const qsizetype snappy = filled.indexOf(UIStrings::DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT());
    const qsizetype continuous = filled.indexOf(UIStrings::DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT());
    ASSERT_GE(relaxed, 0);
    EXPECT_LT(relaxed, fast);
    EXPECT_LT(fast, snappy);
    EXPECT_LT(snappy, continuous);
    EXPECT_TRUE(filled.contains("{DEMO_PROFILES_OPEN_PROFILES_LINK}"));   // not given: the slot stays
}

TEST_F(UIStringsTest, ShownThroughTheGlobalTranslatorAtDisplayTime)
{
    EXPECT_EQ(tr_global(UIStrings::QUIT_ACTION()), "Quit");   // no catalogue: the source text
    GlobalTestTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(UIStrings::QUIT_ACTION(), "Quit");
    EXPECT_EQ(tr_global(UIStrings::QUIT_ACTION()), "Beenden");
    QCoreApplication::removeTranslator(&translator);
}
