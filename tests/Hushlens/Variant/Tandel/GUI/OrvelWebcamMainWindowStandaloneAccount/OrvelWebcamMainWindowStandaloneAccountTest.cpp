// The standalone window's account: statuses from the account stand-in's thread routed on the GUI thread, the
// sign-in window and its requests, sign-out, the sign-in analytics and community profiles through the account.
#include <chrono>
#include <thread>

#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QWindow>

#include <nlohmann/json.hpp>

#include "Common/Utils/OS/TerminationRequest.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenuWidgetActions.h"
#include "Hushlens/GUI/UserAuthenticationDialog.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"
#include "tests/support/LoadScaledWait.h"

namespace orvel_test {
namespace {

using corvane::user_auth::UserAuthStatus;

// Records what the community row would be told.
class AccountRecordingStandaloneWindow : public OrvelWebcamMainWindowStandalone
{
public:
    using OrvelWebcamMainWindowStandalone::OrvelWebcamMainWindowStandalone;

    std::vector<std::pair<WorkshopProfileDownloadResult, QString>> reported;

    void _notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(WorkshopProfileDownloadResult result,
                                                                    const QString& filename) override
    {
        reported.emplace_back(result, filename);
        OrvelWebcamMainWindowStandalone::_notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(result, filename);
    }
};

// Keeps the addresses the desktop was asked to open.
class UrlCatcherForAccountTest : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// Every analytics message the window sent: events by name with their properties, profile updates in order.
struct SentAnalyticsForAccountTest
{
    std::mutex lock;
    std::vector<nlohmann::json> events;    // {"event": ..., "properties": {...}}
    std::vector<nlohmann::json> people;    // the "$set" objects

    void add(const HttpClient::Request& request)
    {
        const nlohmann::json batch = nlohmann::json::parse(request.body, nullptr, false);
        std::lock_guard held(lock);
        for (const nlohmann::json& message : batch.is_array() ? batch : nlohmann::json::array()) {
            if (message.contains("event"))
                events.push_back(message);
            else if (message.contains("$set"))
                people.push_back(message["$set"]);
        }
    }
    std::size_t messages()
    {
        std::lock_guard held(lock);
        return events.size() + people.size();
    }
    std::vector<nlohmann::json> named(const std::string& name)
    {
        std::lock_guard held(lock);
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& event : events)
            if (event["event"] == name)
                found.push_back(event["properties"]);
        return found;
    }
    std::vector<std::string> names()
    {
        std::lock_guard held(lock);
        std::vector<std::string> found;
        for (const nlohmann::json& event : events)
            found.push_back(event["event"].get<std::string>());
        return found;
    }
};

class StandaloneAccountTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        sent = std::make_shared<SentAnalyticsForAccountTest>();
        OrvelWebcamMainWindow::set_analytics_sender_for_testing([sent = sent](const HttpClient::Request& request) {
            sent->add(request);
            HttpClient::Response response;
            response.status = 200;
            response.body = "1";
            return response;
        });
        for (const char* scheme : {"https", "http"})
            QDesktopServices::setUrlHandler(scheme, &url_catcher, "open");
    }
    void TearDown() override
    {
        if (standalone)
            standalone->_onQuit();
        standalone.reset();
        scenario_env.reset();
        OrvelWebcamMainWindow::set_analytics_sender_for_testing({});
        for (const char* scheme : {"https", "http"})
            QDesktopServices::unsetUrlHandler(scheme);
        MainWindowTest::TearDown();
    }

    // The account stand-in answers from this scenario document in every window made afterwards.
    void scenario(const std::string& json)
    {
        scenario_env.reset();
        const std::filesystem::path file = _scratch.write_file("user_auth_scenario.json", json);
        scenario_env = std::make_unique<ScopedEnv>("CORVANE_USER_AUTH_SCENARIO", file.string());
    }

    AccountRecordingStandaloneWindow& make_standalone(bool analytics = false)
    {
        if (!scenario_env)
            scenario("{}");
        ConfigIni config;
        config.anonymous_app_usage_for_analytics_mode = analytics;
        standalone = std::make_unique<AccountRecordingStandaloneWindow>(config, store(), false,
                                                                        home() / "bin" / "OrvelEyeTracker");
        standalone->initialize();
        return *standalone;
    }

    // Quits (which ends the analytics client with its flush) and forgets the window.
    void quit_and_flush()
    {
        standalone->_onQuit();
        standalone.reset();
    }

    void keep_signed_in(bool keep)
    {
        store().setProperty(UserSettingsManager::KeepSignedIn, orvel_json::Value(keep));
    }
    bool stored_keep_signed_in()
    {
        return main_window_store::stored_bool(store(), UserSettingsManager::KeepSignedIn);
    }

    VimraTrayMenu& tray() { return *qobject_cast<VimraTrayMenu*>(standalone->_trayMenu()); }
    QString account_line()
    {
        VersionAndAccountInfoBoxMenuAction* box = tray()._info_box_action;
        if (box->userAccountLabel() != nullptr)
            return box->userAccountLabel()->text();
        return box->pendingUserAccount().value_or(QString("<never set>"));
    }
    UserAuthenticationDialog* dialog() { return standalone->_user_authentication_dialog.get(); }
    // Hands a status to the window as the service would, from a thread of its own, and lets the GUI thread run.
    void service_reports(UserAuthStatus status)
    {
        on_worker([&] { standalone->_forwardUserAuthenticationStatusFromService(status); });
        process_posted();
    }
    void hide_windows()
    {
        standalone->_trayMenu()->hide();
        if (standalone->_settings_dialog)
            standalone->_settingsDialog()->hide();
        process_posted();
    }

    std::shared_ptr<SentAnalyticsForAccountTest> sent;
    UrlCatcherForAccountTest url_catcher;
    std::unique_ptr<ScopedEnv> scenario_env;
    std::unique_ptr<AccountRecordingStandaloneWindow> standalone;
};

