// The standalone edition's window: update channels, the update objects of the settings dialog, the update
// statuses on the System page, update notifications, the installed update's release notes, the quit steps and the
// community row's texts, over the real backend manager, update controller (against a local feed where a check must
// find an update) and account stand-in.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "Common/Updater/update_notifications.h"
#include "Common/Updater/updater.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/CommunitySettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"
#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"
#include "tests/support/AppImagePackage.h"
#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/TimerRunDown.h"

namespace orvel_test {
namespace {

using U = UserSettingsManager;
using orvel_json::Value;
using Phase = SoftwareUpdateOperationPhase;

std::string text_of(UserSettingsManager& store, const char* key)
{
    const auto value = store.getProperty(key);
    const Value* json = std::get_if<Value>(&value);
    return json != nullptr && json->is_string() ? json->get<std::string>() : std::string();
}

bool bool_of(UserSettingsManager& store, const char* key)
{
    const auto value = store.getProperty(key);
    const Value* json = std::get_if<Value>(&value);
    return json != nullptr && json->is_boolean() && json->get<bool>();
}

void write_file(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

UpdateCheckResult check_result(const std::string& build_id, bool available, const std::string& version = "2.06.0020",
                               const std::string& channel = "beta")
{
    return UpdateCheckResult(channel, "53112", available ? build_id : "", available ? version : "", "", "", "",
                             available, "", UpdateJson::object());
}

StagedUpdate staged(const std::string& build_id, const std::string& version = "2.06.0020",
                    const std::string& channel = "beta")
{
    return StagedUpdate(channel, build_id, version, "Linux", UpdateJson::object());
}

// ---- The two channel functions, over injected package facts ----

struct ChannelCase {
    const char* name;
    PackageTree::RuntimePackageKind kind;
    std::optional<std::string> appimage_marker;   // the AppImage's embedded channel
    std::optional<std::string> stored_channel;
    bool beta_initialized;
    std::string channel_after;
    bool initialized_after;
    std::optional<std::string> returned;
};

class StandaloneChannelTest : public MainWindowTest, public ::testing::WithParamInterface<ChannelCase>
{
};

TEST_P(StandaloneChannelTest, FixesTheChannelAtStart)
{
    const ChannelCase& c = GetParam();
    if (c.stored_channel)
        store().setProperty(U::SoftwareUpdateChannel, Value(*c.stored_channel));
    store().setProperty(U::BetaOnlyUpdateChannelInitialized, Value(c.beta_initialized));
    const std::filesystem::path appdir = home() / "AppDir";
    if (c.appimage_marker)
        write_file(appdir / "usr" / PackageTree::LINUX_APPIMAGE_UPDATE_CHANNEL_MARKER_SUBPATH, *c.appimage_marker + "\n");
    PackageTree::PackageContext context;
    context.system_name = "Linux";
    context.kind = c.kind;
    context.environment = [appdir](const std::string& name) -> std::optional<std::string> {
        if (name == "APPDIR")
            return appdir.string();
        return std::nullopt;
    };

    EXPECT_EQ(synchronizeLinuxAppImageUpdateChannel(store(), context), c.returned);
    synchronizeBetaOnlyStandaloneUpdateChannel(store(), context);

    EXPECT_EQ(text_of(store(), U::SoftwareUpdateChannel), c.channel_after);
    EXPECT_EQ(bool_of(store(), U::BetaOnlyUpdateChannelInitialized), c.initialized_after);
}

using Kind = PackageTree::RuntimePackageKind;
INSTANTIATE_TEST_SUITE_P(Packages, StandaloneChannelTest, ::testing::Values(
    ChannelCase{"FirstStartOfAMacBundleFollowsBeta", Kind::MacOSAppBundle, std::nullopt, std::nullopt, false, "beta",
                true, std::nullopt},
    ChannelCase{"LaterStartKeepsTheUsersStable", Kind::MacOSAppBundle, std::nullopt, "stable", true, "stable", true,
                std::nullopt},
    ChannelCase{"SourceRunFirstStartFollowsBeta", Kind::Source, std::nullopt, "stable", false, "beta", true,
                std::nullopt},
    ChannelCase{"AppImageChannelReplacesTheStoredOne", Kind::LinuxAppImage, "stable", "beta", false, "stable", false,
                "stable"},
    ChannelCase{"AppImageWithoutMarkerKeepsTheStoredOne", Kind::LinuxAppImage, std::nullopt, "beta", false, "beta",
                false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class StandaloneChannelDefaultsTest : public MainWindowTest
{
};

// The window calls both with the running package: an AppImage run is classified as one, so its stored channel is
// not turned to "beta".
TEST_F(StandaloneChannelDefaultsTest, AnAppImageRunIsNotTurnedToBeta)
{
    store().setProperty(U::SoftwareUpdateChannel, Value("stable"));
    store().setProperty(U::BetaOnlyUpdateChannelInitialized, Value(false));
    const ScopedAppImagePackage appimage((home() / "Orvel.AppImage").string());

    EXPECT_EQ(synchronizeLinuxAppImageUpdateChannel(store()), std::nullopt);   // no marker in the mount
    synchronizeBetaOnlyStandaloneUpdateChannel(store());

    EXPECT_EQ(text_of(store(), U::SoftwareUpdateChannel), "stable");
    EXPECT_FALSE(bool_of(store(), U::BetaOnlyUpdateChannelInitialized));
}

// ---- The window ----

class OrvelWebcamMainWindowStandaloneTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        scenario = home() / "account-scenario.json";
        write_file(scenario, "{}");
        ::setenv("CORVANE_USER_AUTH_SCENARIO", scenario.c_str(), 1);
        // Windows notifications are a stand-in here: nothing is spawned, every attempt is logged.
        SoftwareUpdateNotificationManager::set_system_name_for_testing("Windows");
    }
    void TearDown() override
    {
        if (standalone)
            standalone->_onQuit();
        standalone.reset();
        OrvelWebcamMainWindowStandalone::set_whats_new_runner_for_testing({});
        SoftwareUpdateNotificationManager::set_system_name_for_testing(std::nullopt);
        ::unsetenv("CORVANE_USER_AUTH_SCENARIO");
        ::unsetenv("APPIMAGE");
        MainWindowTest::TearDown();
    }

    // The settings file a run of `version` left behind; the next store() reads it as this run's start.
    void leave_settings_of_a_previous_run(const std::string& version)
    {
        store().setProperty(U::AppVersion, Value(version));
        U::reset_for_testing();
    }

    std::filesystem::path state_dir() const { return std::filesystem::path(UserFolderManager::userFolderPath()) / "updates"; }

    OrvelWebcamMainWindowStandalone& make_standalone(const ConfigIni& config = ConfigIni{})
    {
        standalone = std::make_unique<OrvelWebcamMainWindowStandalone>(config, store(), false,
                                                                       home() / "OrvelEyeTracker");
        standalone->initialize();
        process_posted();
        return *standalone;
    }

    StandaloneSystemSettingsWidget& page() { return *standalone->_standalone_system_settings_widget; }
    SoftwareUpdateController& controller() { return *standalone->_software_update_controller; }
    // A prepared update of build 53120 on "beta", newer than the running 53112.
    void stage_build_53120() { write_staged_linux_record("beta"); }
    // A Linux record counts only for the AppImage it was staged from: this run plays /bin/true, whose relaunch
    // ends at once.
    void write_staged_linux_record(const std::string& channel)
    {
        ::setenv("APPIMAGE", "/bin/true", 1);
        UpdateJson record = UpdateJson::object({{"channel_id", channel}, {"build_id", "53120"},
                                                {"version", "2.06.0020"}, {"platform", "Linux"}});
        record["artifact_path"] = "/bin/true";
        record["artifact_identity"] = updater::_file_identity_json("/bin/true");
        write_file(state_dir() / "staged-update.json", record.dump());
    }

    std::filesystem::path scenario;
    std::unique_ptr<OrvelWebcamMainWindowStandalone> standalone;
};

TEST_F(OrvelWebcamMainWindowStandaloneTest, BuildsTheUpdateObjectsAfterFixingTheChannel)
{
    make_standalone();
    ASSERT_NE(standalone->_standalone_system_settings_widget, nullptr) << "the system page is the standalone one";
    EXPECT_EQ(static_cast<SystemSettingsWidget*>(standalone->_standalone_system_settings_widget),
              standalone->_settingsDialog()->_system_settings_widget);
    EXPECT_EQ(page()._software_update_channel, "beta") << "the page read the channel written before it was built";
    EXPECT_TRUE(bool_of(store(), U::BetaOnlyUpdateChannelInitialized));
    ASSERT_NE(standalone->_software_update_controller, nullptr);
    EXPECT_EQ(standalone->_software_update_controller->parent(), standalone.get());
    ASSERT_NE(standalone->_software_update_configuration_timer, nullptr);
    EXPECT_TRUE(standalone->_software_update_configuration_timer->isSingleShot());
    EXPECT_EQ(standalone->_software_update_configuration_timer->interval(), 400);
    EXPECT_NE(standalone->_software_update_notification_manager, nullptr);
    EXPECT_NE(standalone->_software_update_notification_gate, nullptr);
    EXPECT_NE(standalone->_user_authentication_manager, nullptr);
    EXPECT_GT(log.count("Software update scheduling started: channel= beta"), 0);
    EXPECT_FALSE(standalone->_bundled_release_notes.has_value()) << "a source run ships no release notes";
    EXPECT_FALSE(page()._current_release_notes_available);
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, AnAccountKeptWithoutTheChoiceIsSignedOutDuringConstruction)
{
    write_file(scenario, R"({"current_user": {"email": "ana@example.com"}})");
    make_standalone();
    ASSERT_NE(standalone->_user_authentication_manager, nullptr);
    EXPECT_FALSE(standalone->_user_authentication_manager->current_user_info().has_value());
    EXPECT_EQ(standalone->_signedInUserEmail(), "") << "the deferred start found nobody";

    standalone->_onQuit();
    standalone.reset();
    store().setProperty(U::KeepSignedIn, Value(true));
    make_standalone();
    EXPECT_EQ(standalone->_signedInUserEmail(), "ana@example.com");
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, AManualDowngradeSwitchesAutomaticUpdatesOffForTheWholeRun)
{
    store().setProperty(U::AutomaticSoftwareUpdatesEnabled, Value(true));
    store().setProperty(U::SoftwareUpdateChannel, Value("beta"));
    store().setProperty(U::BetaOnlyUpdateChannelInitialized, Value(true));
    write_file(state_dir() / "last-run.json", R"({"build_id": "53200", "channel_id": "beta"})");
    make_standalone();
    EXPECT_EQ(log.count("A manual same-channel software downgrade was detected; disabling Automatic Updates."), 1);
    EXPECT_FALSE(bool_of(store(), U::AutomaticSoftwareUpdatesEnabled));
    EXPECT_FALSE(page()._automatic_software_updates_enabled);
    store().setProperty(U::AutomaticSoftwareUpdatesEnabled, Value(true));
    EXPECT_FALSE(standalone->_automaticSoftwareUpdatesEnabled()) << "switched on again, still off for this run";
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, OnlyTheLastOfABurstOfRequestsIsWrittenAndConfigured)
{
    make_standalone();
    std::filesystem::remove(state_dir() / "last-run.json");
    QTimer& debounce = *standalone->_software_update_configuration_timer;
    QSignalSpy ran_out(&debounce, &QTimer::timeout);
    standalone->_onSoftwareUpdateConfigurationRequested(
        SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(true, "beta"), false));
    orvel_test::let_timer_run_down(debounce, debounce.interval() - 100);
    standalone->_onSoftwareUpdateConfigurationRequested(
        SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(false, "stable"), false));
    orvel_test::let_timer_run_down(debounce, debounce.interval() - 330);
    EXPECT_FALSE(std::filesystem::exists(state_dir() / "last-run.json")) << "400 ms after the first: nothing yet";
    EXPECT_FALSE(bool_of(store(), U::AutomaticSoftwareUpdatesEnabled));
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateChannel), "beta");
    ASSERT_TRUE(ran_out.wait(orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateChannel), "stable");
    EXPECT_FALSE(bool_of(store(), U::AutomaticSoftwareUpdatesEnabled));
    EXPECT_NE(ScratchFolder::read_file(state_dir() / "last-run.json").find(R"("channel_id": "stable")"),
              std::string::npos);
    EXPECT_FALSE(standalone->_pending_software_update_configuration_request.has_value());
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, ARequestWaitingAtQuitIsAppliedByTheQuitStep)
{
    make_standalone();
    standalone->_onSoftwareUpdateConfigurationRequested(
        SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(true, "stable"), true));
    standalone->_onQuit();
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateChannel), "stable");
    EXPECT_TRUE(bool_of(store(), U::AutomaticSoftwareUpdatesEnabled));
    EXPECT_FALSE(standalone->_software_update_configuration_timer->isActive());
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, ASecondQuitRunsOnlyTheBaseStep)
{
    make_standalone();
    standalone->_onQuit();
    ASSERT_TRUE(standalone->is_quitting());
    EXPECT_EQ(standalone->_user_authentication_manager, nullptr) << "released, nobody signed out";
    // A request arriving between the two quits stays where it is: the standalone steps do not run again.
    standalone->_pending_software_update_configuration_request
        = SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(true, "stable"), false);
    standalone->_onQuit();
    EXPECT_EQ(log.count("MainWindow._onQuit: already quitting"), 1);
    EXPECT_TRUE(standalone->_pending_software_update_configuration_request.has_value());
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateChannel), "beta");
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, TheQuitStepSkipsATimerAndControllerThatDoNotExist)
{
    make_standalone();
    standalone->_software_update_configuration_timer = nullptr;
    standalone->_software_update_controller = nullptr;
    standalone->_pending_software_update_configuration_request
        = SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(true, "stable"), false);
    standalone->_onQuit();
    EXPECT_TRUE(standalone->is_quitting());
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateChannel), "beta");
}

