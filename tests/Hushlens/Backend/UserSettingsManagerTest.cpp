#include <gtest/gtest.h>

#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Info.h"
#include "tests/support/ScratchFolder.h"

namespace {

class UserSettingsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")},
                          {"version", QStringLiteral("2.06.0003")}});
    }
    void TearDown() override
    {
        UserSettingsManager::reset_for_testing();
        Info::reset_for_testing();
    }
    orvel_test::ScratchFolder scratch;
};

}   // namespace

TEST_F(UserSettingsManagerTest, OneStoreNamedAfterTheProduct)
{
    const std::string path = (scratch / "settings" / "settings.bin").string();
    UserSettingsManager& store = UserSettingsManager::instance(path);
    EXPECT_EQ(&UserSettingsManager::instance(), &store);
    EXPECT_EQ(store.name(), "Orvel Eye Zevarez");
    EXPECT_EQ(store.version(), "2.06.0003");
    EXPECT_EQ(store.file_path(), path);
    EXPECT_TRUE(store._property_values_dictionary().empty());
}
