// The product's variant window: client auto-start marker, the client API server's configuration, clients'
// tracking requests and analytics, over the real backend manager and its stand-ins.
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWindow>

#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Common/GUI/UserFeedbackWidget.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"
#include "Hushlens/GUI/HelpSettingsWidget.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Common/Utils/OS/app_run_at_os_startup.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"
#include "tests/support/AppImagePackage.h"
#include "tests/support/ScratchFolder.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double DEG = PI / 180.0;

// ---- The client auto-start marker ----

struct MarkerCase
{
    const char* name;
    std::optional<double> age_seconds;   // none: no marker
    bool recent;
};

class ClientMarkerTest : public ScratchHomeTest, public ::testing::WithParamInterface<MarkerCase>
{
};

TEST_P(ClientMarkerTest, AMarkerYoungerThanSixtySecondsCountsAsRecent)
{
    const MarkerCase& c = GetParam();
    const std::filesystem::path folder = home() / "user";
    std::filesystem::create_directories(folder);
    const double now = 2'000'000'000.0;
    if (c.age_seconds.has_value()) {
        const std::filesystem::path marker = folder / CLIENT_AUTO_START_MARKER_FILE_NAME;
        std::ofstream(marker).put('x');
        using namespace std::chrono;
        const auto when = system_clock::time_point(
            duration_cast<system_clock::duration>(duration<double>(now - *c.age_seconds)));
        std::filesystem::last_write_time(marker, file_clock::from_sys(when));
    }
    EXPECT_EQ(OrvelWebcamMainWindow::client_auto_start_marker_file_is_recent(folder, now), c.recent);
}

