#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/InGameCameraDemoPresets.h"
#include "Hushlens/Info.h"

namespace {

// Translates the labels the descriptions quote; the presets must still read English.
class LabelTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArrayView(context) == "global" && QByteArrayView(source) == "Speed")
            return QStringLiteral("Geschwindigkeit");
        return {};
    }
};

class InGameCameraDemoPresetsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}});
        QCoreApplication::installTranslator(&translator);
    }
    static void TearDownTestSuite() { QCoreApplication::removeTranslator(&translator); }
    static inline LabelTranslator translator;
};

using Preset = const InGameCameraProfileSettingsConfig& (*)();

struct PresetCase {
    const char* name;
    Preset preset;
    InGameCameraBasicSettingsConfig basic;
    InGameCameraAdvancedSettingsConfig advanced;
};

class DemoPresetTest : public InGameCameraDemoPresetsTest, public ::testing::WithParamInterface<PresetCase> {};

InGameCameraBasicSettingsConfig _basic(bool head, bool eye, std::int64_t head_speed, std::int64_t head_stability,
                                       std::int64_t head_amplification, std::int64_t eye_amplification,
                                       std::int64_t eye_speed)
{
    return InGameCameraBasicSettingsConfig(head_stability, 50, head_amplification, head_speed, eye_amplification,
                                           eye_speed, true, head, eye);
}

InGameCameraAdvancedSettingsConfig _head_roll_30()
{
    return DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().with_head_roll(
        InGameCameraAdvancedDoFSettingsConfig(30.0, true, 0.0, 60.0, 58, 50));
}

InGameCameraAdvancedSettingsConfig _eyes(std::int64_t exponent, std::int64_t importance)
{
    return DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG()
        .with_eyes_yaw(InGameCameraAdvancedDoFSettingsConfig(40.0, true, 0.0, 50.0, exponent, importance))
        .with_eyes_pitch(InGameCameraAdvancedDoFSettingsConfig(40.0, true, 0.0, 35.0, exponent, importance));
}

}   // namespace

TEST_P(DemoPresetTest, ReplacesOnlyItsFields)
{
    // Built lazily: the advanced tables are made after the suite has filled Info.
    const InGameCameraProfileSettingsConfig& preset = GetParam().preset();
    EXPECT_EQ(preset.basic_settings(), GetParam().basic);
    EXPECT_EQ(preset.advanced_settings(), GetParam().advanced);
    EXPECT_EQ(preset.metadata().author(), "");
    EXPECT_TRUE(preset.metadata().games().isEmpty());
    EXPECT_FALSE(preset.steam_workshop_info().has_value());
    EXPECT_FALSE(preset.metadata().description().contains('{'));
    EXPECT_FALSE(preset.metadata().description().contains("Geschwindigkeit"));
}

INSTANTIATE_TEST_SUITE_P(Presets, DemoPresetTest, ::testing::Values(
    PresetCase{"Fast", DEMO_PRESET_HEAD_TRACKING_FAST_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG,
               _basic(true, false, 100, 20, 65, 100, 30), _head_roll_30()},
    PresetCase{"Relaxed", DEMO_PRESET_HEAD_TRACKING_RELAXED_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG,
               _basic(true, false, 20, 50, 65, 100, 30), _head_roll_30()},
    PresetCase{"Snappy", DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG,
               _basic(false, true, 50, 50, 100, 65, 100), _eyes(100, 0)},
    PresetCase{"Continuous", DEMO_PRESET_EYE_TRACKING_CONTINUOUS_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG,
               _basic(false, true, 50, 50, 100, 100, 30), _eyes(50, 50)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraDemoPresetsTest, DescriptionsQuoteTheEnglishLabels)
{
    const QString fast = DEMO_PRESET_HEAD_TRACKING_FAST_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata().description();
    const QString second = fast.split("\n\n").at(1);
    EXPECT_TRUE(second.contains("\"Speed\""));
    EXPECT_TRUE(second.contains("\"Stability on Small Head Movements\""));
    EXPECT_TRUE(second.contains("\"Amplification\""));
    const QString snappy =
        DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata().description();
    EXPECT_TRUE(snappy.contains("achived by maximizing the \"Response Softness\""));
    EXPECT_TRUE(snappy.contains("as your look"));
    EXPECT_TRUE(snappy.split("\n\n").at(1).endsWith(' '));
}
