#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

TEST(PrivacyViewModesTest, MembersAreTheirNamesInDeclarationOrder)
{
    EXPECT_EQ(to_string(VISIBLE_AREA_MODES[0]), "Circular");
    EXPECT_EQ(to_string(VISIBLE_AREA_MODES[1]), "Rectangular");
    EXPECT_EQ(to_string(VISIBLE_AREA_MODES[2]), "Window");
    EXPECT_EQ(to_string(PRIVACY_MODES[0]), "Blur");
    EXPECT_EQ(to_string(PRIVACY_MODES[1]), "Dim");
}

TEST(PrivacyViewModesTest, ReadsBackStoredNamesOnly)
{
    EXPECT_EQ(visible_area_mode_from_string("Window"), VisibleAreaMode::Window);
    EXPECT_EQ(privacy_mode_from_string("Dim"), PrivacyMode::Dim);
    EXPECT_FALSE(visible_area_mode_from_string("window").has_value());
    EXPECT_FALSE(privacy_mode_from_string("").has_value());
}