// ---- Status forwarding and routing ----

TEST_F(StandaloneAccountTest, StatusesFromTheServiceThreadAreHandledLaterOnTheGuiThread)
{
    scenario(R"({"statuses": [{"after_ms": 0, "status": "NOT_SIGNED_IN"}]})");
    keep_signed_in(true);
    make_standalone();
    ASSERT_TRUE(process_until([&] { return dialog() != nullptr; })) << "the stand-in's timed status";
    EXPECT_EQ(dialog()->thread(), QThread::currentThread());
    EXPECT_EQ(log.count("_forwardUserAuthenticationStatusFromService: NOT_SIGNED_IN"), 1);
    EXPECT_EQ(log.count("OrvelWebcamMainWindowStandalone._onSignInStatusChanged: NOT_SIGNED_IN"), 1);

    QSignalSpy forwarded(standalone.get(), &OrvelWebcamMainWindowStandalone::UserAuthenticationStatusChanged);
    on_worker([&] { standalone->_forwardUserAuthenticationStatusFromService(UserAuthStatus::SESSION_EXPIRED); });
    EXPECT_EQ(forwarded.count(), 1);
    EXPECT_EQ(log.count("_onSignInStatusChanged: SESSION_EXPIRED"), 0) << "not inside the emitting call";
    process_posted();
    EXPECT_EQ(log.count("_onSignInStatusChanged: SESSION_EXPIRED"), 1);
}

TEST_F(StandaloneAccountTest, AuthorizedWithoutADialogCreatesNoneAndShowsTheAccountEachTime)
{
    scenario(R"({"current_user": {"email": "ada@example.com"}})");
    keep_signed_in(true);
    make_standalone(true);
    process_posted();
    service_reports(UserAuthStatus::AUTHORIZED);
    tray().updateWithUserProfile(QString());
    service_reports(UserAuthStatus::AUTHORIZED);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(account_line(), "ada@example.com");
    quit_and_flush();
    const auto outcomes = sent->named("SignInAttempt");
    ASSERT_EQ(outcomes.size(), 2u) << "AUTHORIZED ends an attempt, each time";
    EXPECT_EQ(outcomes[0]["Authentication"], "Unknown");
    EXPECT_EQ(outcomes[0]["Status"], "AUTHORIZED");
}

