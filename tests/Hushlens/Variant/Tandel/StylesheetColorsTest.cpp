#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Hushlens/Info.h"
#include "Hushlens/Variant/Common/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"

namespace {

// The real tables, merged as the variant loading does; the common table is the built one at every start.
class StylesheetColorsTest : public ::testing::Test
{
protected:
    static void merge() { Info::initialize_colors_module(variant_tandel::StylesheetColors(), CommonStyleSheetColors()); }
};

}   // namespace

TEST_F(StylesheetColorsTest, CommonTableBeforeTheMerge)
{
    const auto entries = CommonStyleSheetColors().entries();
    ASSERT_EQ(entries.size(), 133u);
    EXPECT_EQ(entries.front().name, "AboutSettingsWidgetHyperlinkColor");
    EXPECT_EQ(entries.front().placeholder, "@AboutSettingsWidgetHyperlinkColor");
    EXPECT_EQ(entries.front().value, "#DD0031");
    EXPECT_EQ(CommonStyleSheetColors().WindowsBorderRadius(), "6px");
    EXPECT_THROW(CommonStyleSheetColors().QuickSetupProgressBarActiveColor(), std::out_of_range);
    EXPECT_THROW(CommonStyleSheetColors().AnimatedToggleInactiveColor(), std::out_of_range);
}

TEST_F(StylesheetColorsTest, MergedTableEnumeratesAllVariantEntries)
{
    merge();
    const auto merged = Info::Colors().entries();
    ASSERT_EQ(merged.size(), 162u);
    EXPECT_EQ(merged.front().name, "AboutSettingsWidgetHyperlinkColor");
    EXPECT_EQ(merged.front().value, "#7B61FF");
    EXPECT_EQ(merged.back().name, "YoutubePlayerWidgetLabelForegroundColor");
    EXPECT_EQ(merged.back().placeholder, "@YoutubePlayerWidgetLabelForegroundColor");
    EXPECT_EQ(merged.back().value, "#000000");
    EXPECT_EQ(merged, variant_tandel::StylesheetColors().entries());
}

TEST_F(StylesheetColorsTest, SortsByCharacterCode)
{
    const auto entries = variant_tandel::StylesheetColors().entries();
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.name);
    const auto at = std::find(names.begin(), names.end(), "CalibrationguidelineColor");
    ASSERT_NE(at, names.end());
    ASSERT_NE(at, names.begin());
    EXPECT_EQ(*(at - 1), "CalibrationInternalCircleConfirmedColor");
    EXPECT_EQ(*(at + 1), "CameraPlacementLimitedSupportDisplayTooltipWidgetBetaLabelOnSectionHeaderColor");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const auto& name : names)
        EXPECT_FALSE(name.starts_with("__")) << name;
}

struct MergedValueCase {
    const char* name;
    const char* entry;
    const char* value;
};

class StylesheetColorsMergedValueTest : public ::testing::TestWithParam<MergedValueCase> {};

TEST_P(StylesheetColorsMergedValueTest, ReadsTheVariantValue)
{
    Info::initialize_colors_module(variant_tandel::StylesheetColors(), CommonStyleSheetColors());
    EXPECT_EQ(Info::Colors().value(GetParam().entry), QString::fromLatin1(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Cases, StylesheetColorsMergedValueTest, ::testing::Values(
    MergedValueCase{"OverridesCommonValue", "QuickSetupFinishDialogBackgroundColor", "#FFFFFF"},
    MergedValueCase{"FromReactionConstant", "ButtonActivePressedBackgroundColor", "#8972FF"},
    MergedValueCase{"FromAliasedConstant", "FramelessWindowBottomThinSeparatingLineColor", "#0E0824"},
    MergedValueCase{"WrittenOut", "SystemSettingsCompatibilityEnvironmentSearchBackgroundColor", "#505050"},
    MergedValueCase{"Radius", "WindowsBorderRadius", "8px"},
    MergedValueCase{"LowerCaseHex", "ScrollBarHandleColor", "#bfbdbd"},
    MergedValueCase{"FractionAlpha", "SystemSettingsCompatibilityEnvironmentGroupBackgroundColor",
                    "rgba(255, 255, 255, 0.08)"},
    MergedValueCase{"VariantOnly", "AnimatedToggleInactiveColor", "#505050"},
    MergedValueCase{"TypoKept", "ButtonInactiveBoderColor", "#404040"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StylesheetColorsTest, NamedConstantIsTheSameWithOrWithoutTheMerge)
{
    EXPECT_STREQ(variant_tandel::ACTIVE_UI_ELEMENT_COLOR, "#7B61FF");
    merge();
    EXPECT_STREQ(variant_tandel::ACTIVE_UI_ELEMENT_COLOR, "#7B61FF");
    EXPECT_STREQ(variant_tandel::WINDOW_BOTTOM_BAR_COLOR, "#0E0824");
}

TEST_F(StylesheetColorsTest, VariantTableIsLeftUnchanged)
{
    const auto before = variant_tandel::StylesheetColors().entries();
    merge();
    EXPECT_EQ(variant_tandel::StylesheetColors().entries(), before);
    EXPECT_EQ(CommonStyleSheetColors().AnimatedToggleInactiveColor(), "#505050");
}