INSTANTIATE_TEST_SUITE_P(Ages, ClientMarkerTest,
    ::testing::Values(MarkerCase{"NoMarker", std::nullopt, false}, MarkerCase{"TenSecondsOld", 10.0, true},
        MarkerCase{"ExactlySixtySecondsOld", 60.0, false}, MarkerCase{"AnHourOld", 3600.0, false},
        MarkerCase{"InTheFuture", -30.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The axis clip and the curves ----

struct ClipCase
{
    const char* name;
    const char* axis;
    double stored;
    double clipped;
};

class AxisClipTest : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(AxisClipTest, ClipsToTheAxisLimitKeepingTheSign)
{
    SettingsConstants::ensure_built();
    const ClipCase& c = GetParam();
    const double clipped = OrvelWebcamMainWindow::_clip_dof_max_output_to_allowed_range(c.stored, c.axis);
    EXPECT_DOUBLE_EQ(clipped, c.clipped);
    EXPECT_EQ(std::signbit(clipped), std::signbit(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Axes, AxisClipTest,
    ::testing::Values(ClipCase{"HeadYawOverTheLimit", "head_yaw", 250.0, 180.0},
        ClipCase{"InvertedHeadYawOverTheLimit", "head_yaw", -250.0, -180.0},
        ClipCase{"HeadPitchInRange", "head_pitch", 60.0, 60.0}, ClipCase{"HeadXTakesTheXYLimit", "head_x", 80.0, 50.0},
        ClipCase{"HeadZTakesItsOwnLimit", "head_z", 80.0, 50.0},
        ClipCase{"EyesYawTakesTheEyeYawLimit", "eyes_yaw", 200.0, 180.0},
        ClipCase{"AnyOtherNameTakesTheEyePitchLimit", "whatever", 190.0, 180.0},
        ClipCase{"NegativeZeroStaysNegative", "head_roll", -0.0, -0.0}),
    [](const auto& info) { return std::string(info.param.name); });

InGameCameraProfileSettingsConfig _profile_with(
    std::function<InGameCameraAdvancedSettingsConfig(InGameCameraAdvancedSettingsConfig)> advanced,
    std::function<InGameCameraBasicSettingsConfig(InGameCameraBasicSettingsConfig)> basic)
{
    const InGameCameraProfileSettingsConfig& base = DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
    return base.with_advanced_settings(advanced(base.advanced_settings())).with_basic_settings(basic(base.basic_settings()));
}

// ---- The window ----

// A result server that keeps what the window configured.
class RecordingResultServerForVariantTest : public TrackingResultServerPort
{
public:
    std::optional<std::tuple<bool, bool, int>> outputs;
    std::optional<InGameCameraSensitivities> sensitivities;
    int starts = 0;
    int stops = 0;
    int listens = 0;
    std::function<void()> on_listen;
    bool start_result = true;

    void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>&) override { }
    void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>&) override { }
    void start_listening_api_requests(AutoStartClientRequestCallback, RecenterRequestedCallback) override
    {
        ++listens;
        if (on_listen)
            on_listen();
    }
    void set_game_camera_output_configuration(bool freetrack, bool udp, int port) override
    {
        outputs = std::make_tuple(freetrack, udp, port);
    }
    void start_freetrack_output() override { }
    void stop_freetrack_output() override { }
    void set_sensitivity_parameters(const InGameCameraSensitivities& s) override { sensitivities = s; }
    bool start() override
    {
        ++starts;
        return start_result;
    }
    void stop() override { ++stops; }
    void send_update(const TrackingInfo&) override { }
    void update_screen_infos(const ScreenInfosPtr&) override { }
    void set_filter_diff_to_cutoff_freq_map_override(const std::optional<SimGameCameraCurveMappingParams>&) override { }
    void toggle_sim_game_camera_paused() override { }
    void toggle_sim_game_camera_paused_to_zero() override { }
    void set_capturing_sim_game_camera_center_pose(bool) override { }
};

const char* const URL_SCHEMES[] = {"https", "http", "mailto", "x-apple.systempreferences"};

// Keeps the addresses the desktop was asked to open.
class UrlCatcherForVariantTest : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// What the analytics client sent, endpoint and body, in order.
struct SentAnalytics
{
    std::mutex lock;
    std::vector<std::pair<std::string, std::string>> requests;

    std::string all()
    {
        std::lock_guard held(lock);
        std::string text;
        for (const auto& [url, body] : requests)
            text += url + " " + body + "\n";
        return text;
    }
};

class OrvelWebcamMainWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        sent = std::make_shared<SentAnalytics>();
        OrvelWebcamMainWindow::set_analytics_sender_for_testing([sent = sent](const HttpClient::Request& request) {
            {
                std::lock_guard held(sent->lock);
                sent->requests.emplace_back(request.url, request.body);
            }
            HttpClient::Response response;
            response.status = 200;
            response.body = "1";
            return response;
        });
    }
    void TearDown() override
    {
        if (variant)
            variant->_onQuit();
        variant.reset();
        OrvelWebcamMainWindow::set_analytics_sender_for_testing({});
        for (const char* scheme : URL_SCHEMES)
            QDesktopServices::unsetUrlHandler(scheme);
        MainWindowTest::TearDown();
    }

    OrvelWebcamMainWindow& make_variant(bool analytics = false)
    {
        ConfigIni config;
        config.anonymous_app_usage_for_analytics_mode = analytics;
        variant = std::make_unique<OrvelWebcamMainWindow>(config, store(), false);
        variant->initialize();
        process_posted();
        server = std::make_shared<RecordingResultServerForVariantTest>();
        variant->_backend_manager->set_tracking_result_server_for_testing(server);
        return *variant;
    }

    bool has_line(const std::string& part) const { return log.count(part) > 0; }
    // From now on the addresses handed to the desktop are kept in `opened`, in order.
    void opened_urls()
    {
        for (const char* scheme : URL_SCHEMES)
            QDesktopServices::setUrlHandler(scheme, &url_catcher, "open");
    }

    UrlCatcherForVariantTest url_catcher;
    std::vector<QUrl>& opened = url_catcher.opened;

    std::shared_ptr<SentAnalytics> sent;
    std::unique_ptr<OrvelWebcamMainWindow> variant;
    std::shared_ptr<RecordingResultServerForVariantTest> server;
};

TEST_F(OrvelWebcamMainWindowTest, SensitivityMultipliesTheClippedMaximumInSIUnits)
{
    SettingsConstants::ensure_built();
    const auto profile = _profile_with(
        [](InGameCameraAdvancedSettingsConfig a) {
            return a.with_head_yaw(a.head_yaw().with_max_output(-250.0).with_enabled(true))
                .with_head_pitch(a.head_pitch().with_max_output(60.0).with_enabled(true))
                .with_head_x(a.head_x().with_max_output(80.0).with_enabled(true))
                .with_eyes_yaw(a.eyes_yaw().with_abs_max_input(40.0).with_deadzone(10.0).with_exponent(50));
        },
        [](InGameCameraBasicSettingsConfig b) {
            return b.with_head_tracking_sensitivity(150).with_enable_response_to_head_tracking(true);
        });
    const InGameCameraSensitivities s = OrvelWebcamMainWindow::_sensitivitiesForProfile(profile);
    EXPECT_DOUBLE_EQ(s.head_yaw().max_output, -1.5 * PI) << "clipped to 180 degrees, sign kept, then 150 %";
    EXPECT_DOUBLE_EQ(s.head_pitch().max_output, 1.5 * 60.0 * DEG);
    EXPECT_DOUBLE_EQ(s.head_x().max_output, 1.5 * 0.5);
    EXPECT_DOUBLE_EQ(s.eyes_yaw().abs_max_input, 0.4);
    EXPECT_DOUBLE_EQ(s.eyes_yaw().abs_input_for_zero_output, 0.1);
    EXPECT_DOUBLE_EQ(s.eyes_yaw().exponent, 1.0);
}

TEST_F(OrvelWebcamMainWindowTest, AnAxisSwitchedOffKeepsItsShapeButOutputsNothing)
{
    SettingsConstants::ensure_built();
    const auto profile = _profile_with(
        [](InGameCameraAdvancedSettingsConfig a) {
            return a.with_head_roll(a.head_roll().with_enabled(false).with_max_output(30.0).with_deadzone(2.0))
                .with_head_yaw(a.head_yaw().with_enabled(true).with_max_output(30.0));
        },
        [](InGameCameraBasicSettingsConfig b) {
            return b.with_enable_response_to_eye_tracking(false).with_enable_response_to_head_tracking(true)
                .with_head_tracking_sensitivity(100);
        });
    const InGameCameraSensitivities s = OrvelWebcamMainWindow::_sensitivitiesForProfile(profile);
    EXPECT_EQ(s.eyes_yaw().max_output, 0.0);
    EXPECT_EQ(s.eyes_pitch().max_output, 0.0);
    EXPECT_EQ(s.head_roll().max_output, 0.0);
    EXPECT_DOUBLE_EQ(s.head_roll().abs_input_for_zero_output, 2.0 * DEG) << "the dead zone stays";
    EXPECT_DOUBLE_EQ(s.head_yaw().max_output, 30.0 * DEG);
}

// Records the download hook's calls and every outcome reported to the page.
class WorkshopRecordingWindowForVariantTest : public OrvelWebcamMainWindow
{
public:
    using OrvelWebcamMainWindow::OrvelWebcamMainWindow;

    std::vector<QString> requested;
    std::vector<std::pair<WorkshopProfileDownloadResult, QString>> reported;

    void _requestWorkshopProfileDownloadImpl(const QString& item_id) override { requested.push_back(item_id); }
    void _notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(WorkshopProfileDownloadResult result,
                                                                    const QString& filename) override
    {
        reported.emplace_back(result, filename);
        OrvelWebcamMainWindow::_notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(result, filename);
    }
};

QString _workshop_item_json(std::int64_t item)
{
    return QString(R"({"result": {"metadata": {"orvel_file_basename": "Item %1", "publishedfileid": %1},
                      "data": {"metadata": {"description": ""}}}})")
        .arg(item);
}

class OrvelWebcamMainWindowWorkshopTest : public OrvelWebcamMainWindowTest
{
protected:
    WorkshopRecordingWindowForVariantTest& make_recording()
    {
        ConfigIni config;
        config.anonymous_app_usage_for_analytics_mode = false;
        auto window = std::make_unique<WorkshopRecordingWindowForVariantTest>(config, store(), false);
        recording = window.get();
        variant = std::move(window);
        variant->initialize();
        process_posted();
        return *recording;
    }
    WorkshopRecordingWindowForVariantTest* recording = nullptr;
};

TEST_F(OrvelWebcamMainWindowWorkshopTest, AnItemIdIsTrimmedAndMustBeAWholeNumber)
{
    make_recording();
    for (const char* bad : {"", "   ", "abc", "12a", "1.5"})
        recording->_onSteamWorkshopProfileDownloadRequested(bad);
    recording->_onSteamWorkshopProfileDownloadRequested(" 12345 ");
    ASSERT_EQ(recording->reported.size(), 5u);
    for (const auto& [result, filename] : recording->reported) {
        EXPECT_EQ(result, WorkshopProfileDownloadResult::OtherError);
        EXPECT_TRUE(filename.isEmpty());
    }
    EXPECT_EQ(recording->requested, std::vector<QString>{"12345"});
}

struct WorkshopSignCase
{
    const char* name;
    const char* text;
    bool requested;   // false: refused as OtherError, the hook not called
};