TEST_F(StandaloneAccountTest, NobodySignedInAtTheDeferredStartEmptiesTheAccountLineAndOpensNothing)
{
    keep_signed_in(true);
    make_standalone();
    process_posted();
    EXPECT_EQ(account_line(), "");
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(StandaloneAccountTest, TheAccountAndTheQuitEntryReachATrayMenuBuiltAfterTheQuickSetup)
{
    scenario(R"({"current_user": {"email": "ada@example.com"}})");
    keep_signed_in(true);
    make_standalone();
    // A first start: the quick setup comes first, the tray menu once it is on screen.
    ASSERT_EQ(standalone->_tray_menu, nullptr);
    standalone->_onSignInStatusChanged(UserAuthStatus::AUTHORIZED);
    EXPECT_EQ(standalone->_tray_menu, nullptr);
    ASSERT_TRUE(process_until([&] { return standalone->_tray_menu != nullptr; }));
    process_posted();
    EXPECT_EQ(account_line(), "ada@example.com");
    emit tray().quitRequested();
    EXPECT_TRUE(standalone->is_quitting());
    EXPECT_EQ(log.count("MainWindow._onQuit: start"), 1);
}

TEST_F(StandaloneAccountTest, AFailureWhileTheDialogExistsOnlyUpdatesItAndAClosedDialogStaysClosed)
{
    keep_signed_in(true);
    make_standalone();
    process_posted();
    standalone->_trayMenu()->show();
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    UserAuthenticationDialog* first = dialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->hide();
    EXPECT_TRUE(first->_error_text->text().isEmpty());

    service_reports(UserAuthStatus::INVALID_CREDENTIALS);
    EXPECT_EQ(dialog(), first) << "no second dialog";
    EXPECT_FALSE(first->isVisible()) << "an existing dialog is never shown again by a status";
    EXPECT_FALSE(first->_error_text->text().isEmpty());
}

TEST_F(StandaloneAccountTest, AuthorizedClosesTheDialogAndTheNextFailureMakesANewOne)
{
    keep_signed_in(true);
    make_standalone();
    process_posted();
    standalone->_trayMenu()->show();
    service_reports(UserAuthStatus::SESSION_EXPIRED);
    QPointer<UserAuthenticationDialog> first = dialog();
    ASSERT_FALSE(first.isNull());
    service_reports(UserAuthStatus::AUTHORIZED);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(first.isNull() || !first->isVisible()) << "hidden at once";
    process_until([&] { return first.isNull(); });
    EXPECT_TRUE(first.isNull()) << "deleted later";
    service_reports(UserAuthStatus::SIGNED_OUT);
    EXPECT_NE(dialog(), nullptr);
}

struct VisibleWindowCase
{
    const char* name;
    bool tray_menu;
    bool settings_dialog;
    bool shown;
};

class StandaloneAccountVisibilityTest : public StandaloneAccountTest,
                                        public ::testing::WithParamInterface<VisibleWindowCase>
{
};

TEST_P(StandaloneAccountVisibilityTest, ANewDialogIsShownOnlyWhenOneOfTheWindowsIsVisible)
{
    const VisibleWindowCase& c = GetParam();
    configure_camera_and_screen();
    keep_signed_in(true);
    make_standalone();
    process_posted();
    hide_windows();
    if (c.settings_dialog) {
        standalone->_openAndShowSettingsDialog();
        process_posted();
    }
    if (c.tray_menu)
        standalone->_trayMenu()->show();
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->isVisible(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Windows, StandaloneAccountVisibilityTest,
    ::testing::Values(VisibleWindowCase{"TrayMenu", true, false, true},
        VisibleWindowCase{"SettingsDialog", false, true, true}, VisibleWindowCase{"NoneVisible", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandaloneAccountTest, ADialogCreatedWhileAllIsHiddenShowsOnceWithTheNextTrayMenu)
{
    configure_camera_and_screen();
    keep_signed_in(true);
    make_standalone();
    process_posted();
    hide_windows();
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isVisible());

    standalone->_trayMenu()->show();
    process_posted();
    EXPECT_TRUE(dialog()->isVisible()) << "the user can sign in after a minimised start";

    dialog()->hide();   // the user closes it
    standalone->_trayMenu()->hide();
    standalone->_trayMenu()->show();
    process_posted();
    EXPECT_FALSE(dialog()->isVisible()) << "not asked again in this run";
}

TEST_F(StandaloneAccountTest, AStatusAfterATerminationSignalOpensNoSignInWindow)
{
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    configure_camera_and_screen();
    keep_signed_in(true);
    make_standalone();
    process_posted();
    hide_windows();
    standalone->_trayMenu()->show();   // a window it would open on
    TerminationRequest::note_now();
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    process_posted();
    EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisible());
}

// ---- The sign-in window over the window it opens on ----

struct OwnerCase
{
    const char* name;
    bool first_start;   // the quick setup comes first; otherwise the tray menu or the settings window is shown
    bool settings_dialog;
    const char* owner;   // the window it is a transient of: "quick-setup", "settings" or "" for none
};

class StandaloneAccountOwnerTest : public StandaloneAccountTest, public ::testing::WithParamInterface<OwnerCase>
{
protected:
    QWindow* owner_window(const std::string& name)
    {
        if (name == "quick-setup")
            return standalone->_quick_setup->windowHandle();
        if (name == "settings")
            return standalone->_settingsDialog()->windowHandle();
        return nullptr;
    }
};

// A window manager stacks the later of two new windows below the earlier one when the earlier takes the focus
// after the later is mapped; as the transient of the window it opens on it stands over it under every one.
TEST_P(StandaloneAccountOwnerTest, StandsOverTheWindowItOpensOnAsItsTransientAndTakesTheFocus)
{
    const OwnerCase& c = GetParam();
    if (!c.first_start)
        configure_camera_and_screen();
    keep_signed_in(true);
    make_standalone();
    ASSERT_TRUE(process_until([&] {
        return c.first_start ? standalone->_quickSetupShown()
                             : standalone->_tray_menu != nullptr && standalone->_tray_menu->isVisible();
    }));
    if (c.settings_dialog) {
        standalone->_openAndShowSettingsDialog();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(standalone->_settingsDialog(), orvel_test::load_scaled_ms(5000)));
    }
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(process_until([&] { return dialog()->isVisible(); }));
    EXPECT_EQ(dialog()->windowHandle()->transientParent(), owner_window(c.owner));
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog(), orvel_test::load_scaled_ms(5000)));
}