// The display's end (Qt's exit when the X server goes) ends a notification's tool that waits for its answer.
TEST_F(OrvelWebcamMainWindowStandaloneTest, TheDisplaysEndEndsAWaitingNotification)
{
    ScratchFolder tools;
    const std::filesystem::path tool = tools.write_file("bin/notify-send", "#!/bin/sh\nexec sleep 30\n");
    ::chmod(tool.c_str(), 0755);
    const ScopedEnv path("PATH", (tools / "bin").string() + ":/usr/bin:/bin");
    SoftwareUpdateNotificationManager::set_system_name_for_testing("Linux");
    make_standalone();
    SoftwareUpdateNotificationManager& notifications = *standalone->_software_update_notification_manager;
    notifications.showUpdateAvailable("2.7.1", "1", "Update Now");
    ASSERT_EQ(notifications.linux_notifications_waiting(), 1U);
    standalone->_onDisplayGone();
    EXPECT_TRUE(standalone->is_quitting());
    EXPECT_EQ(notifications.linux_notifications_waiting(), 0U);
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, TheTrayCheckEntryOpensTheSystemPageWithoutACheckOfItsOwn)
{
    configure_camera_and_screen();
    make_standalone();
    QSignalSpy checks(&controller(), &SoftwareUpdateController::updateCheckStatusChanged);
    // A download is under way: the page asks for no check when it shows.
    emit controller().updateStageStatusChanged(UpdateStageStatus(Phase::STARTED, "beta", std::nullopt));
    standalone->_onCheckForUpdatesRequested();
    process_posted();
    EXPECT_TRUE(standalone->_settingsDialog()->isVisible());
    EXPECT_EQ(standalone->_settingsDialog()->currentTab(), SettingsContentTabEnum::System);
    EXPECT_EQ(checks.count(), 0);
}