class OrvelWebcamMainWindowWorkshopSignTest : public OrvelWebcamMainWindowWorkshopTest,
                                              public ::testing::WithParamInterface<WorkshopSignCase>
{
};

TEST_P(OrvelWebcamMainWindowWorkshopSignTest, TakesOneSignBeforeTheDigitsAtMost)
{
    const WorkshopSignCase& c = GetParam();
    make_recording();
    recording->_onSteamWorkshopProfileDownloadRequested(QString::fromUtf8(c.text));
    if (c.requested) {
        EXPECT_EQ(recording->requested, std::vector<QString>{QString::fromUtf8(c.text).trimmed()});
        EXPECT_TRUE(recording->reported.empty());
    } else {
        EXPECT_TRUE(recording->requested.empty());
        ASSERT_EQ(recording->reported.size(), 1u);
        EXPECT_EQ(recording->reported[0].first, WorkshopProfileDownloadResult::OtherError);
    }
}

INSTANTIATE_TEST_SUITE_P(Signs, OrvelWebcamMainWindowWorkshopSignTest, ::testing::Values(
    WorkshopSignCase{"Plus", "+5", true},
    WorkshopSignCase{"Minus", " -5 ", true},
    WorkshopSignCase{"DoubledMinus", "--5", false},
    WorkshopSignCase{"PlusThenMinus", "+-5", false},
    WorkshopSignCase{"MinusThenPlus", "-+5", false},
    WorkshopSignCase{"DoubledPlus", "++5", false},
    WorkshopSignCase{"SignAlone", "-", false},
    WorkshopSignCase{"SignThenBlank", "- 5", false},
    WorkshopSignCase{"SignAfterTheDigits", "5-", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrvelWebcamMainWindowWorkshopTest, ContentIsSavedOnceAndTheSameItemIsThenAlreadyDownloaded)
{
    make_recording();
    emit recording->_workshop_profile_content_received(WorkshopProfileDownloadResult::Ok, _workshop_item_json(4242));
    EXPECT_TRUE(recording->reported.empty()) << "delivered queued";
    process_posted();
    ASSERT_EQ(recording->reported.size(), 1u);
    EXPECT_EQ(recording->reported[0].first, WorkshopProfileDownloadResult::Ok);
    EXPECT_FALSE(recording->reported[0].second.isEmpty()) << "the saved file's path";

    recording->_onSteamWorkshopProfileDownloadRequested("4242");
    ASSERT_EQ(recording->reported.size(), 2u);
    EXPECT_EQ(recording->reported[1].first, WorkshopProfileDownloadResult::AlreadyDownloaded);
    EXPECT_TRUE(recording->requested.empty());
}

TEST_F(OrvelWebcamMainWindowWorkshopTest, BadContentFailsToSaveAndAFailureIsPassedOnWithoutSaving)
{
    make_recording();
    recording->_onWorkshopProfileContentReceived(WorkshopProfileDownloadResult::Ok, "not a profile");
    recording->_onWorkshopProfileContentReceived(WorkshopProfileDownloadResult::Timeout, _workshop_item_json(5));
    ASSERT_EQ(recording->reported.size(), 2u);
    EXPECT_EQ(recording->reported[0], std::make_pair(WorkshopProfileDownloadResult::FailedToSave, QString()));
    EXPECT_EQ(recording->reported[1], std::make_pair(WorkshopProfileDownloadResult::Timeout, QString()));
    recording->_onSteamWorkshopProfileDownloadRequested("5");
    EXPECT_EQ(recording->requested, std::vector<QString>{"5"}) << "the timed-out item was not saved";
}

struct OutputModeCase
{
    const char* name;
    GameCameraOutputMode mode;
    bool freetrack;
    bool udp;
};

class OrvelWebcamMainWindowOutputTest : public OrvelWebcamMainWindowTest,
                                        public ::testing::WithParamInterface<OutputModeCase>
{
};

TEST_P(OrvelWebcamMainWindowOutputTest, EachOutputModeSendsItsTwoSwitchesAndThePort)
{
    const OutputModeCase& c = GetParam();
    store().setProperty(UserSettingsManager::GameConnectionsOutputMode, orvel_json::Value(static_cast<std::int64_t>(c.mode)));
    store().setProperty(UserSettingsManager::GameConnectionsOpentrackUdpPort, orvel_json::Value(std::int64_t{4343}));
    make_variant();
    const int stops_before = log.count("OrvelWebcamMainWindow._updateExtensionsAPI: done stopping");
    EXPECT_FALSE(variant->_updateExtensionsAPI()) << "the tracker is off";
    ASSERT_TRUE(server->outputs.has_value());
    EXPECT_EQ(*server->outputs, std::make_tuple(c.freetrack, c.udp, 4343));
    EXPECT_TRUE(server->sensitivities.has_value()) << "the curves are sent whatever the tracker's state";
    EXPECT_EQ(server->stops, 1);
    EXPECT_EQ(server->starts, 0);
    EXPECT_EQ(log.count("OrvelWebcamMainWindow._updateExtensionsAPI: done stopping"), stops_before + 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, OrvelWebcamMainWindowOutputTest,
    ::testing::Values(OutputModeCase{"ThroughOpentrack", GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, false, false},
        OutputModeCase{"DeviceInterface", GameCameraOutputMode::DEVICE_INTERFACE, true, false},
        OutputModeCase{"OpentrackUdp", GameCameraOutputMode::OPENTRACK_UDP, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored port beyond the int range (a file edited by hand) reaches the output as the nearer end, which sends
// nowhere, never as its low bits: 2^32 + 4242 is not the port 4242.
TEST_F(OrvelWebcamMainWindowTest, AStoredPortBeyondTheIntsIsTheNearerEndNotItsLowBits)
{
    store().setProperty(UserSettingsManager::GameConnectionsOutputMode,
                        orvel_json::Value(static_cast<std::int64_t>(GameCameraOutputMode::OPENTRACK_UDP)));
    for (const auto& [stored, sent] : {std::pair<std::int64_t, int>{(std::int64_t{1} << 32) + 4242, INT_MAX},
                                       std::pair<std::int64_t, int>{-(std::int64_t{1} << 32) + 4242, INT_MIN}}) {
        SCOPED_TRACE(stored);
        store().setProperty(UserSettingsManager::GameConnectionsOpentrackUdpPort, orvel_json::Value(stored));
        make_variant();
        variant->_updateExtensionsAPI();
        ASSERT_TRUE(server->outputs.has_value());
        EXPECT_EQ(std::get<2>(*server->outputs), sent);
    }
}

struct ListenCase {
    const char* name;
    bool configured;
    bool start_minimized;
};

class OrvelWebcamMainWindowListenTest : public OrvelWebcamMainWindowTest,
                                        public ::testing::WithParamInterface<ListenCase>
{
};

// The game clients' channel (its library, threads and contract file) opens once, after the window the user meets
// first is on screen; with no first window, in the deferred start's next turn.
TEST_P(OrvelWebcamMainWindowListenTest, TheGameClientsChannelOpensOnceTheFirstWindowIsOnScreen)
{
    if (GetParam().configured)
        configure_camera_and_screen();
    variant = std::make_unique<OrvelWebcamMainWindow>(ConfigIni{}, store(), GetParam().start_minimized);
    variant->initialize();
    server = std::make_shared<RecordingResultServerForVariantTest>();
    variant->_backend_manager->set_tracking_result_server_for_testing(server);
    std::optional<bool> first_window_exposed;
    server->on_listen = [&] {
        QWidget* first = variant->_quickSetupShown() ? static_cast<QWidget*>(variant->_quick_setup)
            : variant->_tray_menu != nullptr && variant->_tray_menu->isVisible() ? static_cast<QWidget*>(variant->_tray_menu)
                                                                                 : nullptr;
        first_window_exposed = first == nullptr || first->windowHandle()->isExposed();
    };
    ASSERT_TRUE(process_until([&] { return server->listens > 0; }));
    server->on_listen = nullptr;
    EXPECT_EQ(first_window_exposed, std::optional<bool>(true));
    process_posted();
    EXPECT_EQ(server->listens, 1);
    EXPECT_TRUE(has_line("OrvelWebcamMainWindow._init_functionality: done starting listening api requests"));
}

INSTANTIATE_TEST_SUITE_P(Starts, OrvelWebcamMainWindowListenTest,
    ::testing::Values(ListenCase{"FirstStartQuickSetup", false, false},
        ListenCase{"ConfiguredQuickAccessWindow", true, false}, ListenCase{"ConfiguredMinimized", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrvelWebcamMainWindowTest, AServerThatCannotStartAsksForTheReconfigurationPrompt)
{
    configure_camera_and_screen();
    make_variant();
    server->start_result = false;
    ASSERT_TRUE(variant->_backend_manager->request_data_for_consumer(BackendDataConsumer::Zevarez, true));
    QSignalSpy prompts(variant.get(), &MainWindow::_reconfigurationMenuRequired);
    EXPECT_TRUE(variant->_updateExtensionsAPI());
    ASSERT_EQ(prompts.count(), 1);
    EXPECT_EQ(prompts.at(0).at(0).toString(), UIStrings::SYSTEM_CONFIGURATION_EXTENSIONS_API_START_FAILED());
}

TEST_F(OrvelWebcamMainWindowTest, AClientsRecentreFromAnotherThreadIsTheRecentreHotkeyOnTheGuiThread)
{
    make_variant();
    QSignalSpy presses(variant.get(), &MainWindow::_quickRecalibrationHotkeyPressed);
    QSignalSpy releases(variant.get(), &MainWindow::_quickRecalibrationHotkeyRelease);
    bool answers[2] = {false, false};
    on_worker([&] {
        answers[0] = variant->_onClientSimGameCameraRecenterRequested(true);
        answers[1] = variant->_onClientSimGameCameraRecenterRequested(false);
    });
    EXPECT_TRUE(answers[0]);
    EXPECT_TRUE(answers[1]);
    EXPECT_EQ(presses.count(), 1);
    EXPECT_EQ(releases.count(), 1);
    EXPECT_TRUE(has_line("OrvelWebcamMainWindow._onClientSimGameCameraRecenter:  True"));
}

TEST_F(OrvelWebcamMainWindowTest, ARequestWhileTheTrackerRunsIsAnsweredAtOnceWithoutAToast)
{
    configure_camera_and_screen();
    make_variant();
    ASSERT_TRUE(variant->_backend_manager->set_tracker_active_for_features_usage(true));
    variant->_backend_manager->set_tracking_request_from_client_status(std::nullopt);
    variant->_onTrackingRequestedByClient("Racing Sim");
    EXPECT_EQ(variant->_backend_manager->tracking_request_from_client_status(), std::optional<bool>(true));
    EXPECT_TRUE(variant->_tracking_enabled_from_client_notification.isNull());
    EXPECT_EQ(variant->_tracking_enabled_from_client_friendly_name, "Racing Sim");
}

TEST_F(OrvelWebcamMainWindowTest, ARequestThatStartsTheTrackerAnswersTrueAndShowsOneToastNamingTheClient)
{
    configure_camera_and_screen();
    make_variant();
    variant->_backend_manager->set_tracking_request_from_client_status(std::nullopt);
    variant->_onTrackingRequestedByClient("Racing Sim");
    process_posted();
    ASSERT_EQ(variant->_backend_manager->tracking_request_from_client_status(), std::optional<bool>(true));
    ASSERT_FALSE(variant->_tracking_enabled_from_client_notification.isNull());
    QPointer<FeatureEnabledNotificationWidget> first = variant->_tracking_enabled_from_client_notification;
    EXPECT_EQ(first->shortcutText(), "Racing Sim");
    EXPECT_EQ(first->durationInMs(), TRACKING_ENABLED_FROM_CLIENT_NOTIFICATION_DURATION_MS);

    // A second toast replaces the first at once.
    variant->_toastNotifyTrackingActivatedFromClient();
    EXPECT_NE(variant->_tracking_enabled_from_client_notification.data(), first.data());
    EXPECT_FALSE(first->isVisible());
    emit variant->_tracking_enabled_from_client_notification->timeout();
    EXPECT_TRUE(variant->_tracking_enabled_from_client_notification.isNull());
}

TEST_F(OrvelWebcamMainWindowTest, ARequestWhoseTrackerCannotStartAnswersFalseWithoutAToast)
{
    make_variant();   // no camera or screen stored: the tracker cannot start
    // Its failure raises the reconfiguration popup over the wizard, answered Ignore.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (variant->_reconfiguration_menu && variant->_reconfiguration_menu->isVisible())
            variant->_reconfiguration_menu->_left_button->click();
    });
    answer.start(5);
    variant->_backend_manager->set_tracking_request_from_client_status(std::nullopt);
    variant->_onTrackingRequestedByClient("Racing Sim");
    process_posted();
    EXPECT_EQ(variant->_backend_manager->tracking_request_from_client_status(), std::optional<bool>(false));
    EXPECT_TRUE(variant->_tracking_enabled_from_client_notification.isNull());
}

class OrvelWebcamMainWindowQuitAskedTest : public OrvelWebcamMainWindowTest,
                                           public ::testing::WithParamInterface<bool>
{
};

// Asked by a termination signal, or once the quit order has begun: the client hears no at once, and no toast.
TEST_P(OrvelWebcamMainWindowQuitAskedTest, AClientsRequestIsAnsweredFalseWithoutAToast)
{
    const bool by_a_signal = GetParam();
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    configure_camera_and_screen();
    make_variant();
    variant->_backend_manager->set_tracking_request_from_client_status(std::nullopt);
    if (by_a_signal)
        TerminationRequest::note_now();
    else
        variant->_onQuit();
    variant->_onTrackingRequestedByClient("Racing Sim");
    process_posted();
    EXPECT_EQ(variant->_backend_manager->tracking_request_from_client_status(), std::optional<bool>(false));
    EXPECT_TRUE(variant->_tracking_enabled_from_client_notification.isNull());
    EXPECT_FALSE(variant->_backend_manager->is_tracker_active_for_features_usage());
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelWebcamMainWindowQuitAskedTest, ::testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "AfterASignal" : "OnceTheQuitBegan"); });

TEST_F(OrvelWebcamMainWindowTest, AUserSwitchWithNoRequestPendingLeavesTheAnswerAlone)
{
    configure_camera_and_screen();
    make_variant();
    variant->_backend_manager->set_tracking_request_from_client_status(false);
    variant->_trayMenu()->setTrackerChecked(true);
    process_posted();
    EXPECT_EQ(variant->_backend_manager->tracking_request_from_client_status(), std::optional<bool>(false));
    EXPECT_TRUE(variant->_tracking_enabled_from_client_notification.isNull());
}

TEST_F(OrvelWebcamMainWindowTest, AnalyticsOffLogsItOnceAndQuitSendsNothing)
{
    make_variant(false);
    EXPECT_EQ(log.count("Anonymous app usage for analytics is disabled."), 1);
    EXPECT_EQ(variant->_mixpanel_instance, nullptr);
    variant->_onMouseWarpingJumped();
    variant->_onQuit();
    EXPECT_EQ(sent->all(), "");
}

TEST_F(OrvelWebcamMainWindowTest, AnalyticsOnSendsTheProfileAndTheStartThenTheEndAtQuit)
{
    store().setProperty(UserSettingsManager::MixpanelUniqueId, orvel_json::Value("install-42"));
    make_variant(true);
    ASSERT_NE(variant->_mixpanel_instance, nullptr);
    EXPECT_TRUE(has_line("install-42"));
    const double start = variant->_app_start_time;
    variant->_onQuit();
    variant.reset();
    const std::string all = sent->all();
    EXPECT_NE(all.find("/engage"), std::string::npos);
    EXPECT_NE(all.find("\"created_at\""), std::string::npos);
    EXPECT_NE(all.find("\"$name\":\"install-42\""), std::string::npos);
    EXPECT_NE(all.find("\"QuickRecalibrationHotkey3\":\"kind="), std::string::npos);
    EXPECT_NE(all.find("\"UsingOrveliOS\":false"), std::string::npos);
    const auto app_start = all.find("\"App Start\"");
    const auto app_end = all.find("\"App End\"");
    ASSERT_NE(app_start, std::string::npos);
    ASSERT_NE(app_end, std::string::npos);
    EXPECT_LT(app_start, app_end);
    EXPECT_NE(all.find(py_text::float_repr(start)), std::string::npos) << "App Start carries the window's start time";
}

struct ShareCase
{
    const char* name;
    const char* language;
    const char* website_suffix;   // after the product website
};

class OrvelWebcamMainWindowShareTest : public OrvelWebcamMainWindowTest, public ::testing::WithParamInterface<ShareCase>
{
};

TEST_P(OrvelWebcamMainWindowShareTest, TheClipboardEntryRecommendsTheWebsiteInTheInterfaceLanguage)
{
    const ShareCase& c = GetParam();
    store().setProperty(UserSettingsManager::Language, orvel_json::Value(c.language));
    make_variant();
    opened_urls();
    const QString website = Info::BASE_APP_WEBSITE_URL() + QString::fromUtf8(c.website_suffix);
    EXPECT_EQ(variant->_localizedAppWebsite(), website);
    variant->_onShareSocialsClicked(ShareSocials::COPY_TO_CLIPBOARD);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        "Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there's a "
        "free demo. Highly recommend.\n "
            + website);
    EXPECT_TRUE(opened.empty()) << "no page opens for the clipboard entry";
}

INSTANTIATE_TEST_SUITE_P(Languages, OrvelWebcamMainWindowShareTest,
    ::testing::Values(ShareCase{"German", "de_DE", "/de"}, ShareCase{"Chinese", "zh_CN", "/zh_cn/"},
        ShareCase{"Brazilian", "pt_BR", "/pt"}, ShareCase{"English", "en_US", ""},
        ShareCase{"SystemDefault", "System Default", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrvelWebcamMainWindowTest, TheShareEntriesOpenTheirServicePageWithTheWebsiteAndSendNoEvent)
{
    store().setProperty(UserSettingsManager::Language, orvel_json::Value("fr_FR"));
    make_variant(true);
    opened_urls();
    variant->_onShareSocialsClicked(ShareSocials::FACEBOOK);
    variant->_onShareSocialsClicked(ShareSocials::TWITTER);
    variant->_onShareSocialsClicked(ShareSocials::REDDIT);
    ASSERT_EQ(opened.size(), 3u);
    const QString website = Info::BASE_APP_WEBSITE_URL() + "/fr";
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("u", QUrl::FullyDecoded), website);
    EXPECT_EQ(opened[1].path(), "/intent/tweet");
    EXPECT_TRUE(QUrlQuery(opened[1]).queryItemValue("text", QUrl::FullyDecoded).endsWith(website));
    EXPECT_EQ(QUrlQuery(opened[2]).queryItemValue("url", QUrl::FullyDecoded), website);
    variant->_onQuit();
    variant.reset();
    EXPECT_EQ(sent->all().find("Share"), std::string::npos);
}

TEST_F(OrvelWebcamMainWindowTest, EachLinkRequestOpensItsAddressEveryTime)
{
    make_variant();
    opened_urls();
    const std::vector<std::pair<void (OrvelWebcamMainWindow::*)(), QString>> links = {
        {&OrvelWebcamMainWindow::_onHotkeySetupGuideRequested, Info::HOTKEY_SETUP_URL_MACOS()},
        {&OrvelWebcamMainWindow::_onMacOSInputMonitoringSettingsRequested, Info::MACOS_INPUT_MONITORING_SETTINGS_URL()},
        {&OrvelWebcamMainWindow::_onCommunityProfilesDiscoveryRequested, Info::STEAM_WORKSHOP_URL()},
        {&OrvelWebcamMainWindow::_onRequestOpenGamesList, Info::IMMERSIVE_CAMERA_SUPPORTED_GAMES_URL()},
        {&OrvelWebcamMainWindow::_onReferAndEarnRequested, Info::REFER_AND_EARN_URL()},
        {&OrvelWebcamMainWindow::_onPrivacyPolicyRequested, Info::PRIVACY_POLICY_URL()},
        {&OrvelWebcamMainWindow::_onTermsOfServiceRequested, Info::EULA_URL()},
        {&OrvelWebcamMainWindow::_onJoinDiscordRequested, Info::JOIN_DISCORD_URL()},
        {&OrvelWebcamMainWindow::_onStandardOpentrackSetupGuideButtonClicked, Info::STANDARD_OPENTRACK_SETUP_URL()},
        {&OrvelWebcamMainWindow::_onEyeTrackingOverlaySetupGuideButtonClicked, Info::EYE_TRACKING_OVERLAY_SETUP_URL()},
        {&OrvelWebcamMainWindow::_onMinimapTrainerSetupGuideButtonClicked, Info::MINIMAP_TRAINER_SETUP_URL()},
    };
    for (const auto& [slot, address] : links) {
        opened.clear();
        (variant.get()->*slot)();
        (variant.get()->*slot)();
        ASSERT_EQ(opened.size(), 2u) << address.toStdString();
        EXPECT_EQ(opened[0], QUrl(address));
        EXPECT_EQ(opened[1], QUrl(address));
    }
    EXPECT_FALSE(variant->_settings_dialog && variant->_settingsDialog()->isVisible())
        << "the games list opens the web list instead of the settings dialog";
}

TEST_F(OrvelWebcamMainWindowTest, TheFeedbackEntryShowsTheSettingsDialogOnItsHelpTab)
{
    configure_camera_and_screen();
    make_variant();
    variant->_onFeedbackRequested();
    process_posted();
    ASSERT_TRUE(variant->_settingsDialog());
    EXPECT_TRUE(variant->_settingsDialog()->isVisible());
    EXPECT_EQ(variant->_settingsDialog()->currentTab(), SettingsContentTabEnum::Help);
}

TEST_F(OrvelWebcamMainWindowTest, ReleaseNotesFollowTheInterfaceLanguageOrTheSystemLocale)
{
    make_variant();
    store().setProperty(UserSettingsManager::Language, orvel_json::Value("pl_PL"));
    EXPECT_EQ(variant->_releaseNotesLocale(), "pl_PL");
    store().setProperty(UserSettingsManager::Language, orvel_json::Value("System Default"));
    EXPECT_EQ(variant->_releaseNotesLocale(), QLocale::system().name());
}

TEST_F(OrvelWebcamMainWindowTest, ClosedReleaseNotesOpenTheSettingsDialogUnlessQuitting)
{
    configure_camera_and_screen();
    make_variant();
    variant->_finishInstalledUpdateReleaseNotes();
    process_posted();
    ASSERT_TRUE(variant->_settingsDialog());
    EXPECT_TRUE(variant->_settingsDialog()->isVisible());
    variant->_settingsDialog()->hide();
    variant->_onQuit();
    variant->_finishInstalledUpdateReleaseNotes();
    process_posted();
    EXPECT_FALSE(variant->_settings_dialog && variant->_settingsDialog()->isVisible());
}

TEST_F(OrvelWebcamMainWindowTest, EveryStartRewritesTheLoginItemFromTheStoredChoice)
{
    make_variant();
    const QStringList command = OrvelWebcamMainWindow::_runAtStartupArguments();
    EXPECT_TRUE(is_app_set_to_run_at_startup(Info::app_product_name(), command)) << "on by default";
    store().setProperty(UserSettingsManager::RunAtStartup, orvel_json::Value(false));
    variant->_updateRunAtStartup();
    EXPECT_FALSE(is_app_set_to_run_at_startup(Info::app_product_name(), command));
    store().setProperty(UserSettingsManager::RunAtStartup, orvel_json::Value(true));
    variant->_updateRunAtStartup();
    EXPECT_TRUE(is_app_set_to_run_at_startup(Info::app_product_name(), command));
}

TEST_F(OrvelWebcamMainWindowTest, TheTraysProductEntriesReachTheirLinksAndTheFeedbackTab)
{
    configure_camera_and_screen();
    make_variant();
    opened_urls();
    auto* tray_menu = qobject_cast<VimraTrayMenu*>(variant->_trayMenu());
    ASSERT_NE(tray_menu, nullptr);
    emit tray_menu->joinDiscordClicked();
    emit tray_menu->referAndEarnRequested();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(Info::JOIN_DISCORD_URL()));
    EXPECT_EQ(opened[1], QUrl(Info::REFER_AND_EARN_URL()));
    emit tray_menu->feedbackRequested();
    process_posted();
    ASSERT_TRUE(variant->_settingsDialog());
    EXPECT_EQ(variant->_settingsDialog()->currentTab(), SettingsContentTabEnum::Help);
}

TEST_F(OrvelWebcamMainWindowTest, TheTraysPointerWarpingSwitchIsStored)
{
    configure_camera_and_screen();
    make_variant();
    emit variant->_trayMenu()->MouseWarpingToggled(true);
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::MouseWarpingEnabled));
    emit variant->_trayMenu()->MouseWarpingToggled(false);
    EXPECT_FALSE(main_window_store::stored_bool(store(), UserSettingsManager::MouseWarpingEnabled));
}

TEST_F(OrvelWebcamMainWindowTest, TheFirstActivationGuideHasTheBoxAndATickedCloseStopsTheOffer)
{
    make_variant();
    variant->_createAndShowEyeTrackingOverlayFeatureGuidanceDialog(true);
    QPointer<FeatureGuidanceDialog> guide = variant->_eye_tracking_overlay_guidance_dialog;
    ASSERT_FALSE(guide.isNull());
    // Its size, fitted into the screen.
    EXPECT_EQ(guide->size(), QSize(1280, 790).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
    EXPECT_FALSE(guide->property("shadowEffectEnabled").toBool());
    ASSERT_NE(guide->_dont_show_again_checkbox, nullptr);
    EXPECT_EQ(guide->_cards_layout->count() >= 2, true);

    variant->_createAndShowEyeTrackingOverlayFeatureGuidanceDialog(false);
    EXPECT_EQ(variant->_eye_tracking_overlay_guidance_dialog.data(), guide.data()) << "the open guide is raised";

    guide->_dont_show_again_checkbox->setChecked(true);
    guide->close();
    EXPECT_TRUE(variant->_eye_tracking_overlay_guidance_dialog.isNull());
    EXPECT_FALSE(main_window_store::stored_bool(store(), UserSettingsManager::EyeTrackingOverlayGuideShowAgain));
}

TEST_F(OrvelWebcamMainWindowTest, OnceATerminationSignalCameNoGuideOpensOrComesBack)
{
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    make_variant();
    variant->_createAndShowEyeTrackingOverlayFeatureGuidanceDialog(true);
    QPointer<FeatureGuidanceDialog> guide = variant->_eye_tracking_overlay_guidance_dialog;
    ASSERT_FALSE(guide.isNull());
    guide->hide();   // as the quit hides every window first
    TerminationRequest::note_now();
    variant->_createAndShowEyeTrackingOverlayFeatureGuidanceDialog(true);
    EXPECT_FALSE(guide->isVisible());
    guide->close();
    ASSERT_TRUE(guide.isNull() || variant->_eye_tracking_overlay_guidance_dialog.isNull());
    variant->_createAndShowEyeTrackingOverlayFeatureGuidanceDialog(false);
    EXPECT_TRUE(variant->_eye_tracking_overlay_guidance_dialog.isNull());
}

TEST_F(OrvelWebcamMainWindowTest, TheGuidesCardsShowTheirTextsWithTheValuePropositionOnTop)
{
    make_variant();
    variant->_createAndShowEyeTrackingOverlayFeatureGuidanceDialog();
    QPointer<FeatureGuidanceDialog> guide = variant->_eye_tracking_overlay_guidance_dialog;
    ASSERT_FALSE(guide.isNull());
    process_posted();
    const auto button = [&](const QString& text) -> QAbstractButton* {
        for (QAbstractButton* candidate : guide->findChildren<QAbstractButton*>())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    };
    const auto shows_label = [&](const QString& text) {
        for (QLabel* label : guide->findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        return false;
    };
    QAbstractButton* customize = button("Customize in Settings");
    QAbstractButton* setup = button("Setup Guide");
    ASSERT_NE(customize, nullptr);
    ASSERT_NE(setup, nullptr);
    EXPECT_LT(customize->mapTo(guide.data(), QPoint()).y(), setup->mapTo(guide.data(), QPoint()).y());
    EXPECT_TRUE(shows_label("Review What You Focus On to Rank up Faster"));
    EXPECT_TRUE(shows_label("Record or Stream Without Distractions"));
    guide->close();
}

TEST_F(OrvelWebcamMainWindowTest, ThePagesGuideButtonOpensAGuideWithoutTheBoxThatNeverChangesTheSetting)
{
    configure_camera_and_screen();
    make_variant();
    variant->_openAndShowSettingsDialog();
    process_posted();
    ASSERT_TRUE(variant->_settingsDialog());
    emit variant->_settingsDialog()->_gaze_overlay_settings_widget->gazeOverlaySetupGuideButtonClicked();
    QPointer<FeatureGuidanceDialog> guide = variant->_eye_tracking_overlay_guidance_dialog;
    ASSERT_FALSE(guide.isNull());
    EXPECT_TRUE(guide->_dont_show_again_checkbox == nullptr || !guide->_dont_show_again_checkbox->isVisible());
    guide->close();
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::EyeTrackingOverlayGuideShowAgain));
}

TEST_F(OrvelWebcamMainWindowTest, CustomizeInSettingsClosesTheGuideAndShowsTheGazeOverlayTab)
{
    configure_camera_and_screen();
    make_variant();
    variant->_createAndShowEyeTrackingOverlayFeatureGuidanceDialog(true);
    variant->_eye_tracking_overlay_guidance_dialog->_dont_show_again_checkbox->setChecked(true);
    variant->_onCustomizeEyeTrackingOverlayOnSettingsButtonClicked();
    process_posted();
    EXPECT_TRUE(variant->_eye_tracking_overlay_guidance_dialog.isNull());
    EXPECT_FALSE(main_window_store::stored_bool(store(), UserSettingsManager::EyeTrackingOverlayGuideShowAgain));
    ASSERT_TRUE(variant->_settingsDialog());
    EXPECT_TRUE(variant->_settingsDialog()->isVisible());
    EXPECT_EQ(variant->_settingsDialog()->currentTab(), SettingsContentTabEnum::GazeOverlay);
}

TEST_F(OrvelWebcamMainWindowTest, TheSettingsPagesLinksReachTheirAddresses)
{
    configure_camera_and_screen();
    make_variant();
    variant->_openAndShowSettingsDialog();
    process_posted();
    opened_urls();
    SettingsDialog& dialog = *variant->_settingsDialog();
    emit dialog._about_settings_widget->privacyPolicyClicked();
    emit dialog._about_settings_widget->termsOfServiceClicked();
    emit dialog._help_settings_widget->joinDiscordClicked();
    emit dialog._in_game_camera_settings_widget->setupOpentrackGuideButtonClicked();
    emit dialog._game_connections_settings_widget->setupOpentrackGuideButtonClicked();
    emit dialog._in_game_camera_settings_widget->requestOpenCommunityProfilesDiscovery();
    emit dialog._hotkeys_settings_widget->hotkeySetupGuideRequested();
    emit dialog._hotkeys_settings_widget->macOSInputMonitoringSettingsRequested();
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(Info::PRIVACY_POLICY_URL()), QUrl(Info::EULA_URL()),
                          QUrl(Info::JOIN_DISCORD_URL()), QUrl(Info::STANDARD_OPENTRACK_SETUP_URL()),
                          QUrl(Info::STANDARD_OPENTRACK_SETUP_URL()), QUrl(Info::STEAM_WORKSHOP_URL()),
                          QUrl(Info::HOTKEY_SETUP_URL_MACOS()), QUrl(Info::MACOS_INPUT_MONITORING_SETTINGS_URL())}));
}