INSTANTIATE_TEST_SUITE_P(Owners, StandaloneAccountOwnerTest,
    ::testing::Values(OwnerCase{"QuickSetup", true, false, "quick-setup"},
        OwnerCase{"SettingsDialog", false, true, "settings"}, OwnerCase{"TrayMenu", false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandaloneAccountTest, AStatusBeforeTheFirstStartsQuickSetupShowsTheSignInWindowOverIt)
{
    keep_signed_in(true);
    make_standalone();
    ASSERT_FALSE(standalone->_quickSetupShown());
    standalone->_onSignInStatusChanged(UserAuthStatus::NOT_SIGNED_IN);   // before the deferred start
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isVisible());
    ASSERT_TRUE(process_until([&] { return standalone->_quickSetupShown() && dialog()->isVisible(); }))
        << "the first start opens no tray menu for it to wait for";
    EXPECT_EQ(dialog()->windowHandle()->transientParent(), standalone->_quick_setup->windowHandle());
}

// ---- Sign-in requests ----

struct SignInCase
{
    const char* name;
    bool browser;
    bool keep;
    const char* authentication;
};

class StandaloneAccountSignInTest : public StandaloneAccountTest, public ::testing::WithParamInterface<SignInCase>
{
};

TEST_P(StandaloneAccountSignInTest, KeepSignedInIsStoredAndTheAttemptIsReportedWhateverItsOutcome)
{
    const SignInCase& c = GetParam();
    scenario(R"({"sign_in": "INVALID_CREDENTIALS", "google_sign_in": "NO_INTERNET_CONNECTION"})");
    keep_signed_in(!c.keep);
    make_standalone(true);
    process_posted();
    standalone->_trayMenu()->show();
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    ASSERT_NE(dialog(), nullptr);
    if (c.browser)
        emit dialog()->googleAuthSignInRequested(c.keep);
    else
        emit dialog()->emailSignInRequested("ada@example.com", "Pw-7zq!secret", c.keep);
    EXPECT_EQ(stored_keep_signed_in(), !c.keep) << "the request is queued";
    process_posted();
    EXPECT_EQ(stored_keep_signed_in(), c.keep);
    const char* outcome = c.browser ? "NO_INTERNET_CONNECTION" : "INVALID_CREDENTIALS";
    ASSERT_TRUE(process_until([&] { return log.count(std::string("_onSignInStatusChanged: ") + outcome) == 1; }));
    EXPECT_EQ(stored_keep_signed_in(), c.keep) << "a failed attempt keeps the choice";
    EXPECT_EQ(log.text().find("Pw-7zq!secret"), std::string::npos);
    EXPECT_EQ(log.text().find("ada@example.com"), std::string::npos);

    quit_and_flush();
    const auto starts = sent->named("SignInAttempt Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["Authentication"], c.authentication);
    EXPECT_FALSE(starts[0].contains("Status"));
    const auto outcomes = sent->named("SignInAttempt");
    ASSERT_EQ(outcomes.size(), 1u) << "NOT_SIGNED_IN ends no attempt";
    EXPECT_EQ(outcomes[0]["Authentication"], "Unknown") << "also after a known kind of attempt";
    EXPECT_EQ(outcomes[0]["Status"], outcome);
    std::vector<nlohmann::json> authentication_sets;
    for (const nlohmann::json& set : sent->people)
        if (set.contains("Authentication"))
            authentication_sets.push_back(set["Authentication"]);
    EXPECT_EQ(authentication_sets, std::vector<nlohmann::json>{c.authentication}) << "the start only";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StandaloneAccountSignInTest,
    ::testing::Values(SignInCase{"EmailKeeping", false, true, "Email"}, SignInCase{"EmailNotKeeping", false, false, "Email"},
        SignInCase{"BrowserKeeping", true, true, "Google"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandaloneAccountTest, ABrowserSignInLogsItsStepsAndACancelEndsItCancelled)
{
    keep_signed_in(true);
    make_standalone();
    process_posted();
    standalone->_trayMenu()->show();
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    emit dialog()->googleAuthSignInRequested(true);
    process_posted();
    EXPECT_EQ(log.count("OrvelWebcamMainWindowStandalone._onGoogleAuthSignInRequested: requesting Google sign-in "
                        "(keep_signed_in= True )"), 1);
    EXPECT_EQ(log.count("OrvelWebcamMainWindowStandalone._onGoogleAuthSignInRequested: sign_in_with_google_auth_async "
                        "returned (worker thread now driving the flow)"), 1);
    EXPECT_EQ(log.count("_onSignInStatusChanged"), 1) << "the browser attempt waits";
    emit dialog()->googleAuthCancelRequested();
    EXPECT_TRUE(process_until([&] { return log.count("_onSignInStatusChanged: CANCELLED") == 1; }));
    EXPECT_TRUE(dialog()->_error_text->text().isEmpty()) << "a cancel shows no error";
}

// ---- Sign-out ----

struct ForcedSignOutCase
{
    const char* name;
    std::optional<bool> keep;   // none: never written
    bool signed_in_after;
};

class StandaloneAccountForcedSignOutTest : public StandaloneAccountTest,
                                           public ::testing::WithParamInterface<ForcedSignOutCase>
{
};

TEST_P(StandaloneAccountForcedSignOutTest, ConstructionSignsOutUnlessTheUserChoseToStaySignedIn)
{
    const ForcedSignOutCase& c = GetParam();
    scenario(R"({"current_user": {"email": "ada@example.com"}})");
    if (c.keep.has_value())
        keep_signed_in(*c.keep);
    make_standalone();
    EXPECT_EQ(standalone->_user_authentication_manager->current_user_info().has_value(), c.signed_in_after)
        << "before the deferred start reads the user";
    EXPECT_EQ(log.count("VimraMainWindow._signOutIfUserHasNotSelectedKeepSignedIn: forcingly signing out"),
              c.signed_in_after ? 0 : 1);
    process_posted();
    EXPECT_EQ(account_line(), c.signed_in_after ? "ada@example.com" : "");
}

INSTANTIATE_TEST_SUITE_P(Choices, StandaloneAccountForcedSignOutTest,
    ::testing::Values(ForcedSignOutCase{"Kept", true, true}, ForcedSignOutCase{"NotKept", false, false},
        ForcedSignOutCase{"NeverChosen", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandaloneAccountTest, ATraySignOutThatFailsSendsSignOutFirstThenHandlesAnInternalError)
{
    scenario(R"({"current_user": {"email": "ada@example.com"}, "sign_out": false})");
    keep_signed_in(true);
    make_standalone(true);
    process_posted();
    standalone->_trayMenu()->show();
    emit tray().signOutRequested();
    EXPECT_EQ(dialog(), nullptr) << "the failure is handled in a later turn";
    process_posted();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->_error_text->text().isEmpty()) << "the service-failure text";
    quit_and_flush();
    const std::vector<std::string> names = sent->names();
    const auto sign_out = std::find(names.begin(), names.end(), "SignOut");
    const auto outcome = std::find(names.begin(), names.end(), "SignInAttempt");
    ASSERT_NE(sign_out, names.end());
    ASSERT_NE(outcome, names.end());
    EXPECT_LT(sign_out, outcome);
    EXPECT_EQ(sent->named("SignInAttempt")[0]["Status"], "INTERNAL_ERROR");
    EXPECT_TRUE(sent->named("SignOut")[0].is_object());
}

TEST_F(StandaloneAccountTest, TheTrayMenusAccountLineShowsTheSignedInAddressAndEmptiesAfterSignOut)
{
    scenario(R"({"sign_in": "AUTHORIZED"})");
    make_standalone();
    process_posted();
    standalone->_trayMenu()->show();
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    ASSERT_NE(dialog(), nullptr);
    emit dialog()->emailSignInRequested("ada@example.com", "Pw-7zq!secret", true);
    ASSERT_TRUE(process_until([&] { return log.count("_onSignInStatusChanged: AUTHORIZED") == 1; }));

    // The user menu's box builds the account line when the menu first opens.
    tray()._menu_icon_button->click();
    process_posted();
    ASSERT_TRUE(tray()._user_menu->isVisible());
    auto* line = tray()._user_menu->findChild<QLabel*>("AccountNameLabel");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), "ada@example.com");

    emit tray().signOutRequested();
    ASSERT_TRUE(process_until([&] { return log.count("_onSignInStatusChanged: SIGNED_OUT") == 1; }));
    EXPECT_EQ(line->text(), "") << "the open menu's line follows the account";
    tray()._user_menu->hide();
}

TEST_F(StandaloneAccountTest, QuittingSignsNobodyOutAndSendsNoSignOut)
{
    scenario(R"({"current_user": {"email": "ada@example.com"}})");
    keep_signed_in(true);
    make_standalone(true);
    process_posted();
    standalone->_trayMenu()->show();
    service_reports(UserAuthStatus::SESSION_EXPIRED);
    ASSERT_NE(dialog(), nullptr);
    quit_and_flush();
    EXPECT_TRUE(sent->named("SignOut").empty());
    EXPECT_EQ(log.count("forcingly signing out"), 0);
    EXPECT_EQ(log.count("signed out"), 0);
}

// ---- Links and analytics properties ----

TEST_F(StandaloneAccountTest, TheDialogsLinksOpenTheirAddressesWithoutAnEvent)
{
    keep_signed_in(true);
    make_standalone(true);
    process_posted();
    service_reports(UserAuthStatus::NOT_SIGNED_IN);
    emit dialog()->signUpClicked();
    emit dialog()->forgotPasswordClicked();
    emit dialog()->watchVideoClicked();
    EXPECT_EQ(url_catcher.opened, (std::vector<QUrl>{QUrl(Info::USER_ACCOUNT_SIGNUP_URL()),
                                                     QUrl(Info::USER_ACCOUNT_FORGOT_PASSWORD_URL()),
                                                     QUrl(Info::WATCH_VIDEO_TEASER_URL())}));
    quit_and_flush();
    for (const std::string& name : sent->names())
        for (const char* link_word : {"Sign", "Password", "Video", "Url"})
            EXPECT_EQ(name.find(link_word), std::string::npos) << name;
}

TEST_F(StandaloneAccountTest, BothPropertySetsCarryTheAppChannelOnce)
{
    keep_signed_in(true);
    make_standalone(true);
    for (const AnalyticsProperties& properties :
         {standalone->_getAppStartPropertiesForMixpanel(), standalone->_getUserAndAppSettingsPropertiesForMixpanel()}) {
        int found = 0;
        for (const auto& [key, value] : properties) {
            if (key == "app-channel") {
                ++found;
                EXPECT_EQ(std::get<std::string>(value), "Stripe");
            }
        }
        EXPECT_EQ(found, 1);
    }
    quit_and_flush();
    const auto starts = sent->named("App Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["app-channel"], "Stripe");
    bool profile_has_channel = false;
    for (const nlohmann::json& set : sent->people)
        profile_has_channel = profile_has_channel || (set.contains("app-channel") && set["app-channel"] == "Stripe");
    EXPECT_TRUE(profile_has_channel);
}

// The start's profile and "App Start", flushed in construction, go out once the first window is on screen: sending
// loads the HTTP library and its TLS stack, which the first window has no use for.
TEST_F(StandaloneAccountTest, TheStartsAnalyticsGoOutOnceTheFirstWindowIsOnScreen)
{
    keep_signed_in(true);
    make_standalone(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));   // an unheld worker sends at once
    EXPECT_EQ(sent->messages(), 0u);
    ASSERT_FALSE(standalone->_ui_watchdog);
    ASSERT_TRUE(process_until([&] { return !sent->named("App Start").empty(); }));
    EXPECT_TRUE(standalone->_ui_watchdog) << "started with the release, once the first window is on screen";
}

// ---- Community profiles through the account service ----

QString _workshop_item_json(std::int64_t item)
{
    return QString(R"({"result": {"metadata": {"orvel_file_basename": "Item %1", "publishedfileid": %1},
                      "data": {"metadata": {"description": ""}}}})")
        .arg(item);
}

struct WorkshopCase
{
    const char* name;
    const char* item;   // the scenario's answer for item 1001
    WorkshopProfileDownloadResult result;
};

class StandaloneAccountWorkshopTest : public StandaloneAccountTest, public ::testing::WithParamInterface<WorkshopCase>
{
};

TEST_P(StandaloneAccountWorkshopTest, TheServicesNumberBecomesTheResultWithAnEmptyFileName)
{
    const WorkshopCase& c = GetParam();
    scenario(std::string(R"({"workshop": {"1001": )") + c.item + "}}");
    keep_signed_in(true);
    make_standalone();
    process_posted();
    standalone->_onSteamWorkshopProfileDownloadRequested(" 1001 ");
    ASSERT_TRUE(process_until([&] { return !standalone->reported.empty(); }));
    EXPECT_EQ(standalone->reported, (std::vector<std::pair<WorkshopProfileDownloadResult, QString>>{{c.result, QString()}}));
}

INSTANTIATE_TEST_SUITE_P(Answers, StandaloneAccountWorkshopTest,
    ::testing::Values(WorkshopCase{"TimeOut", R"({"value": 2, "json": ""})", WorkshopProfileDownloadResult::Timeout},
        WorkshopCase{"NotFound", R"({"value": 1})", WorkshopProfileDownloadResult::NotFound},
        WorkshopCase{"PermissionDenied", R"({"value": 3})", WorkshopProfileDownloadResult::PermissionDenied},
        WorkshopCase{"OutOfRange", R"({"value": 9})", WorkshopProfileDownloadResult::OtherError},
        WorkshopCase{"Negative", R"({"value": -1})", WorkshopProfileDownloadResult::OtherError},
        WorkshopCase{"Missing", R"({"json": "{}"})", WorkshopProfileDownloadResult::OtherError},
        WorkshopCase{"AlreadyDownloadedNumber", R"({"value": 6})", WorkshopProfileDownloadResult::AlreadyDownloaded}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandaloneAccountTest, FoundContentIsSavedAndReportedWithItsPath)
{
    nlohmann::json document = {{"workshop", {{"4242", {{"value", 0}, {"json", _workshop_item_json(4242).toStdString()}}}}}};
    scenario(document.dump());
    keep_signed_in(true);
    make_standalone();
    process_posted();
    standalone->_onSteamWorkshopProfileDownloadRequested("4242");
    ASSERT_TRUE(process_until([&] { return !standalone->reported.empty(); }));
    ASSERT_EQ(standalone->reported.size(), 1u);
    EXPECT_EQ(standalone->reported[0].first, WorkshopProfileDownloadResult::Ok);
    EXPECT_FALSE(standalone->reported[0].second.isEmpty());
    EXPECT_TRUE(std::filesystem::exists(standalone->reported[0].second.toStdString()));
}

TEST_F(StandaloneAccountTest, AfterQuitRequestsAndLateAnswersAreDropped)
{
    scenario(R"({"delay_ms": 100, "workshop": {"1": {"value": 2}}})");
    keep_signed_in(true);
    make_standalone();
    process_posted();
    standalone->_onSteamWorkshopProfileDownloadRequested("1");   // its answer is due after the quit
    standalone->_onQuit();
    standalone->_onSteamWorkshopProfileDownloadRequested("1");
    QTest::qWait(300);
    EXPECT_TRUE(standalone->reported.empty());
}

}   // namespace
}   // namespace orvel_test

#include "OrvelWebcamMainWindowStandaloneAccountTest.moc"