// The daily check's timer stands still while the system sleeps: the wake asks the schedule itself.
TEST_F(OrvelWebcamMainWindowStandaloneTest, AWakeFromASleepAsksWhetherAnUpdateCheckIsDue)
{
    configure_camera_and_screen();
    make_standalone();
    ASSERT_EQ(log.count("Scheduled software update check is due"), 0) << log.text();
    standalone->_onSystemResumed(false);
    EXPECT_EQ(log.count("Scheduled software update check is due"), 1) << log.text();
}

// ---- Automatic updates switched on after a check, against a local feed ----

struct AutomaticSwitchCase {
    const char* name;
    const char* published_build;   // the feed's "stable" build; this build is 53112
    const char* requested_channel;
    bool prepared;                 // build 53120 of "stable" prepared already
    bool prepares;                 // a preparation starts at once, so the requested check waits for its end
};

class StandaloneAutomaticSwitchTest : public OrvelWebcamMainWindowStandaloneTest,
                                      public ::testing::WithParamInterface<AutomaticSwitchCase>
{
protected:
    void SetUp() override
    {
        OrvelWebcamMainWindowStandaloneTest::SetUp();
        // The feed's documents are signed with the tests' publisher key.
        Info::initialize(
            {{"UPDATE_METADATA_PUBLIC_KEY_BASE64", QString::fromStdString(updater_test::test_public_key())}});
    }
    ConfigIni feed_config() const
    {
        ConfigIni config;
        config.update_feed_base_url = feed.base();
        return config;
    }

    updater_test::FeedServer feed;
};

