#include "tests/Hushlens/Backend/InstallScopeFixture.h"

namespace {

using namespace install_scope_test;
using Readiness = GameInstallScopeReadinessStatus;
using Mode = NPClientInterfaceMode;

const char* const MISMATCH = "Windows NPClient registry does not match the requested interface mode";

// The host registration as a single optional value.
class MapNPClientRegistry : public WindowsNPClientRegistry
{
public:
    std::optional<QString> value() override
    {
        std::lock_guard held(_lock);
        return _value;
    }
    bool set_value(const QString& path) override
    {
        std::lock_guard held(_lock);
        _value = path;
        return true;
    }
    bool remove_value() override
    {
        std::lock_guard held(_lock);
        _value.reset();
        return true;
    }
    void put(std::optional<QString> value)
    {
        std::lock_guard held(_lock);
        _value = std::move(value);
    }

private:
    std::mutex _lock;
    std::optional<QString> _value;
};

class WindowsScopeTest : public InstallScopeTest
{
protected:
    WindowsScopeTest()
    {
        manager._set_windows_npclient_registry_for_testing(registry);
        manager._set_opentrack_program_files_install_path_for_testing(home() / "no-opentrack");
    }
    GameInstallScopeConfig host() { return manager._windows_system_install_scope(Mode::COMPATIBILITY); }
    static QString text(const fs::path& path) { return QString::fromStdString(path.string()); }
    // Every file an OpenTrack installation must hold.
    static void make_opentrack_installation(const fs::path& folder)
    {
        for (const fs::path& file : GameConnectionRuntimeAssetsManager::windows_compatibility_runtime_file_paths(folder))
            write(file, "x");
    }
    QString optimized_text() { return text(runtime_assets_manager.optimized_npclient_modules_path()) + "/"; }

    std::shared_ptr<MapNPClientRegistry> registry = std::make_shared<MapNPClientRegistry>();
};

TEST_F(WindowsScopeTest, BuildsTheHostRecord)
{
    const GameInstallScopeConfig record = manager._windows_system_install_scope(Mode::NOT_INSTALLED);
    EXPECT_EQ(record, GameInstallScopeConfig("windows-system", GameInstallScopeSource::WINDOWS,
                                             GameInstallScopeTargetType::SHARED, "Your system",
                                             "Changes affect games using the Windows system TrackIR connection.", {}, {},
                                             {}, {}, Mode::NOT_INSTALLED, GameInstallScopeManagedState::MANAGED,
                                             Readiness::READY));
    EXPECT_EQ(manager._windows_system_install_scope(Mode::OPTIMIZED).readiness_status(), Readiness::NEEDS_SETUP);
}

struct RecognitionCase {
    const char* name;
    const char* value;   // "<opt>" stands for the optimized folder with backslashes
    std::optional<Mode> recognised;
    Readiness not_installed_readiness;
};
class WindowsRecognitionTest : public WindowsScopeTest, public ::testing::WithParamInterface<RecognitionCase> {};

TEST_P(WindowsRecognitionTest, RecognisesTheRegisteredMode)
{
    QString optimized = text(runtime_assets_manager.optimized_npclient_modules_path());
    optimized.replace('/', '\\');
    if (GetParam().value != nullptr)
        registry->put(QString(GetParam().value).replace("<opt>", optimized.toLower()));
    EXPECT_EQ(manager._actual_windows_npclient_interface_mode_from_registry(), GetParam().recognised);
    EXPECT_EQ(manager._windows_system_install_scope(Mode::NOT_INSTALLED).readiness_status(),
              GetParam().not_installed_readiness);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsRecognitionTest, ::testing::Values(
    RecognitionCase{"Absent", nullptr, std::nullopt, Readiness::READY},
    RecognitionCase{"Empty", "", std::nullopt, Readiness::NEEDS_SETUP},
    RecognitionCase{"OptimizedBackslashesLowerCase", "  <opt>\\\\ ", Mode::OPTIMIZED, Readiness::NEEDS_SETUP},
    RecognitionCase{"Elsewhere", "C:/Games/x/", std::nullopt, Readiness::NEEDS_SETUP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsScopeTest, AnOpenTrackInstallationElsewhereIsCompatibilityAndStaysRegistered)
{
    const fs::path installation = home() / "tools" / "opentrack";
    make_opentrack_installation(installation);
    const QString value = text(GameConnectionRuntimeAssetsManager::windows_opentrack_modules_path(installation)) + "/";
    registry->put(value);
    EXPECT_EQ(manager._actual_windows_npclient_interface_mode_from_registry(), Mode::COMPATIBILITY);
    const auto outcome = manager._configure_windows_system_npclient_interface(host(), Mode::COMPATIBILITY);
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.no_change);
    EXPECT_EQ(registry->value(), value);
}

TEST_F(WindowsScopeTest, CompatibilityWithoutAnInstallationRegistersTheStagedSet)
{
    const auto outcome = manager._configure_windows_system_npclient_interface(host(), Mode::COMPATIBILITY);
    EXPECT_TRUE(outcome.success);
    EXPECT_FALSE(outcome.no_change);
    EXPECT_EQ(registry->value(), text(GameConnectionRuntimeAssetsManager::windows_opentrack_modules_path(
                                     runtime_assets_manager.compatibility_opentrack_path())) + "/");
}

TEST_F(WindowsScopeTest, TheRegisteredModeAgainChangesNothing)
{
    registry->put(optimized_text());
    const auto optimized = manager._configure_windows_system_npclient_interface(host(), Mode::OPTIMIZED);
    EXPECT_TRUE(optimized.success);
    EXPECT_TRUE(optimized.no_change);
    registry->put(std::nullopt);
    const auto removed = manager._configure_windows_system_npclient_interface(host(), Mode::NOT_INSTALLED);
    EXPECT_TRUE(removed.success);
    EXPECT_TRUE(removed.no_change);
}

TEST_F(WindowsScopeTest, NotInstalledRemovesAnEmptyValue)
{
    registry->put(QString());
    const auto outcome = manager._configure_windows_system_npclient_interface(host(), Mode::NOT_INSTALLED);
    EXPECT_TRUE(outcome.success);
    EXPECT_FALSE(outcome.no_change);
    EXPECT_FALSE(registry->value().has_value());
}

TEST_F(WindowsScopeTest, TheWorkerWritesAndRebuildsTheHostScope)
{
    manager._set_or_update_install_scope_config(host());
    manager._configure_install_scope_npclient_mode_worker("windows-system", Mode::OPTIMIZED);
    EXPECT_EQ(registry->value(), optimized_text());
    const auto changed = emitted.changed();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].readiness_status(), Readiness::CONFIGURING);
    // The rebuilt record takes the mode the page's setting gives; without a provider the registered one.
    EXPECT_EQ(changed[1].npclient_interface_mode(), Mode::OPTIMIZED);
    EXPECT_EQ(changed[1].readiness_status(), Readiness::READY);
}

