#include "tests/Hushlens/Backend/InstallScopeFixture.h"

namespace {

using namespace install_scope_test;
using Readiness = GameInstallScopeReadinessStatus;
using Mode = NPClientInterfaceMode;

class CustomScopeTest : public InstallScopeTest
{
protected:
    // Queued configurations never run; the tests read what was asked.
    CustomScopeTest() { manager._set_operation_dispatch_for_testing([](const auto&) {}); }
    QString folder_text(const std::string& name) { return QString::fromStdString((home() / "prefixes" / name).string()); }
    QString custom_id(const std::string& name)
    {
        return "custom-" + QString::fromStdString(wpm::stable_id_for_path(home() / "prefixes" / name));
    }
    bool configuration_requested(const QString& id, Mode mode)
    {
        const QString line = "configure_install_scope_npclient_mode_async(" + id + ", "
            + QString::fromUtf8(memberName(mode).data(), static_cast<int>(memberName(mode).size())) + ")";
        const auto requests = manager.requested_operations();
        return std::find(requests.begin(), requests.end(), line) != requests.end();
    }
};

TEST_F(CustomScopeTest, AnAddWithARunnerRefreshesThenShowsTheConfiguration)
{
    make_prefix(home() / "prefixes" / "mine");
    manager._add_custom_install_scope_worker(folder_text("mine"), QString::fromStdString(wine().string()), Mode::OPTIMIZED,
                                             "Mine");
    EXPECT_EQ(emitted.names(), (std::vector<std::string>{"started", "changed", "finished", "changed"}));
    const auto added = emitted.changed().front();
    EXPECT_EQ(added.stable_id(), custom_id("mine"));
    EXPECT_EQ(added.source(), GameInstallScopeSource::CUSTOM_WINE);
    EXPECT_EQ(added.user_facing_label(), "Mine");
    EXPECT_EQ(emitted.changed().back().readiness_status(), Readiness::CONFIGURING);
    EXPECT_EQ(emitted.changed().back().npclient_interface_mode(), Mode::OPTIMIZED);
    EXPECT_TRUE(configuration_requested(custom_id("mine"), Mode::OPTIMIZED));
}

TEST_F(CustomScopeTest, AnAddWithoutARunnerQueuesNothing)
{
    make_prefix(home() / "prefixes" / "mine");
    manager._add_custom_install_scope_worker(folder_text("mine"), "", Mode::OPTIMIZED, "");
    EXPECT_EQ(emitted.names(), (std::vector<std::string>{"started", "changed", "finished"}));
    const auto added = emitted.last_finished().at(0);
    EXPECT_EQ(added.readiness_status(), Readiness::MISSING_RUNNER);
    EXPECT_EQ(added.user_facing_label(), folder_text("mine"));
    EXPECT_TRUE(manager.requested_operations().empty());
}

TEST_F(CustomScopeTest, AFolderThatFailsItsCheckEmitsNothing)
{
    manager._add_custom_install_scope_worker(folder_text("missing"), "", Mode::OPTIMIZED, "X");
    EXPECT_TRUE(emitted.names().empty());
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
}

TEST_F(CustomScopeTest, ARunnerThatFailsItsCheckEmitsNothingButTheFolderShowsNextTime)
{
    make_prefix(home() / "prefixes" / "mine");
    manager._add_custom_install_scope_worker(folder_text("mine"), folder_text("no-runner"), Mode::OPTIMIZED, "Mine");
    EXPECT_TRUE(emitted.names().empty());
    manager._refresh_install_scopes_worker();
    ASSERT_EQ(emitted.last_finished().size(), 1u);
    EXPECT_EQ(emitted.last_finished()[0].stable_id(), custom_id("mine"));
}

TEST_F(CustomScopeTest, ARunnerChangeWithoutANameNamesTheEnvironmentAfterItsFolder)
{
    make_prefix(home() / "prefixes" / "mine");
    manager._add_custom_install_scope_worker(folder_text("mine"), "", Mode::OPTIMIZED, "Old name");
    manager._update_install_scope_runner_worker(custom_id("mine"), QString::fromStdString(wine().string()),
                                                Mode::COMPATIBILITY, "");
    const auto changed = emitted.changed();
    ASSERT_GE(changed.size(), 2u);
    const auto updated = changed[changed.size() - 2];
    EXPECT_EQ(updated.user_facing_label(), folder_text("mine"));
    EXPECT_EQ(updated.readiness_status(), Readiness::NEEDS_SETUP);
    EXPECT_EQ(updated.runner_path(), QString::fromStdString(wine().string()));
    EXPECT_EQ(changed.back().readiness_status(), Readiness::CONFIGURING);
    EXPECT_TRUE(configuration_requested(custom_id("mine"), Mode::COMPATIBILITY));
    const auto records = wpm::_load_custom_prefix_records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].display_name, folder_text("mine").toStdString());
}