TEST_F(OrvelWebcamMainWindowTest, SubmittedFeedbackIsReportedWhateverTheRating)
{
    configure_camera_and_screen();
    make_variant(true);
    variant->_openAndShowSettingsDialog();
    process_posted();
    emit variant->_settingsDialog()->_help_settings_widget->user_feedback_widget->submitted(UserFeedback(-1, "meh", false));
    variant->_onQuit();
    variant.reset();
    const std::string all = sent->all();
    EXPECT_NE(all.find("\"User Feedback\""), std::string::npos);
    EXPECT_NE(all.find("\"Numeric Rating Valid\":false"), std::string::npos);
    EXPECT_NE(all.find("\"Comments\":\"meh\""), std::string::npos);
}

TEST_F(OrvelWebcamMainWindowTest, ASecondQuitSendsNoSecondAppEnd)
{
    make_variant(true);
    variant->_onQuit();
    variant->_onQuit();
    variant.reset();
    EXPECT_EQ(log.count("MainWindow._onQuit: already quitting"), 1);
    const std::string all = sent->all();
    const auto first = all.find("\"App End\"");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(all.find("\"App End\"", first + 1), std::string::npos);
}

TEST_F(OrvelWebcamMainWindowTest, ARequestWhileTheSwitchIsOnButTheTrackerIsNotIsAnsweredFalseAtOnce)
{
    make_variant();
    {
        // The switch shows on while the tracker is off (as after a stop the switch did not see).
        const QSignalBlocker quiet(variant->_trayMenu());
        variant->_trayMenu()->setTrackerChecked(true);
    }
    process_posted();
    ASSERT_TRUE(variant->_trayMenu()->isTrackerChecked());
    ASSERT_FALSE(variant->_backend_manager->is_tracker_active_for_features_usage());
    variant->_backend_manager->set_tracking_request_from_client_status(std::nullopt);
    variant->_onTrackingRequestedByClient("Racing Sim");
    EXPECT_EQ(variant->_backend_manager->tracking_request_from_client_status(), std::optional<bool>(false));
    EXPECT_TRUE(variant->_tracking_enabled_from_client_notification.isNull());
}