TEST_F(WindowsScopeTest, ARaisingProviderFallsBackToTheRegistryThenTheDefault)
{
    GameInstallScopeManager with_provider(&runtime_assets_manager, Mode::COMPATIBILITY,
                                          []() -> Mode { throw std::runtime_error("no store"); });
    with_provider._set_windows_npclient_registry_for_testing(registry);
    EXPECT_EQ(with_provider._windows_intended_npclient_interface_mode(), Mode::COMPATIBILITY);
    registry->put(optimized_text());
    EXPECT_EQ(with_provider._windows_intended_npclient_interface_mode(), Mode::OPTIMIZED);
    EXPECT_NE(log().find("GameInstallScopeManager: failed to read Windows NPClient intent: no store"), std::string::npos);
    with_provider.stop();
}

TEST_F(WindowsScopeTest, TheProviderDecidesTheIntendedMode)
{
    GameInstallScopeManager with_provider(&runtime_assets_manager, Mode::COMPATIBILITY, [] { return Mode::NOT_INSTALLED; });
    with_provider._set_windows_npclient_registry_for_testing(registry);
    registry->put(optimized_text());
    EXPECT_EQ(with_provider._windows_intended_npclient_interface_mode(), Mode::NOT_INSTALLED);
    EXPECT_EQ(with_provider._windows_system_install_scope().readiness_status(), Readiness::NEEDS_SETUP);
    with_provider.stop();
}

struct NormaliseCase {
    const char* name;
    std::optional<QString> first;
    std::optional<QString> second;
    bool match;
};
class WindowsRegistryMatchTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(WindowsRegistryMatchTest, ComparesNormalisedTexts)
{
    EXPECT_EQ(GameInstallScopeManager::_normalized_windows_registry_values_match(GetParam().first, GetParam().second),
              GetParam().match);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsRegistryMatchTest, ::testing::Values(
    NormaliseCase{"BothAbsent", std::nullopt, std::nullopt, true},
    NormaliseCase{"OneAbsent", QString("C:/x/"), std::nullopt, false},
    NormaliseCase{"SlashesCaseAndBlanks", QString(" C:/Tools/Modules/ "), QString("c:\\tools\\modules\\\\"), true},
    NormaliseCase{"Different", QString("C:/a"), QString("C:/b"), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct EmptyRegistryCase {
    const char* name;
    Mode mode;
    bool success;
};
class EmptyRegistryTest : public InstallScopeTest, public ::testing::WithParamInterface<EmptyRegistryCase> {};

TEST_P(EmptyRegistryTest, ThisHostHasNoRegistrationToWrite)
{
    const auto outcome = manager._configure_windows_system_npclient_interface(
        manager._windows_system_install_scope(GetParam().mode), GetParam().mode);
    EXPECT_EQ(outcome.success, GetParam().success);
    EXPECT_TRUE(outcome.no_change);
    EXPECT_EQ(outcome.error_message, GetParam().success ? QString() : QString(MISMATCH));
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyRegistryTest, ::testing::Values(
    EmptyRegistryCase{"NotInstalled", Mode::NOT_INSTALLED, true},
    EmptyRegistryCase{"Compatibility", Mode::COMPATIBILITY, false},
    EmptyRegistryCase{"Optimized", Mode::OPTIMIZED, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallScopeTest, DiscoveryNeverListsTheHostScopeHere)
{
    manager._refresh_install_scopes_worker();
    EXPECT_FALSE(manager.get_install_scope_config("windows-system").has_value());
}

}   // namespace
