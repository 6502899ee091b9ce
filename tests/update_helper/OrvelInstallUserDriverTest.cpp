#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "update_helper/OrvelInstallUserDriver.h"

namespace {

struct Recorded {
    std::string event;
    EventFields fields;
};

class OrvelInstallUserDriverTest : public ::testing::Test
{
protected:
    OrvelInstallUserDriver make(bool install_when_ready)
    {
        return OrvelInstallUserDriver(
            [this](std::string_view event, const EventFields& fields) { lines.push_back({std::string(event), fields}); },
            install_when_ready);
    }

    std::vector<Recorded> lines;
};

TEST_F(OrvelInstallUserDriverTest, RepliesComeATurnLaterWithTheModesDecision)
{
    for (const bool install_when_ready : {false, true}) {
        auto driver = make(install_when_ready);
        std::optional<updrift::UpdatePermissionResponse> permission;
        std::optional<int> found;
        std::optional<int> information_only;
        std::optional<int> ready;
        driver.show_update_permission_request([&](updrift::UpdatePermissionResponse r) { permission = r; });
        driver.show_update_found(updrift::UpdateItem{"1", "1", false}, {}, [&](int c) { found = c; });
        driver.show_update_found(updrift::UpdateItem{"1", "1", true}, {}, [&](int c) { information_only = c; });
        driver.show_ready_to_install_and_relaunch([&](int c) { ready = c; });
        EXPECT_FALSE(permission || found || information_only || ready) << "answered before the loop turned";
        QCoreApplication::processEvents();
        ASSERT_TRUE(permission && found && information_only && ready);
        EXPECT_FALSE(permission->automatic_update_checks);
        EXPECT_FALSE(permission->send_system_profile);
        EXPECT_EQ(*found, updrift::USER_CHOICE_INSTALL);
        EXPECT_EQ(*information_only, updrift::USER_CHOICE_DISMISS);
        EXPECT_EQ(*ready, install_when_ready ? updrift::USER_CHOICE_INSTALL : updrift::USER_CHOICE_DISMISS);
    }
}

TEST_F(OrvelInstallUserDriverTest, DataBeforeAnyLengthIsCountedButWritesNothing)
{
    auto driver = make(false);
    driver.show_download_did_receive_data(40);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(driver.downloadedContentLength(), 40U);
    driver.show_download_did_receive_expected_content_length(80);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.back().fields.at("bytes"), "0");
}

TEST_F(OrvelInstallUserDriverTest, HugeCountsDoNotOverflowThePercentage)
{
    auto driver = make(false);
    const std::uint64_t total = UINT64_C(1) << 62;
    driver.show_download_did_receive_expected_content_length(total);
    driver.show_download_did_receive_data(total / 2);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines.back().fields.at("percent"), "50");
}

}   // namespace