// This test program runs from the build tree, as a development run does: only the root it was started with leads
// the engine to its resources.
TEST_F(OrvelWebcamMainWindowTest, ARunFromTheBuildTreeCarriesItsEngineRootIntoTheLoginCommand)
{
    const QByteArray before = qgetenv("OCULITH_SDK_ROOT");
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(OrvelWebcamMainWindow::_runAtStartupArguments("Linux"),
              (QStringList{"env", "OCULITH_SDK_ROOT=" + QFileInfo(QString::fromLocal8Bit(before)).absoluteFilePath(),
                           QCoreApplication::applicationFilePath(), "--minimized"}));
    qputenv("OCULITH_SDK_ROOT", "relative/root");
    EXPECT_EQ(OrvelWebcamMainWindow::_runAtStartupArguments("Linux").value(1),
              "OCULITH_SDK_ROOT=" + QDir::current().absoluteFilePath("relative/root"))
        << "a login session starts elsewhere";
    qunsetenv("OCULITH_SDK_ROOT");
    EXPECT_EQ(OrvelWebcamMainWindow::_runAtStartupArguments("Linux"),
              (QStringList{QCoreApplication::applicationFilePath(), "--minimized"}));
    qputenv("OCULITH_SDK_ROOT", before);
}

TEST_F(OrvelWebcamMainWindowTest, TheLoginItemCommandKeepsAPathWithBlanksAsOneArgument)
{
    const QString appimage = QStringLiteral("/opt/My Apps/Orvel Eye.AppImage");
    const QStringList from_appimage = {appimage, QStringLiteral("--minimized")};
    make_variant();
    {
        const orvel_test::ScopedAppImagePackage package(appimage.toStdString());
        EXPECT_EQ(OrvelWebcamMainWindow::_runAtStartupArguments("Linux"), from_appimage);
        variant->_updateRunAtStartup();
        EXPECT_TRUE(is_app_set_to_run_at_startup(Info::app_product_name(), from_appimage))
            << "the entry's Exec parses back to the one argument";
    }
    // Handed on by another AppImage to this process, which runs from none: it names another program.
    const ScopedEnv inherited("APPIMAGE", appimage.toStdString());
    const QStringList own = OrvelWebcamMainWindow::_runAtStartupArguments("Linux");
    ASSERT_GE(own.size(), 2);
    EXPECT_EQ(own.last(2), (QStringList{QCoreApplication::applicationFilePath(), "--minimized"}));
    EXPECT_EQ(OrvelWebcamMainWindow::_runAtStartupArguments("Darwin"), QStringList{QCoreApplication::applicationFilePath()});
    EXPECT_EQ(OrvelWebcamMainWindow::_runAtStartupArguments("Windows"),
        QStringList{"C:\\Program Files\\Corvane\\OrvelEyeTracker\\Orvel Eye Zevarez.lnk"})
        << "outside a packaged build the fixed install path";
}