TEST_F(CustomScopeTest, ARunnerThatIsNotAFileShowsMissingRunnerAndQueuesNothing)
{
    make_prefix(home() / "prefixes" / "mine");
    manager._add_custom_install_scope_worker(folder_text("mine"), "", Mode::OPTIMIZED, "Mine");
    manager._update_install_scope_runner_worker(custom_id("mine"), folder_text("nothing-here"), Mode::COMPATIBILITY,
                                                "Mine");
    const auto updated = emitted.changed().back();
    EXPECT_EQ(updated.readiness_status(), Readiness::MISSING_RUNNER);
    EXPECT_EQ(updated.readiness_error_details(), "The selected runner is not a file.");
    EXPECT_EQ(updated.npclient_interface_mode(), Mode::COMPATIBILITY);
    EXPECT_EQ(updated.runner_path(), folder_text("nothing-here"));
    EXPECT_TRUE(manager.requested_operations().empty());
}

TEST_F(CustomScopeTest, ARunnerChangeWhileAConfigurationWaitsShowsConfiguring)
{
    const auto prefix = add_wine_prefix("main", false);
    manager._refresh_install_scopes_worker();
    manager.configure_install_scope_npclient_mode_async(id_of(*prefix), Mode::OPTIMIZED);
    manager._update_install_scope_runner_worker(id_of(*prefix), QString::fromStdString(wine().string()),
                                                Mode::COMPATIBILITY, "ignored");
    const auto changed = emitted.changed();
    EXPECT_EQ(changed[changed.size() - 2].readiness_status(), Readiness::CONFIGURING);
    EXPECT_EQ(changed[changed.size() - 2].user_facing_label(), "main");   // a discovered scope keeps its name
    EXPECT_EQ(manager.latest_requested_npclient_mode(id_of(*prefix)), Mode::COMPATIBILITY);
}

TEST_F(CustomScopeTest, ASteamScopeKeepsItsLabel)
{
    const auto steam = add_prefix("_discover_steam_proton_prefixes", "steam-proton", "compat", "Half", std::string("440"));
    manager._refresh_install_scopes_worker();
    manager._update_install_scope_runner_worker("steam-440", QString::fromStdString(wine().string()), Mode::OPTIMIZED,
                                                "Other");
    EXPECT_EQ(manager.get_install_scope_config("steam-440")->user_facing_label(), "Steam Proton: Half");
}

TEST_F(CustomScopeTest, OnlyCustomEnvironmentsCanBeRemoved)
{
    const auto discovered = add_wine_prefix("main");
    make_prefix(home() / "prefixes" / "mine");
    manager._add_custom_install_scope_worker(folder_text("mine"), "", Mode::OPTIMIZED, "Mine");
    const std::size_t before = emitted.entries().size();
    manager._remove_custom_install_scope_worker(id_of(*discovered));
    manager._remove_custom_install_scope_worker("nobody");
    EXPECT_EQ(emitted.entries().size(), before);
    manager._remove_custom_install_scope_worker(custom_id("mine"));
    EXPECT_EQ(emitted.entries().size(), before + 1);
    const auto remaining = emitted.last_finished();
    ASSERT_EQ(remaining.size(), 1u);
    EXPECT_EQ(remaining[0].stable_id(), id_of(*discovered));
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
}

TEST(InstallScopeValidationTextTest, FillsTheTranslatedText)
{
    EXPECT_EQ(GameInstallScopeManager::_validation_error_text({}), "");
    wpm::WinePathValidationResult result{false, "Runner {} is missing", {std::string("wine")}};
    EXPECT_EQ(GameInstallScopeManager::_validation_error_text(result), "Runner wine is missing");
}

}   // namespace
