#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

namespace {

struct ItemIdCase {
    const char* name;
    const char* text;
    std::optional<std::int64_t> id;
};

class WorkshopItemIdTest : public ::testing::TestWithParam<ItemIdCase> {};

}   // namespace

TEST_P(WorkshopItemIdTest, ReadsTheTrimmedDecimalNumber)
{
    EXPECT_EQ(workshop_item_id_from_text(QString::fromUtf8(GetParam().text)), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkshopItemIdTest, ::testing::Values(
    ItemIdCase{"Blanks", " 123 ", std::int64_t{123}},
    ItemIdCase{"Large", "3456789012345", std::int64_t{3456789012345}},
    ItemIdCase{"Letters", "12a", std::nullopt},
    ItemIdCase{"Empty", "", std::nullopt},
    ItemIdCase{"OnlyBlanks", "   ", std::nullopt},
    ItemIdCase{"Fraction", "12.5", std::nullopt},
    ItemIdCase{"BeyondSixtyFourBits", "99999999999999999999999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorkshopDownloadResultTest, OutcomeCodes)
{
    EXPECT_EQ(workshop_download_result_from_outcome(0), WorkshopProfileDownloadResult::Ok);
    EXPECT_EQ(workshop_download_result_from_outcome(3), WorkshopProfileDownloadResult::PermissionDenied);
    EXPECT_EQ(workshop_download_result_from_outcome(9), WorkshopProfileDownloadResult::OtherError);
    EXPECT_EQ(workshop_download_result_from_outcome(std::nullopt), WorkshopProfileDownloadResult::OtherError);
    EXPECT_EQ(toInt(WorkshopProfileDownloadResult::AlreadyDownloaded), 6);
}

TEST(ProfileEditRecordsTest, DefaultsAndEquality)
{
    const ProfileEditResult deleted(ProfileEditAction::DELETE,
                                    InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Mine")),
                                    std::nullopt);
    EXPECT_FALSE(deleted.destination().has_value());
    EXPECT_FALSE(deleted.metadata().has_value());
    const ProfileUploadRequest first;
    EXPECT_EQ(first.change_note(), "");
    EXPECT_FALSE(first.published_file_id().has_value());
    EXPECT_NE(first, first.with_published_file_id(std::int64_t{42}));
    EXPECT_EQ(toInt(ProfileUploadStatus::FAILED_TO_UPDATE), 6);
    EXPECT_NE(ShareSocials::TWITTER, ShareSocials::REDDIT);
}
