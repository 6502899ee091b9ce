#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

const char* const DESCRIPTION =
    "The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.";

// Translates the default profile description in the context "global", as a German catalogue would.
class GermanDescriptionTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArrayView(context) == "global" && QByteArrayView(source) == DESCRIPTION)
            return QStringLiteral("Das Standardprofil enthält Grundeinstellungen.");
        return {};
    }
};

}   // namespace

// The record is made while no translator is installed; it keeps the source text, and showing it translates.
TEST(APIDefinitionsDefaultsTest, DefaultProfileDescriptionIsTranslatedWhenShown)
{
    Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}});
    GermanDescriptionTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

    const InGameCameraProfileMetadata& metadata = DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA();
    EXPECT_EQ(metadata.description(), DESCRIPTION);
    EXPECT_EQ(tr_global(metadata.description()), "Das Standardprofil enthält Grundeinstellungen.");
    EXPECT_EQ(metadata.author(), "");
    EXPECT_TRUE(metadata.games().isEmpty());
    EXPECT_TRUE(metadata.genres().isEmpty());
    QCoreApplication::removeTranslator(&translator);
}

namespace {

struct AxisCase {
    const char* name;
    const InGameCameraAdvancedDoFSettingsConfig& (*axis)();
    double abs_max_input;
    double deadzone;
    double max_output;
    std::int64_t exponent;
};

class DefaultAxisTest : public ::testing::TestWithParam<AxisCase> {};

}   // namespace

TEST_P(DefaultAxisTest, TakesTheBuiltInSliderDefaults)
{
    const InGameCameraAdvancedDoFSettingsConfig& axis = GetParam().axis();
    EXPECT_EQ(axis, InGameCameraAdvancedDoFSettingsConfig(GetParam().abs_max_input, true, GetParam().deadzone,
                                                         GetParam().max_output, GetParam().exponent, 50));
}

INSTANTIATE_TEST_SUITE_P(Axes, DefaultAxisTest, ::testing::Values(
    AxisCase{"HeadYaw", DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_YAW, 30.0, 0.0, 160.0, 58},
    AxisCase{"HeadPitch", DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_PITCH, 15.0, 0.0, 90.0, 58},
    AxisCase{"HeadRollTakesThePitchLimit", DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL, 15.0, 0.0, 60.0, 58},
    AxisCase{"HeadX", DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_X, 25.0, 0.0, 25.0, 56},
    AxisCase{"HeadY", DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Y, 25.0, 0.0, 25.0, 56},
    AxisCase{"HeadZ", DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Z, 15.0, 0.0, 25.0, 56},
    AxisCase{"EyesYaw", DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_YAW, 40.0, 15.0, 50.0, 56},
    AxisCase{"EyesPitch", DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_PITCH, 40.0, 15.0, 35.0, 56}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(APIDefinitionsDefaultsTest, BasicAndWholeProfile)
{
    Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}});
    EXPECT_EQ(DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG(),
              InGameCameraBasicSettingsConfig(50, 50, 100, 50, 100, 30, true, true, true));
    const InGameCameraProfileSettingsConfig& profile = DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
    EXPECT_EQ(profile.metadata(), DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA());
    EXPECT_EQ(profile.advanced_settings(), DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG());
    EXPECT_EQ(profile.advanced_settings().head_roll(), DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL());
    EXPECT_FALSE(profile.steam_workshop_info().has_value());
}

TEST(APIDefinitionsDefaultsTest, OtherDefaults)
{
    EXPECT_EQ(DEFAULT_SOFTWARE_UPDATE_SETTINGS_CONFIG(), SoftwareUpdateSettingsConfig(false, QStringLiteral("stable")));
    EXPECT_EQ(DEFAULT_ONE_POINT_CALIBRATION_OVERLAY_OPACITY_PERCENTAGE(), 100);
    EXPECT_EQ(DEFAULT_GAME_CONNECTIONS_SETTINGS_CONFIG(),
              GameConnectionsSettingsConfig(GameCameraOutputMode::DEVICE_INTERFACE, 4242,
                                            NPClientInterfaceMode::COMPATIBILITY));
    EXPECT_LE(GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MIN, DEFAULT_GAME_CONNECTIONS_OPENTRACK_UDP_PORT);
    EXPECT_EQ(GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MIN, 1);
    EXPECT_EQ(GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MAX, 65535);
}

TEST(APIDefinitionsDefaultsTest, BuiltFromTheBuiltInTableNotTheOverriddenOne)
{
    SettingsConstants::reset_for_testing();
    SettingsConstants::replace_with_variant_constants(
        {{"IMMERSIVE_CAMERA_ADVANCED_HEAD_YAW_MAX_OUTPUT", SliderConstants(0.0, 180.0, 10.0)}});
    EXPECT_EQ(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_YAW().max_output(), 160.0);
    SettingsConstants::reset_for_testing();
}
