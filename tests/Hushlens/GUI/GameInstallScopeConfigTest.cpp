#include <QMetaType>
#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

namespace {

GameInstallScopeConfig _scope()
{
    return GameInstallScopeConfig(QStringLiteral("windows-system"), GameInstallScopeSource::WINDOWS,
                                  GameInstallScopeTargetType::SHARED, QStringLiteral("System"),
                                  QStringLiteral("Every game on this system."));
}

}   // namespace

TEST(GameInstallScopeConfigTest, FiveRequiredFieldsAndTheDefaults)
{
    const GameInstallScopeConfig scope = _scope();
    EXPECT_EQ(scope.prefix_or_bottle_path(), "");
    EXPECT_EQ(scope.app_id_or_game_identifier(), "");
    EXPECT_EQ(scope.runner_path(), "");
    EXPECT_EQ(scope.runner_source(), "");
    EXPECT_EQ(scope.npclient_interface_mode(), NPClientInterfaceMode::NOT_INSTALLED);
    EXPECT_EQ(scope.managed_state(), GameInstallScopeManagedState::UNKNOWN);
    EXPECT_EQ(scope.readiness_status(), GameInstallScopeReadinessStatus::UNKNOWN);
    EXPECT_EQ(scope.readiness_error_details(), "");
    EXPECT_EQ(scope.last_verification_timestamp_sec(), 0.0);
    EXPECT_EQ(scope.schema_version(), 1);
}

TEST(GameInstallScopeConfigTest, SameNamedMembersAreDistinctValues)
{
    EXPECT_EQ(toInt(GameInstallScopeManagedState::UNKNOWN), 2);
    EXPECT_EQ(toInt(GameInstallScopeReadinessStatus::UNKNOWN), 7);
    EXPECT_EQ(toInt(GameInstallScopeSource::UNKNOWN), 9);
    EXPECT_EQ(toInt(GameInstallScopeReadinessStatus::UNMANAGED), 6);
    EXPECT_EQ(toInt(GameInstallScopeManagedState::UNMANAGED), 1);
    EXPECT_EQ(fromIntOrThrow<GameInstallScopeReadinessStatus>(8), GameInstallScopeReadinessStatus::CONFIGURING);
    EXPECT_THROW(fromIntOrThrow<GameInstallScopeSource>(10), std::invalid_argument);
    EXPECT_EQ(memberName(GameInstallScopeSource::CUSTOM_WINE), "CUSTOM_WINE");
}

TEST(GameInstallScopeConfigTest, CopiesAndEquality)
{
    const GameInstallScopeConfig failed = _scope().with_readiness_error_details(QStringLiteral("Close the game."));
    EXPECT_NE(failed, _scope());
    const GameInstallScopeConfig configuring = failed.with_readiness_status(GameInstallScopeReadinessStatus::CONFIGURING)
                                                   .with_readiness_error_details(QString());
    EXPECT_EQ(configuring.readiness_status(), GameInstallScopeReadinessStatus::CONFIGURING);
    EXPECT_EQ(failed.readiness_error_details(), "Close the game.");
}

// Queued signals copy the record through its metatype.
TEST(GameInstallScopeConfigTest, CrossesThreadsAsAMetatype)
{
    const QMetaType type = QMetaType::fromType<GameInstallScopeConfig>();
    ASSERT_TRUE(type.isValid());
    const GameInstallScopeConfig scope = _scope();
    void* copy = type.create(&scope);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*static_cast<GameInstallScopeConfig*>(copy), scope);
    type.destroy(copy);
}
