#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

TEST(PrivacyViewModesTest, MembersAreTheirTextsInDeclarationOrder)
{
    EXPECT_EQ(TextEnum<VisibleAreaMode>::asStringArray(), (std::vector<std::string>{"Circular", "Rectangular", "Window"}));
    EXPECT_EQ(TextEnum<PrivacyMode>::asStringArray(), (std::vector<std::string>{"Blur", "Dim"}));
    EXPECT_EQ(TextEnum<PrivacyMode>::asArray(), (std::vector<PrivacyMode>{PrivacyMode::Blur, PrivacyMode::Dim}));
    EXPECT_EQ(textValue(VisibleAreaMode::Window), "Window");
}

TEST(PrivacyViewModesTest, ReadsBackStoredTextsExactly)
{
    EXPECT_EQ(TextEnum<PrivacyMode>::fromString("Dim"), PrivacyMode::Dim);
    EXPECT_EQ(TextEnum<VisibleAreaMode>::fromString("Window"), VisibleAreaMode::Window);
    for (const char* text : {"dim", " Dim", ""})
        EXPECT_FALSE(TextEnum<PrivacyMode>::fromString(text).has_value()) << text;
    EXPECT_EQ(TextEnum<PrivacyMode>::fromStringStrict("Blur"), PrivacyMode::Blur);
    EXPECT_THROW(TextEnum<VisibleAreaMode>::fromStringStrict("Circle"), std::invalid_argument);
}

TEST(PrivacyViewModesTest, ArrayPositions)
{
    EXPECT_EQ(TextEnum<PrivacyMode>::fromArrayIndex(1), PrivacyMode::Dim);
    EXPECT_EQ(TextEnum<PrivacyMode>::fromArrayIndex(2), PrivacyMode::Blur);
    EXPECT_EQ(TextEnum<PrivacyMode>::fromArrayIndex(-1), PrivacyMode::Blur);
    EXPECT_EQ(TextEnum<VisibleAreaMode>::fromArrayIndex(2), VisibleAreaMode::Window);
    EXPECT_EQ(TextEnum<VisibleAreaMode>::fromArrayIndex(3), VisibleAreaMode::Circular);
    for (const VisibleAreaMode mode : TextEnum<VisibleAreaMode>::asArray()) {
        EXPECT_EQ(TextEnum<VisibleAreaMode>::fromArrayIndex(toArrayIndex(mode)), mode);
        EXPECT_EQ(TextEnum<VisibleAreaMode>::fromString(textValue(mode)), mode);
    }
    auto list = TextEnum<PrivacyMode>::asStringArray();
    list.clear();
    EXPECT_EQ(TextEnum<PrivacyMode>::asStringArray().size(), 2u);
}

TEST(FeatureRecordsTest, EqualityAndCopies)
{
    const FeaturesEnabledConfig features(false, false, false, false, false, false);
    const FeaturesEnabledConfig overlay = features.with_gaze_overlay_enabled(!features.gaze_overlay_enabled());
    EXPECT_NE(features, overlay);
    EXPECT_EQ(features.with_gaze_overlay_enabled(false), features);
    EXPECT_EQ(TraySettingsConfig(features, PrivacyMode::Blur, VisibleAreaMode::Circular),
              TraySettingsConfig(FeaturesEnabledConfig(false, false, false, false, false, false), PrivacyMode::Blur,
                                 VisibleAreaMode::Circular));
    EXPECT_NE(TraySettingsConfig(features, PrivacyMode::Blur, VisibleAreaMode::Circular),
              TraySettingsConfig(features, PrivacyMode::Dim, VisibleAreaMode::Circular));
}