TEST_P(StandaloneAutomaticSwitchTest, SwitchingOnPreparesWhatTheLastCheckFoundOnTheRequestedChannel)
{
    const AutomaticSwitchCase& c = GetParam();
    feed.put_signed("/orvel/channels.json",
                    updater_test::channels_document(updater_test::linux_entry(c.published_build, "2.06.0020")));
    if (c.prepared)
        write_staged_linux_record("stable");
    // The page follows "stable" too, so it asks for no check of its own when the result arrives.
    store().setProperty(U::SoftwareUpdateChannel, Value("stable"));
    store().setProperty(U::BetaOnlyUpdateChannelInitialized, Value(true));
    make_standalone(feed_config());
    QSignalSpy checks(&controller(), &SoftwareUpdateController::updateCheckStatusChanged);
    controller().check_now("stable");   // as the page's check button does
    ASSERT_TRUE(process_until([&] { return checks.count() == 2; }));
    const auto found = checks.at(1).at(0).value<UpdateCheckStatus>();
    ASSERT_EQ(found.phase(), Phase::FINISHED) << found.error();
    ASSERT_FALSE(bool_of(store(), U::AutomaticSoftwareUpdatesEnabled));

    checks.clear();
    QSignalSpy stages(&controller(), &SoftwareUpdateController::updateStageStatusChanged);
    emit page().softwareUpdateConfigurationRequested(
        SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(true, c.requested_channel), true));
    ASSERT_TRUE(process_until([&] { return !standalone->_pending_software_update_configuration_request; }));

    EXPECT_TRUE(bool_of(store(), U::AutomaticSoftwareUpdatesEnabled));
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateChannel), c.requested_channel);
    const std::string refused =
        std::string("Software update check skipped: another update operation is in progress; channel= ")
        + c.requested_channel;
    const std::string deferred =
        std::string("Software update check deferred until the update operation in progress ends; channel= ")
        + c.requested_channel;
    if (c.prepares) {
        ASSERT_GE(stages.count(), 1);
        const auto started = stages.at(0).at(0).value<UpdateStageStatus>();
        EXPECT_EQ(started.phase(), Phase::STARTED);
        EXPECT_EQ(started.channel_id(), c.requested_channel);
        EXPECT_FALSE(started.background()) << "in the foreground";
        EXPECT_EQ(log.count(deferred), 1);
        EXPECT_EQ(log.count(refused), 0);
        // The requested check runs once the preparation has ended.
        ASSERT_TRUE(process_until([&] { return stages.count() >= 2 && checks.count() >= 1; }));
        const auto check = checks.at(0).at(0).value<UpdateCheckStatus>();
        EXPECT_EQ(check.phase(), Phase::STARTED);
        EXPECT_EQ(check.channel_id(), c.requested_channel);
        EXPECT_FALSE(check.background());
    } else {
        EXPECT_EQ(stages.count(), 0);
        ASSERT_GE(checks.count(), 1);
        const auto started = checks.at(0).at(0).value<UpdateCheckStatus>();
        EXPECT_EQ(started.phase(), Phase::STARTED);
        EXPECT_EQ(started.channel_id(), c.requested_channel);
        EXPECT_FALSE(started.background());
        EXPECT_EQ(log.count(refused), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(LastResults, StandaloneAutomaticSwitchTest, ::testing::Values(
    AutomaticSwitchCase{"UpdateFoundOnTheChannel", "53120", "stable", false, true},
    AutomaticSwitchCase{"ResultOfAnotherChannel", "53120", "beta", false, false},
    AutomaticSwitchCase{"NoUpdateFound", "53112", "stable", false, false},
    AutomaticSwitchCase{"UpdatePreparedAlready", "53120", "stable", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A channel switch during an automatic download ----

// With automatic updates on, a background check of "stable" finds build 53120 and prepares it through an update tool
// that waits for the test's word. The beta switch is turned at the row's moment, and the switch's delay ends when the
// row says. A download for a channel the user has left is not shown on the page and not kept as the prepared update;
// one the user came back to before its end is kept; one prepared before the switch stays that channel's only.
enum class Move {
    CHECK_STABLE,
    BETA_ON,
    BETA_OFF,
    APPLY,                  // the switch's delay ends
    RELEASE,                // the update tool may finish
    WAIT_STAGE_STARTED,     // of "stable"
    WAIT_STAGE_ENDED,       // of "stable"
    WAIT_BETA_CHECK_ENDED,
    INSTALL,                // as a notification's install action does, without relaunch
};

struct ChannelLeftCase {
    const char* name;
    const char* beta_build;   // this build is 53112
    std::vector<Move> moves;
    std::vector<std::string> downloaded;   // channels of the preparations started
    const char* kept;                      // the prepared update at the end, "" for none
    const char* ready_notification;        // the build of the one requested, "" for none
    const char* status;                    // the page at the end
};

void PrintTo(const ChannelLeftCase& row, std::ostream* os)
{
    *os << row.name;
}

// Writes the signed build into the copy it is given once the release file exists.
const char* const WAITING_UPDATE_TOOL = "#!/bin/sh\nwhile [ ! -e \"$ORVEL_FAKE_TOOL_RELEASE\" ]; do sleep 0.05; done\n"
                                        "for last; do :; done\nprintf 'NEW BUILD' > \"$last\"\n";

class StandaloneChannelLeftTest : public OrvelWebcamMainWindowStandaloneTest,
                                  public ::testing::WithParamInterface<ChannelLeftCase>
{
protected:
    void SetUp() override
    {
        OrvelWebcamMainWindowStandaloneTest::SetUp();
        Info::initialize(
            {{"UPDATE_METADATA_PUBLIC_KEY_BASE64", QString::fromStdString(updater_test::test_public_key())}});
        const auto tool =
            _scratch.write_file("appdir/usr/libexec/orvel-updater/appimageupdatetool", WAITING_UPDATE_TOOL);
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        ::setenv("APPIMAGE", _scratch.write_file("apps/Orvel.AppImage", "OLD BUILD").c_str(), 1);
        const std::string digest = updater::_file_sha256_hex(_scratch.write_file("new-build", "NEW BUILD"));
        UpdateJson document = UpdateJson::object({{"default", "stable"}, {"channels", UpdateJson::array()}});
        for (const auto& [id, build] : {std::pair<std::string, std::string>{"stable", "53120"},
                                        std::pair<std::string, std::string>{"beta", GetParam().beta_build}}) {
            UpdateJson entry = updater_test::linux_entry(build, "2.06.0020");
            entry["sha256"] = digest;
            const UpdateJson platforms = UpdateJson::object({{"linux", entry}});
            document["channels"].push_back(UpdateJson::object({{"id", id}, {"display", id}, {"platforms", platforms}}));
        }
        feed.put_signed("/orvel/channels.json", document.dump(2) + "\n");

        store().setProperty(U::AutomaticSoftwareUpdatesEnabled, Value(true));
        store().setProperty(U::SoftwareUpdateChannel, Value("stable"));
        store().setProperty(U::BetaOnlyUpdateChannelInitialized, Value(true));
        ConfigIni config;
        config.update_feed_base_url = feed.base();
        make_standalone(config);
        // The page's texts stay up for the length of the test.
        page()._software_update_success_clear_timer->setInterval(3600000);
        page()._software_update_failure_clear_timer->setInterval(3600000);

        QObject::connect(&controller(), &SoftwareUpdateController::updateCheckStatusChanged, &context,
                         [this](const UpdateCheckStatus& s) { _record("check", s.phase(), s.channel_id()); });
        QObject::connect(&controller(), &SoftwareUpdateController::updateStageStatusChanged, &context,
                         [this](const UpdateStageStatus& s) {
                             _record("stage", s.phase(), s.channel_id());
                             if (s.phase() == Phase::STARTED) {
                                 downloaded.push_back(s.channel_id());
                                 downloading = s.channel_id();
                             } else {
                                 downloading.reset();
                             }
                             _look();
                         });
        QObject::connect(&controller(), &SoftwareUpdateController::updateApplyStatusChanged, &context,
                         [this](const UpdateApplyStatus& s) { _record("install", s.phase(), s.channel_id()); });
        // Every rendering of the page emits this.
        QObject::connect(&page(), &StandaloneSystemSettingsWidget::softwareUpdateAvailabilityChanged, &context,
                         [this] { _look(); });
    }

    bool seen(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    // Every check and preparation started has ended; one started at another's end starts before that end's report
    // returns. An installation refused for want of a prepared update reports its failure alone.
    bool all_ended() const
    {
        std::ptrdiff_t started = 0;
        std::ptrdiff_t reports = 0;
        for (const std::string& event : events) {
            if (event.rfind("install ", 0) == 0)
                continue;
            ++reports;
            started += event.find(" started ") != std::string::npos ? 1 : 0;
        }
        return started > 0 && 2 * started == reports;
    }
    void switch_beta(bool on)
    {
        page()._beta_updates_toggle->setChecked(on);
        standalone->_software_update_configuration_timer->stop();   // the row says when the delay ends
    }

    updater_test::FeedServer feed;
    ScopedEnv appdir_env{"APPDIR", (home() / "appdir").string()};
    ScopedEnv extract_env{"APPIMAGE_EXTRACT_AND_RUN", std::nullopt};
    ScopedEnv release_env{"ORVEL_FAKE_TOOL_RELEASE", (home() / "release").string()};
    QObject context;
    std::vector<std::string> events;
    std::vector<std::string> downloaded;
    std::optional<std::string> downloading;
    std::vector<std::string> shown_for_another_channel;

private:
    void _record(const std::string& operation, Phase phase, const std::string& channel)
    {
        const char* name = phase == Phase::STARTED ? "started" : phase == Phase::FINISHED ? "finished" : "failed";
        events.push_back(operation + " " + name + " " + channel);
    }
    // The page shows a download only while one of its own channel runs.
    void _look()
    {
        const StandaloneSystemSettingsWidget& shown = page();
        if (downloading && shown._software_update_channel.toStdString() != *downloading
            && shown._software_update_view_state == _SoftwareUpdateViewState::DOWNLOADING)
            shown_for_another_channel.push_back(*downloading + " on the " + shown._software_update_channel.toStdString()
                                                + " page");
    }
};

TEST_P(StandaloneChannelLeftTest, ADownloadCountsOnlyForTheChannelTheUserIsOn)
{
    const ChannelLeftCase& row = GetParam();
    auto ended = [this](const std::string& what, const std::string& channel) {
        return seen(what + " finished " + channel) || seen(what + " failed " + channel);
    };
    for (const Move move : row.moves) {
        switch (move) {
        case Move::CHECK_STABLE:
            controller().check_now("stable", true);   // as the schedule does
            break;
        case Move::BETA_ON:
            switch_beta(true);
            break;
        case Move::BETA_OFF:
            switch_beta(false);
            break;
        case Move::APPLY:
            standalone->_applyPendingSoftwareUpdateConfiguration();
            break;
        case Move::RELEASE:
            write_file(home() / "release", "");
            break;
        case Move::WAIT_STAGE_STARTED:
            ASSERT_TRUE(process_until([&] { return seen("stage started stable"); })) << log.text();
            break;
        case Move::WAIT_STAGE_ENDED:
            ASSERT_TRUE(process_until([&] { return ended("stage", "stable"); })) << log.text();
            break;
        case Move::WAIT_BETA_CHECK_ENDED:
            ASSERT_TRUE(process_until([&] { return ended("check", "beta"); })) << log.text();
            break;
        case Move::INSTALL:
            controller().install_staged_update(false);
            break;
        }
    }
    ASSERT_TRUE(process_until([&] { return all_ended(); })) << log.text();
    process_posted();

    EXPECT_EQ(downloaded, row.downloaded);
    EXPECT_EQ(shown_for_another_channel, std::vector<std::string>{});
    const std::optional<StagedUpdate> kept = controller().staged_update();
    EXPECT_EQ(kept ? kept->channel_id() + " " + kept->build_id() : std::string(), row.kept);
    const std::string ready =
        std::string("Software update ready notification requested: build= ") + row.ready_notification;
    EXPECT_EQ(log.count("Software update ready notification requested"), *row.ready_notification ? 1 : 0) << log.text();
    EXPECT_EQ(log.count(ready), *row.ready_notification ? 1 : 0);
    EXPECT_FALSE(seen("install started stable")) << "the left channel's build is not handed over";
    EXPECT_EQ(page()._software_update_result_row->titleLabel()->text(), row.status);
}

INSTANTIATE_TEST_SUITE_P(Moments, StandaloneChannelLeftTest, ::testing::Values(
    ChannelLeftCase{"SwitchedWhileTheOldChannelsCheckRuns", "53112",
                    {Move::CHECK_STABLE, Move::BETA_ON, Move::WAIT_STAGE_STARTED, Move::WAIT_BETA_CHECK_ENDED,
                     Move::APPLY, Move::RELEASE},
                    {"stable"}, "", "", "Orvel Eye Zevarez is up to date."},
    ChannelLeftCase{"SwitchedWhileTheDownloadRuns", "53112",
                    {Move::CHECK_STABLE, Move::WAIT_STAGE_STARTED, Move::BETA_ON, Move::APPLY, Move::RELEASE},
                    {"stable"}, "", "", "Orvel Eye Zevarez is up to date."},
    ChannelLeftCase{"SwitchedBackBeforeTheDownloadEnds", "53130",
                    {Move::CHECK_STABLE, Move::BETA_ON, Move::WAIT_STAGE_STARTED, Move::WAIT_BETA_CHECK_ENDED,
                     Move::APPLY, Move::BETA_OFF, Move::APPLY, Move::RELEASE},
                    {"stable"}, "stable 53120", "53120", "Orvel Eye Zevarez 2.6.20 is ready to relaunch."},
    ChannelLeftCase{"SwitchedAfterTheDownloadFinishedAndBeforeTheInstall", "53112",
                    {Move::CHECK_STABLE, Move::RELEASE, Move::WAIT_STAGE_ENDED, Move::BETA_ON, Move::APPLY,
                     Move::WAIT_BETA_CHECK_ENDED, Move::INSTALL},
                    {"stable"}, "stable 53120", "53120", "Couldn't prepare the update. Try again later."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The status table ----

struct StatusCase {
    const char* name;
    std::function<void(SoftwareUpdateController&)> emit_status;
    _SoftwareUpdateViewState shown;
    const char* log_line;   // "" when none is expected
};

class StandaloneStatusTest : public OrvelWebcamMainWindowStandaloneTest,
                             public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(StandaloneStatusTest, TheWindowHandsEachStatusToThePage)
{
    const StatusCase& c = GetParam();
    make_standalone();
    GetParam().emit_status(controller());
    EXPECT_EQ(page()._software_update_view_state, c.shown)
        << software_update_view_state_name(page()._software_update_view_state);
    if (std::string(c.log_line).size() > 0) {
        EXPECT_EQ(log.count(c.log_line), 1) << log.text();
    }
}

UpdateCheckStatus finished_check(const UpdateCheckResult& result, bool background)
{
    return UpdateCheckStatus(Phase::FINISHED, result.channel_id(), result, "", background);
}

INSTANTIATE_TEST_SUITE_P(Rows, StandaloneStatusTest, ::testing::Values(
    StatusCase{"CheckStarted", [](SoftwareUpdateController& c) {
        emit c.updateCheckStatusChanged(UpdateCheckStatus(Phase::STARTED, "beta")); },
        _SoftwareUpdateViewState::CHECKING, ""},
    StatusCase{"ForegroundCheckFindsAnUpdate", [](SoftwareUpdateController& c) {
        emit c.updateCheckStatusChanged(finished_check(check_result("53120", true), false)); },
        _SoftwareUpdateViewState::AVAILABLE, "Software update notification skipped for foreground check."},
    StatusCase{"BackgroundCheckWithAutomaticUpdatesOff", [](SoftwareUpdateController& c) {
        emit c.updateCheckStatusChanged(finished_check(check_result("53120", true), true)); },
        _SoftwareUpdateViewState::AVAILABLE,
        "Software update notification decision: update available and automatic downloads disabled; build= 53120"},
    StatusCase{"BackgroundCheckFindsNothing", [](SoftwareUpdateController& c) {
        emit c.updateCheckStatusChanged(finished_check(check_result("", false), true)); },
        _SoftwareUpdateViewState::UP_TO_DATE, "Software update notification not needed: no update is available."},
    StatusCase{"CheckFinishedWithoutResult", [](SoftwareUpdateController& c) {
        emit c.updateCheckStatusChanged(UpdateCheckStatus(Phase::FINISHED, "beta")); },
        _SoftwareUpdateViewState::FAILED, ""},
    StatusCase{"CheckFailed", [](SoftwareUpdateController& c) {
        emit c.updateCheckStatusChanged(UpdateCheckStatus(Phase::FAILED, "beta", std::nullopt, "offline")); },
        _SoftwareUpdateViewState::FAILED, ""},
    StatusCase{"CheckFailedOfAnotherChannel", [](SoftwareUpdateController& c) {
        emit c.updateCheckStatusChanged(UpdateCheckStatus(Phase::FAILED, "stable", std::nullopt, "offline")); },
        _SoftwareUpdateViewState::IDLE, ""},
    StatusCase{"StageStarted", [](SoftwareUpdateController& c) {
        emit c.updateStageStatusChanged(UpdateStageStatus(Phase::STARTED, "beta", std::nullopt)); },
        _SoftwareUpdateViewState::DOWNLOADING, ""},
    StatusCase{"ForegroundStageFinished", [](SoftwareUpdateController& c) {
        emit c.updateStageStatusChanged(UpdateStageStatus(Phase::STARTED, "beta", std::nullopt));
        emit c.updateStageStatusChanged(UpdateStageStatus(Phase::FINISHED, "beta", std::nullopt, staged("53120"))); },
        _SoftwareUpdateViewState::READY, "Software update ready notification skipped for foreground preparation."},
    StatusCase{"BackgroundStageFinished", [](SoftwareUpdateController& c) {
        emit c.updateStageStatusChanged(UpdateStageStatus(Phase::FINISHED, "beta", std::nullopt, staged("53120"), "",
                                                          SoftwareUpdateFailureKind::GENERAL, true)); },
        _SoftwareUpdateViewState::READY, "Software update ready notification requested: build= 53120"},
    StatusCase{"StageFinishedWithoutUpdate", [](SoftwareUpdateController& c) {
        emit c.updateStageStatusChanged(UpdateStageStatus(Phase::FINISHED, "beta", std::nullopt)); },
        _SoftwareUpdateViewState::FAILED, ""},
    StatusCase{"StageFailed", [](SoftwareUpdateController& c) {
        emit c.updateStageStatusChanged(UpdateStageStatus(Phase::FAILED, "beta", std::nullopt, std::nullopt, "x",
                                                          SoftwareUpdateFailureKind::DOWNLOAD)); },
        _SoftwareUpdateViewState::FAILED, ""},
    StatusCase{"ApplyStarted", [](SoftwareUpdateController& c) {
        emit c.updateApplyStatusChanged(UpdateApplyStatus(Phase::STARTED)); },
        _SoftwareUpdateViewState::INSTALLING, ""},
    StatusCase{"ApplyFinishedWithoutResult", [](SoftwareUpdateController& c) {
        emit c.updateApplyStatusChanged(UpdateApplyStatus(Phase::FINISHED, std::nullopt, "", "beta")); },
        _SoftwareUpdateViewState::FAILED, ""},
    StatusCase{"ApplyFailed", [](SoftwareUpdateController& c) {
        emit c.updateApplyStatusChanged(UpdateApplyStatus(Phase::FAILED, std::nullopt, "helper missing", "beta")); },
        _SoftwareUpdateViewState::FAILED, ""},
    StatusCase{"ApplyFailedOfAnotherChannel", [](SoftwareUpdateController& c) {
        emit c.updateApplyStatusChanged(UpdateApplyStatus(Phase::FAILED, std::nullopt, "helper missing", "stable")); },
        _SoftwareUpdateViewState::IDLE, ""},
    StatusCase{"ApplyFinishedAskingForShutdownKeepsInstalling", [](SoftwareUpdateController& c) {
        emit c.updateApplyStatusChanged(UpdateApplyStatus(Phase::STARTED));
        emit c.updateApplyStatusChanged(
            UpdateApplyStatus(Phase::FINISHED, UpdateApplyResult(true, "started", "", true))); },
        _SoftwareUpdateViewState::INSTALLING, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrvelWebcamMainWindowStandaloneTest, AutomaticUpdatesDeferTheAvailableNotificationToThePreparation)
{
    store().setProperty(U::AutomaticSoftwareUpdatesEnabled, Value(true));
    make_standalone();
    emit controller().updateCheckStatusChanged(finished_check(check_result("53120", true), true));
    EXPECT_EQ(log.count("Software update available notification deferred while automatic preparation runs: build= 53120"),
              1);
    EXPECT_EQ(log.count("Software update available notification requested"), 0);
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, ABackgroundCheckWithAPreparedUpdateAsksForTheReadyNotification)
{
    stage_build_53120();
    make_standalone();
    EXPECT_EQ(page()._software_update_view_state, _SoftwareUpdateViewState::READY) << "the start state";
    emit controller().updateCheckStatusChanged(finished_check(check_result("53120", true), true));
    EXPECT_EQ(log.count("Software update notification decision: update already prepared; build= 53120"), 1);
    EXPECT_EQ(log.count("Software update ready notification requested: build= 53120"), 1);
    // The tracker has been off only since the start: the gate holds the request for the rest of its 10 s.
    EXPECT_EQ(standalone->_software_update_notification_gate->pending_kind(), QString("ready"));
    EXPECT_TRUE(standalone->_software_update_notification_gate->timer().isActive());
    EXPECT_EQ(log.count("Unable to submit software update notification"), 0);

    // Released, it reaches the manager once per run.
    standalone->_submitSoftwareUpdateNotification("ready", std::any(staged("53120")));
    standalone->_submitSoftwareUpdateNotification("ready", std::any(staged("53120")));
    EXPECT_EQ(log.count("Unable to submit software update notification: kind= ready  build= 53120"), 1) << log.text();
    EXPECT_EQ(log.count("Software update notification suppressed as duplicate: kind= ready  build= 53120"), 1);
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, TheGateHoldsARequestWhileTrackingAndReleasesIt10SecondsAfterTrackingStops)
{
    configure_camera_and_screen();
    stage_build_53120();
    make_standalone();
    ASSERT_TRUE(process_until(
        [&] { return log.count("MainWindow._init_app_as_access_has_been_granted_and_show: done") > 0; }));
    standalone->_trayMenu()->setTrackerChecked(true);
    ASSERT_TRUE(process_until([&] { return standalone->_backend_manager->is_tracker_active_for_features_usage(); }));
    const TrackerInactiveNotificationGate& gate = *standalone->_software_update_notification_gate;
    const char* submitted = "Unable to submit software update notification: kind= ready  build= 53120";

    emit controller().updateCheckStatusChanged(finished_check(check_result("53120", true), true));
    EXPECT_EQ(log.count("Software update notification deferred while tracker is active: kind= ready"), 1);
    EXPECT_EQ(gate.pending_kind(), QString("ready"));
    EXPECT_FALSE(gate.timer().isActive()) << "no release while tracking";
    QTest::qWait(500);
    EXPECT_EQ(log.count(submitted), 0);

    QElapsedTimer since_stop;
    since_stop.start();
    standalone->_trayMenu()->setTrackerChecked(false);
    ASSERT_TRUE(process_until([&] { return !standalone->_backend_manager->is_tracker_active_for_features_usage(); }));
    EXPECT_TRUE(gate.timer().isActive());
    EXPECT_EQ(gate.timer().interval(), 10000);
    // A timer due earlier runs first, even when a busy machine delays both.
    std::optional<QString> held_after_9_s;
    int submitted_after_9_s = -1;
    QObject look_context;
    QTimer::singleShot(9000, &look_context, [&] {
        held_after_9_s = gate.pending_kind();
        submitted_after_9_s = log.count(submitted);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(submitted) == 1; }, orvel_test::load_scaled_ms(20000)))
        << log.text();
    EXPECT_EQ(submitted_after_9_s, 0) << "still held 9 s after tracking stopped";
    EXPECT_EQ(held_after_9_s, QString("ready"));
    EXPECT_GE(since_stop.elapsed(), 10000);
    EXPECT_FALSE(gate.pending_kind().has_value());
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, ProgressReachesThePageAndTheControllersShutdownRequestQuits)
{
    make_standalone();
    emit controller().updateStageStatusChanged(UpdateStageStatus(Phase::STARTED, "beta", std::nullopt));
    emit controller().updateStageProgressChanged(UpdateStageProgressStatus("beta", 42, 10, 20));
    process_posted();
    EXPECT_EQ(page()._software_update_result_row->titleLabel()->text(), "Downloading... (42%)");
    emit controller().applicationShutdownRequested();
    EXPECT_TRUE(standalone->is_quitting());
}

// ---- Notifications ----

struct DismissCase {
    const char* name;
    const char* stored;
    const char* build;
    bool dismissed;
};

class StandaloneDismissalTest : public OrvelWebcamMainWindowStandaloneTest,
                                public ::testing::WithParamInterface<DismissCase>
{
};

TEST_P(StandaloneDismissalTest, LaterCoversTheBuildAndEveryOlderOne)
{
    make_standalone();
    store().setProperty(U::SoftwareUpdateNotificationDismissedBuildId, Value(GetParam().stored));
    EXPECT_EQ(standalone->_softwareUpdateNotificationWasDismissed(GetParam().build), GetParam().dismissed);
}

INSTANTIATE_TEST_SUITE_P(Marks, StandaloneDismissalTest, ::testing::Values(
    DismissCase{"NoMark", "", "53120", false},
    DismissCase{"EmptyBuild", "53120", "", false},
    DismissCase{"SameBuild", "53120", "53120", true},
    DismissCase{"OlderBuild", "53120", "53100", true},
    DismissCase{"NewerBuild", "53120", "53121", false},
    DismissCase{"TextMarkSameText", "beta-7", "beta-7", true},
    DismissCase{"TextMarkOtherBuild", "beta-7", "53120", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ComposeCase {
    const char* name;
    const char* kind;
    std::any update;
    const char* system;
    bool automatic;
    std::optional<SoftwareUpdateNotificationContent> content;
};

class StandaloneComposeTest : public MainWindowTest, public ::testing::WithParamInterface<ComposeCase>
{
};

TEST_P(StandaloneComposeTest, ComposesPerSystem)
{
    const ComposeCase& c = GetParam();
    EXPECT_EQ(OrvelWebcamMainWindowStandalone::_composeSoftwareUpdateNotification(c.kind, c.update, c.system,
                                                                                   c.automatic),
              c.content);
}

using Content = SoftwareUpdateNotificationContent;
INSTANTIATE_TEST_SUITE_P(Systems, StandaloneComposeTest, ::testing::Values(
    ComposeCase{"AvailableOnMacOS", "available", check_result("53120", true, "2.06.0003"), "Darwin", false,
                Content{"available", "2.6.3", "53120", "Prepare Update", std::nullopt}},
    ComposeCase{"AvailableOnLinux", "available", check_result("53120", true, "2.06.0003"), "Linux", true,
                Content{"available", "2.6.3", "53120", "Update Now", std::nullopt}},
    ComposeCase{"AvailableWithoutVersionShowsTheBuild", "available", check_result("53120", true, ""), "Windows", false,
                Content{"available", "53120", "53120", "Prepare Update", std::nullopt}},
    ComposeCase{"ReadyOnWindows", "ready", staged("53120", "2.06.0003"), "Windows", false,
                Content{"ready", "2.6.3", "53120", "Install", std::nullopt}},
    ComposeCase{"ReadyOnLinux", "ready", staged("53120", "2.06.0003"), "Linux", false,
                Content{"ready", "2.6.3", "53120", "Relaunch Now", std::nullopt}},
    ComposeCase{"AutomaticReadyOnMacOS", "ready", staged("53120", "2.06.0003"), "Darwin", true,
                Content{"ready", "2.6.3", "53120", "Install and Relaunch",
                        QString("Version 2.6.3 will install when you quit Orvel.")}},
    ComposeCase{"AutomaticReadyOnWindows", "ready", staged("53120", "2.06.0003"), "Windows", true,
                Content{"ready", "2.6.3", "53120", "Install and Relaunch",
                        QString("Version 2.6.3 will install when you close Orvel.")}},
    ComposeCase{"AutomaticReadyOnLinux", "ready", staged("53120", ""), "Linux", true,
                Content{"ready", "53120", "53120", "Relaunch Now",
                        QString("Orvel has been updated to version 53120. Relaunch to use it.")}},
    ComposeCase{"UnknownKind", "other", staged("53120"), "Linux", false, std::nullopt},
    ComposeCase{"ReadyWithACheckResult", "ready", check_result("53120", true), "Linux", false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrvelWebcamMainWindowStandaloneTest, StaleActionsAreWarnedAndChangeNothing)
{
    make_standalone();
    QSignalSpy stages(&controller(), &SoftwareUpdateController::updateStageStatusChanged);
    QSignalSpy applies(&controller(), &SoftwareUpdateController::updateApplyStatusChanged);
    standalone->_onSoftwareUpdateNotificationLaterRequested("53120");
    standalone->_onSoftwareUpdateNotificationPrimaryActionRequested("available", "53120");
    standalone->_onSoftwareUpdateNotificationPrimaryActionRequested("ready", "53120");
    standalone->_onSoftwareUpdateNotificationPrimaryActionRequested("other", "53120");
    EXPECT_EQ(log.count("Ignored stale software update notification Later action: build= 53120"), 1);
    EXPECT_EQ(log.count("Ignored stale software update notification Prepare action: build= 53120"), 1);
    EXPECT_EQ(log.count("Ignored stale software update notification Install action: build= 53120"), 1);
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateNotificationDismissedBuildId), "");
    EXPECT_EQ(stages.count(), 0);
    EXPECT_EQ(applies.count(), 0);
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, LaterAndInstallOnThePreparedBuild)
{
    stage_build_53120();
    make_standalone();
    standalone->_onSoftwareUpdateNotificationLaterRequested("53120");
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateNotificationDismissedBuildId), "53120");
    standalone->_showSoftwareUpdateReadyNotificationIfNeeded(staged("53120"));
    EXPECT_EQ(log.count("Software update ready notification suppressed because Later was selected: build= 53120"), 1);

    QSignalSpy applies(&controller(), &SoftwareUpdateController::updateApplyStatusChanged);
    standalone->_onSoftwareUpdateNotificationPrimaryActionRequested("ready", "53120");
    EXPECT_EQ(log.count("Installing prepared update from notification without opening Settings."), 1);
    ASSERT_GE(applies.count(), 1);
    EXPECT_EQ(applies.at(0).at(0).value<UpdateApplyStatus>().phase(), Phase::STARTED) << "the install began";
    EXPECT_FALSE(standalone->_settingsDialog()->isVisible());
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, ThePermissionHintsDismissalIsStored)
{
    make_standalone();
    emit page().softwareUpdateNotificationPermissionGuidanceDismissed("denied");
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateNotificationPermissionGuidanceDismissedStatus), "denied");
    emit page().softwareUpdateNotificationPermissionGuidanceDismissed("");
    EXPECT_EQ(text_of(store(), U::SoftwareUpdateNotificationPermissionGuidanceDismissedStatus), "");
}

// ---- Release notes after an update ----

BundledReleaseNotesDocument notes(const QString& whats_new_version)
{
    return BundledReleaseNotesDocument{"53112", "2.06.0003", whats_new_version, "beta", "en_US", "<p>New</p>"};
}

struct NotesCase {
    const char* name;
    std::optional<std::string> previous_version;   // none: no settings file at start
    const char* whats_new_version;
    bool viewed;
    bool shown;
};

class StandaloneReleaseNotesDecisionTest : public OrvelWebcamMainWindowStandaloneTest,
                                           public ::testing::WithParamInterface<NotesCase>
{
};

TEST_P(StandaloneReleaseNotesDecisionTest, ShowsOnlyAfterCrossingTheWhatsNewVersion)
{
    const NotesCase& c = GetParam();
    ASSERT_EQ(parse_version(Info::version()), parse_version("2.06.0003")) << "the running version of the rows";
    if (c.previous_version)
        leave_settings_of_a_previous_run(*c.previous_version);
    make_standalone();
    standalone->_bundled_release_notes = notes(c.whats_new_version);
    if (c.viewed)
        controller().mark_release_notes_viewed("beta", "53112");
    EXPECT_EQ(standalone->_shouldShowCurrentReleaseNotes(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, StandaloneReleaseNotesDecisionTest, ::testing::Values(
    NotesCase{"CrossedTheWhatsNewVersion", "2.05.0010", "2.06.0000", false, true},
    NotesCase{"PreviousEqualsWhatsNew", "2.06.0000", "2.06.0000", false, false},
    NotesCase{"PreviousEqualsRunning", "2.06.0003", "2.06.0000", false, false},
    NotesCase{"NoStoredPreviousVersion", "", "2.06.0000", false, false},
    NotesCase{"WhatsNewAboveRunning", "2.05.0010", "2.07.0000", false, false},
    NotesCase{"FirstRun", std::nullopt, "2.06.0000", false, false},
    NotesCase{"AlreadyViewed", "2.05.0010", "2.06.0000", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

class StandaloneStartUpNotesTest : public OrvelWebcamMainWindowStandaloneTest
{
protected:
    // The notes are due; the document is what the build would ship.
    void make_with_notes_due()
    {
        leave_settings_of_a_previous_run("2.05.0010");
        standalone = std::make_unique<OrvelWebcamMainWindowStandalone>(ConfigIni{}, store(), false,
                                                                       home() / "OrvelEyeTracker");
        standalone->initialize();
        // A source run ships no document; this one goes in before the deferred start asks.
        standalone->_bundled_release_notes = notes("2.06.0000");
    }
    bool viewed() { return controller().release_notes_were_viewed("beta", "53112"); }
};

TEST_F(StandaloneStartUpNotesTest, DueNotesKeepTheTrayMenuClosedAndOpen800MsLater)
{
    configure_camera_and_screen();
    store().setProperty(U::StartTrackerAtAppLaunch, Value(true));
    make_with_notes_due();
    // Only up to the deferred start, which arms the notes' timer: on a busy machine the further turns of
    // process_posted() could outlast its 800 ms.
    ASSERT_TRUE(process_until(
        [&] { return log.count("MainWindow._init_app_as_access_has_been_granted_and_show: start") > 0; }));
    // Started as if minimised: the base step consumed the flag and left the tracker switch alone. (Without a tray
    // icon, as offscreen, it still shows the quick-access window, the only way back into the application.)
    EXPECT_FALSE(standalone->start_minimized());
    EXPECT_FALSE(standalone->_trayMenu()->isTrackerChecked());
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        EXPECT_FALSE(standalone->_trayMenu()->isVisible());
    }
    EXPECT_FALSE(standalone->_software_update_release_notes_dialog);
    ASSERT_TRUE(process_until([&] { return bool(standalone->_software_update_release_notes_dialog); }));
    SoftwareUpdateReleaseNotesDialog* dialog = standalone->_software_update_release_notes_dialog;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->_release_notes_context_label, nullptr) << "the installed line";
    standalone->_showInstalledUpdateReleaseNotesIfNeeded();
    EXPECT_EQ(standalone->_software_update_release_notes_dialog.data(), dialog) << "a second call does nothing";

    dialog->reject();
    process_posted();
    EXPECT_TRUE(viewed());
    EXPECT_FALSE(standalone->_software_update_release_notes_dialog);
    EXPECT_TRUE(standalone->_settingsDialog()->isVisible());
}

TEST_F(StandaloneStartUpNotesTest, ClosingTheNotesWhileQuittingOpensNoSettings)
{
    configure_camera_and_screen();
    make_with_notes_due();
    ASSERT_TRUE(process_until([&] { return bool(standalone->_software_update_release_notes_dialog); }));
    standalone->_onQuit();
    standalone->_software_update_release_notes_dialog->reject();
    process_posted();
    EXPECT_FALSE(standalone->_software_update_release_notes_dialog);
    EXPECT_FALSE(standalone->_settingsDialog()->isVisible());
}

// Asked by a termination signal (true) or the quit order begun (false) before the notes' turn.
class StandaloneStartUpNotesQuitTest : public StandaloneStartUpNotesTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(StandaloneStartUpNotesQuitTest, AQuitAskedBeforeTheirTurnKeepsTheNotesForTheNextStart)
{
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    configure_camera_and_screen();
    make_with_notes_due();
    ASSERT_TRUE(process_until(
        [&] { return log.count("MainWindow._init_app_as_access_has_been_granted_and_show: start") > 0; }));
    if (GetParam())
        TerminationRequest::note_now();
    else
        standalone->_onQuit();
    // Started after the notes' timer, it fires after it.
    bool their_turn_passed = false;
    QTimer::singleShot(OrvelWebcamMainWindowStandalone::INSTALLED_UPDATE_RELEASE_NOTES_DELAY_MS,
                       [&] { their_turn_passed = true; });
    ASSERT_TRUE(process_until([&] { return their_turn_passed; }));
    process_posted();
    EXPECT_FALSE(standalone->_software_update_release_notes_dialog);
    EXPECT_FALSE(viewed());
    EXPECT_TRUE(standalone->_shouldShowCurrentReleaseNotes());
}

INSTANTIATE_TEST_SUITE_P(Quits, StandaloneStartUpNotesQuitTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AfterASignal" : "OnceTheQuitBegan"); });

TEST_F(StandaloneStartUpNotesTest, AStartThroughTheQuickSetupKeepsTheNotesForTheNextStart)
{
    make_with_notes_due();   // no camera chosen: the quick setup opens
    process_posted();
    ASSERT_TRUE(standalone->_quick_setup && standalone->_quick_setup->isVisible());
    QTest::qWait(1000);
    EXPECT_FALSE(standalone->_software_update_release_notes_dialog);
    EXPECT_TRUE(standalone->_quick_setup->isVisible());
    EXPECT_FALSE(viewed()) << "the next start shows them";
    EXPECT_TRUE(standalone->_shouldShowCurrentReleaseNotes());
}

TEST_F(OrvelWebcamMainWindowStandaloneTest, WhatsNewIsRecordedAsViewedHoweverItCloses)
{
    make_standalone();
    standalone->_onWhatsNewClicked();   // no document: nothing
    standalone->_bundled_release_notes = notes("2.06.0000");
    std::vector<QWidget*> parents;
    OrvelWebcamMainWindowStandalone::set_whats_new_runner_for_testing([&](SoftwareUpdateReleaseNotesDialog& dialog) {
        parents.push_back(dialog.parentWidget());
        EXPECT_EQ(dialog._release_notes_context_label, nullptr);
        dialog.close();
    });
    standalone->_onWhatsNewClicked();
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_EQ(parents[0], standalone->_settingsDialog());
    EXPECT_TRUE(controller().release_notes_were_viewed("beta", "53112"));
}

// Both release notes run over the settings window: the quick-access window, which hides it, ends them.
struct ReleaseNotesOverSettingsCase {
    const char* name;
    std::function<void(OrvelWebcamMainWindowStandalone&)> open;   // returns once the notes' run has ended
};

class StandaloneReleaseNotesOverSettingsTest : public OrvelWebcamMainWindowStandaloneTest,
                                               public ::testing::WithParamInterface<ReleaseNotesOverSettingsCase>
{
};

TEST_P(StandaloneReleaseNotesOverSettingsTest, TheQuickAccessWindowEndsThem)
{
    configure_camera_and_screen();
    make_standalone();
    ASSERT_TRUE(process_until([&] { return standalone->_ui_watchdog && standalone->_quick_setup; }));
    TrayMenu* tray = standalone->_trayMenu();
    tray->setSignalFocusOut(true);
    tray->hide();
    SettingsDialog* settings = standalone->_settingsDialog();
    standalone->_openAndShowSettingsDialog(false);
    ASSERT_TRUE(settings->isVisible());

    QPointer<QDialog> notes_dialog;
    bool notes_left_over_hidden_settings = false;
    QWidget* modal_over_tray = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<SoftwareUpdateReleaseNotesDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        poll.stop();
        notes_dialog = dialog;
        tray->show();   // as a click on the tray icon shows it
        process_posted();
        notes_left_over_hidden_settings = notes_dialog && notes_dialog->isVisible() && !settings->isVisible();
        modal_over_tray = QApplication::activeModalWidget();
        if (notes_dialog)
            notes_dialog->reject();
    });
    poll.start(5);
    GetParam().open(*standalone);
    ASSERT_FALSE(poll.isActive()) << "the notes ran";

    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(tray->isVisible());
    EXPECT_FALSE(notes_left_over_hidden_settings) << "the notes stayed on screen over the hidden window";
    EXPECT_EQ(modal_over_tray, nullptr) << "the quick-access window is blocked";
}

INSTANTIATE_TEST_SUITE_P(Notes, StandaloneReleaseNotesOverSettingsTest, ::testing::Values(
    ReleaseNotesOverSettingsCase{"WhatsNew", [](OrvelWebcamMainWindowStandalone& w) {
        w._bundled_release_notes = notes("2.06.0000");
        w._onWhatsNewClicked();
    }},
    ReleaseNotesOverSettingsCase{"AnOfferedUpdatesNotes", [](OrvelWebcamMainWindowStandalone& w) {
        StandaloneSystemSettingsWidget& page = *w._standalone_system_settings_widget;
        page.softwareUpdateCheckFinished(UpdateCheckResult("beta", "53112", "53200", "2.07.0001", "", "<p>New</p>", "",
                                                           true, "", UpdateJson::object()),
                                         false, std::nullopt);
        page._onSoftwareUpdateReleaseNotesClicked();
    }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The community row ----

TEST_F(OrvelWebcamMainWindowStandaloneTest, TheCommunityRowDownloadsByAddressWithTheStandaloneTooltips)
{
    make_standalone();
    InGameCameraSettingsWidget* page = standalone->_settingsDialog()->_in_game_camera_settings_widget;
    ASSERT_NE(page, nullptr);
    CommunitySettingsWidget& row = *page->_community_settings_widget;
    EXPECT_TRUE(row.downloadThroughURL());
    EXPECT_TRUE(row._download_profile_from_steam_workshop_mirror_button->isVisibleTo(&row));
    EXPECT_TRUE(row._workshop_download_item_id_edit->isVisibleTo(&row));
    EXPECT_FALSE(row._upload_profile_to_community_button->isVisibleTo(&row));

    // What the settings dialog's tooltip panel receives while the pointer rests on each button.
    QSignalSpy tips(page, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    const auto hovered_description = [&](QWidget* button) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(button, &enter);
        const QString description = tips.isEmpty() ? QString("<none>") : tips.last().at(1).toString();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        return description;
    };
    EXPECT_EQ(hovered_description(row._discover_profiles_button),
              "Browse community-shared profiles on the Steam Workshop to bootstrap your setup.\n\n"
              "The Steam Workshop will open in your web browser. \n\n"
              "How to download: Copy the URL or Item ID from your browser's address bar and paste it into the field "
              "below, then click the \"Download\" button. Once downloaded, the profile will be added to the list above.");
    EXPECT_EQ(hovered_description(row._download_profile_from_steam_workshop_mirror_button),
              "Paste a valid Steam Workshop URL or item ID into the field, then click to download the community "
              "profile. Once downloaded, the profile will be added to the list above.\n\n"
              "Tip: Copy the URL or Item ID directly from your browser's address bar.");
}

}   // namespace
}   // namespace orvel_test
