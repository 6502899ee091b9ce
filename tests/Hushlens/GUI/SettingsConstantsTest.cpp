#include <gtest/gtest.h>

#include "Hushlens/GUI/SettingsConstants.h"

namespace {

class SettingsConstantsTest : public ::testing::Test
{
protected:
    void SetUp() override { SettingsConstants::reset_for_testing(); }
    void TearDown() override { SettingsConstants::reset_for_testing(); }
};

}   // namespace

TEST_F(SettingsConstantsTest, VariantValuesReplaceOrAdd)
{
    SettingsConstants::replace_with_variant_constants({{"MAX_TAGS", 5}});
    SettingsConstants::replace_with_variant_constants({{"MAX_TAGS", 8}, {"NEW_LIMIT", std::string("x")}});
    EXPECT_EQ(SettingsConstants::get<int>("MAX_TAGS"), 8);
    EXPECT_EQ(SettingsConstants::get<std::string>("NEW_LIMIT"), "x");
}

TEST_F(SettingsConstantsTest, ReservedNamesAreSkippedAndAnEmptyTableChangesNothing)
{
    SettingsConstants::replace_with_variant_constants({{"MAX_TAGS", 5}});
    const auto before = SettingsConstants::names();
    SettingsConstants::replace_with_variant_constants({});
    SettingsConstants::replace_with_variant_constants({{"__doc__", 1}});
    EXPECT_EQ(SettingsConstants::names(), before);
}

TEST_F(SettingsConstantsTest, ReadingAMissingNameIsAReaderFault)
{
    EXPECT_THROW(SettingsConstants::value("NO_SUCH_CONSTANT"), std::logic_error);
}