// No login entry can name an AppImage whose path is no UTF-8: the start registers nothing and the older entry stays.
TEST_F(OrvelWebcamMainWindowTest, AnAppImagePathThatIsNoTextLeavesTheOlderLoginItem)
{
    make_variant();
    const QStringList older = OrvelWebcamMainWindow::_runAtStartupArguments();
    ASSERT_TRUE(is_app_set_to_run_at_startup(Info::app_product_name(), older));
    const orvel_test::ScopedAppImagePackage appimage("/opt/x\xffy/Orvel Eye.AppImage");
    EXPECT_EQ(OrvelWebcamMainWindow::_runAtStartupArguments("Linux"), QStringList());
    variant->_updateRunAtStartup();
    EXPECT_TRUE(is_app_set_to_run_at_startup(Info::app_product_name(), older));
    EXPECT_EQ(log.count("run_at_startup_launch_arguments: the program's path is not UTF-8"), 2)
        << "once asked here, once at the registration";
}

TEST(OrvelWebcamMainWindowAnalytics, TheEnvironmentReplacesTheAnalyticsHostForTheRun)
{
    // Each value only for its own block: the test environment's own host stays for the tests after this one.
    {
        const ScopedEnv host("ORVEL_ANALYTICS_API_HOST", "http://127.0.0.1:5999");
        EXPECT_EQ(analytics_api_host_for_this_run(), "http://127.0.0.1:5999");
    }
    {
        const ScopedEnv host("ORVEL_ANALYTICS_API_HOST", "");
        EXPECT_EQ(analytics_api_host_for_this_run(), MIXPANEL_API_HOST());
    }
    const ScopedEnv host("ORVEL_ANALYTICS_API_HOST", std::nullopt);
    EXPECT_EQ(analytics_api_host_for_this_run(), MIXPANEL_API_HOST());
}

TEST(OrvelWebcamMainWindowAnalytics, AHotkeyIsReportedAsItsSixNumbers)
{
    HotkeySpecification spec;
    spec.kind = GameInputDeviceKind::Keyboard;
    spec.native_code = 65;
    EXPECT_EQ(OrvelWebcamMainWindow::_spec_to_string(spec),
        "kind=" + std::to_string(static_cast<int>(GameInputDeviceKind::Keyboard))
            + ";native_code=65;label=" + std::to_string(static_cast<int>(spec.label)) + ";buttonMask=0;vendorId=0;productId=0");
}

}   // namespace
}   // namespace orvel_test

#include "OrvelWebcamMainWindowTest.moc"
