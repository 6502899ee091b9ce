#include <unordered_set>

#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

using Source = InGameCameraProfileSource;

TEST(InGameCameraProfileIdTest, SourceAndKindOfIdBothCount)
{
    const std::unordered_set<InGameCameraProfileId> ids = {
        InGameCameraProfileId(Source::STEAM, std::int64_t{123}),
        InGameCameraProfileId(Source::STEAM_WORKSHOP_MIRROR, std::int64_t{123}),
        InGameCameraProfileId(Source::LOCAL, std::string("123"))};
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(ids.contains(InGameCameraProfileId(Source::STEAM, std::int64_t{123})));
    EXPECT_FALSE(ids.contains(InGameCameraProfileId(Source::MEMORY, std::string("123"))));
}

TEST(InGameCameraProfileIdTest, WorkshopIdsKeepEveryDigit)
{
    const InGameCameraProfileId id(Source::STEAM, std::int64_t{9007199254740993});
    EXPECT_EQ(id.text(), "9007199254740993");
    EXPECT_NE(id, InGameCameraProfileId(Source::STEAM, std::int64_t{9007199254740992}));
}

TEST(InGameCameraProfileIdTest, EmptyLocalIdMeansNoProfile)
{
    const InGameCameraProfileId none(Source::LOCAL, std::string());
    EXPECT_EQ(none.text(), "");
    EXPECT_EQ(none, InGameCameraProfileId(Source::LOCAL, std::string()));
}

TEST(InGameCameraProfileIdTest, SourceIntegers)
{
    EXPECT_EQ(toInt(Source::STEAM_WORKSHOP_MIRROR), 3);
    EXPECT_EQ(fromInt<Source>(2), Source::MEMORY);
    EXPECT_FALSE(fromInt<Source>(4).has_value());
    EXPECT_THROW(fromIntOrThrow<Source>(-1), std::invalid_argument);
    EXPECT_EQ(memberName(Source::LOCAL), "LOCAL");
    EXPECT_EQ(fromIntOrThrow<NPClientInterfaceMode>(2), NPClientInterfaceMode::OPTIMIZED);
    EXPECT_THROW(fromIntOrThrow<NPClientInterfaceMode>(3), std::invalid_argument);
    EXPECT_EQ(fromInt<GameCameraOutputMode>(1), GameCameraOutputMode::DEVICE_INTERFACE);
    EXPECT_FALSE(fromInt<GameCameraOutputMode>(3).has_value());
}

TEST(InGameCameraProfileInfoTest, BuiltInProfileSummary)
{
    const InGameCameraProfileInfo info(InGameCameraProfileId(Source::MEMORY, std::string("Default Profile")),
                                       QStringLiteral("Default Profile"), false,
                                       InGameCameraProfileMetadata(QStringLiteral("d")));
    EXPECT_FALSE(info.is_mutable());
    EXPECT_EQ(info.display_name().toStdString(), info.id().text());
    EXPECT_FALSE(info.steam_workshop_info().has_value());
}
