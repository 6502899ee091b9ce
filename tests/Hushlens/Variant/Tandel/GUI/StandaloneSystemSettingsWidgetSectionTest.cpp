#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <corvane/oculith_utils/user_notifications.h>
#include <gtest/gtest.h>

#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SimpleInfoBoxWidget.h"
#include "Common/GUI/SpinnerWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace stand_in = corvane::oculith_utils::stand_in;
using Status = corvane::oculith_utils::NotificationAuthorizationStatus;
using State = _SoftwareUpdateViewState;

struct SectionPackage {
    std::string system_name = "Darwin";
    PackageTree::RuntimePackageKind kind = PackageTree::RuntimePackageKind::MacOSAppBundle;
    std::optional<std::string> appimage_channel;
};

// A page as the settings window builds it: constructed, then initialised, with the platform given.
class UpdateSectionPage
{
public:
    explicit UpdateSectionPage(const SectionPackage& package = {})
    {
        StandaloneSystemSettingsWidget::set_environment_for_testing(StandaloneSystemSettingsWidget::Environment{
            [package] { return package.system_name; }, [package] { return package.kind; },
            [package] { return package.appimage_channel; }});
        page = std::make_unique<StandaloneSystemSettingsWidget>();
        page->initialize();
    }
    ~UpdateSectionPage()
    {
        StandaloneSystemSettingsWidget::set_environment_for_testing(std::nullopt);
        StandaloneSystemSettingsWidget::set_release_notes_runner_for_testing({});
    }
    StandaloneSystemSettingsWidget* operator->() const { return page.get(); }

    QString status() const { return page->_software_update_result_row->titleLabel()->text(); }
    bool shown(const QWidget* widget) const { return !widget->isHidden(); }

    std::unique_ptr<StandaloneSystemSettingsWidget> page;
};

// The configuration requests a page sends, as received (the record has no empty form for a signal spy).
class ConfigurationRequests
{
public:
    explicit ConfigurationRequests(StandaloneSystemSettingsWidget* page)
    {
        QObject::connect(page, &StandaloneSystemSettingsWidget::softwareUpdateConfigurationRequested,
                         [this](const SoftwareUpdateConfigurationRequest& request) { received.push_back(request); });
    }
    int count() const { return static_cast<int>(received.size()); }

    std::vector<SoftwareUpdateConfigurationRequest> received;
};

UpdateCheckResult _result(const std::string& channel, bool available, const std::string& version = "2.07.0001",
                          const std::string& build = "53200", const std::string& notes = "<p>New</p>")
{
    return UpdateCheckResult(channel, "53112", available ? build : "", available ? version : "", "", notes, "",
                             available, "", {});
}

StagedUpdate _staged(const std::string& channel, const std::string& version = "2.07.0001",
                     const std::string& build = "53200")
{
    return StagedUpdate(channel, build, version, "Linux", {});
}

class UpdateSectionTest : public ::testing::Test
{
protected:
    void SetUp() override { stand_in::reset_user_notifications(); }
    void TearDown() override { stand_in::reset_user_notifications(); }
};

// ---- start states per package ----

struct StartCase {
    const char* name;
    SectionPackage package;
    const char* channel;
    bool locked;
    bool beta_row_exists;
    const char* info_text;   // nullptr: no info box
};

void PrintTo(const StartCase& row, std::ostream* os)
{
    *os << row.name;
}

class UpdateSectionStartTest : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(UpdateSectionStartTest, PackageChoosesChannelLockAndRows)
{
    const StartCase& row = GetParam();
    UpdateSectionPage page(row.package);
    EXPECT_EQ(page->_software_update_view_state, State::IDLE);
    EXPECT_FALSE(page->_software_update_busy);
    EXPECT_EQ(page->_software_update_channel, row.channel);
    EXPECT_EQ(page->_beta_update_channel_locked, row.locked);
    EXPECT_FALSE(page->_automatic_software_updates_enabled);
    EXPECT_FALSE(page->_automatic_updates_toggle->isChecked());
    EXPECT_EQ(page->_automatic_updates_row->rowType(), toInt(RowBoxType::STANDALONE));
    EXPECT_EQ(page->_beta_updates_row != nullptr, row.beta_row_exists);
    if (row.beta_row_exists) {
        EXPECT_TRUE(page->_beta_updates_row->isHidden());
        EXPECT_TRUE(page->_beta_updates_toggle->isChecked());
        EXPECT_FALSE(page->_beta_updates_toggle->isEnabled());
    }
    ASSERT_EQ(page->_appimage_update_channel_info_box != nullptr, row.info_text != nullptr);
    if (row.info_text) {
        EXPECT_EQ(page->_appimage_update_channel_info_box->findChild<QLabel*>()->text(), row.info_text);
    }
    EXPECT_TRUE(page->_software_update_check_channel.isEmpty());
    EXPECT_TRUE(page->_software_update_release_notes_html.isEmpty());
    EXPECT_TRUE(page->_software_update_notification_permission_dismissed_status.isEmpty());
    EXPECT_EQ(page->_software_update_notification_permission_status, "authorized");
    EXPECT_FALSE(page->_software_update_failure_clear_timer->isActive());
    EXPECT_FALSE(page->_software_update_success_clear_timer->isActive());
    EXPECT_TRUE(page->_software_update_spinner->isHidden());
    EXPECT_TRUE(page->_software_update_release_notes_button->isHidden());
    EXPECT_EQ(page->_software_update_spinner->size(), QSize(20, 20));
}

INSTANTIATE_TEST_SUITE_P(
    Packages, UpdateSectionStartTest,
    ::testing::Values(
        StartCase{"MacOS", {"Darwin", PackageTree::RuntimePackageKind::MacOSAppBundle, {}}, "beta", true, true, nullptr},
        StartCase{"LinuxSource", {"Linux", PackageTree::RuntimePackageKind::Source, {}}, "beta", true, true, nullptr},
        StartCase{"AppImageBeta",
                  {"Linux", PackageTree::RuntimePackageKind::LinuxAppImage, std::string("beta")},
                  "beta", false, false, "This AppImage receives Beta updates."},
        StartCase{"AppImageOtherId",
                  {"Linux", PackageTree::RuntimePackageKind::LinuxAppImage, std::string("Nightly-X")},
                  "Nightly-X", false, false, "This AppImage receives Nightly-X updates."},
        StartCase{"AppImageWithoutChannel",
                  {"Linux", PackageTree::RuntimePackageKind::LinuxAppImage, std::nullopt},
                  "stable", false, false, "This AppImage's update channel is unavailable."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSectionTest, ViewStateValuesAndVersionLabels)
{
    EXPECT_EQ(static_cast<int>(State::IDLE), 1);
    EXPECT_EQ(static_cast<int>(State::FAILED), 8);
    UpdateSectionPage page;
    const QString pretty = _prettySoftwareUpdateVersion(Info::version());
    EXPECT_EQ(page->_software_update_version_label->text(), "Version " + pretty);
    EXPECT_EQ(page->_software_update_version_label->toolTip(), pretty + "+" + Info::BUILD_ID());
    EXPECT_EQ(page->_installed_version_label->objectName(), "SoftwareUpdateInstalledVersion");
    EXPECT_EQ(page->_software_update_version_label->objectName(), "SoftwareUpdateVersion");
    EXPECT_EQ(page->_software_update_result_row->objectName(), "SoftwareUpdateResultRow");
    EXPECT_EQ(page->_software_update_result_row->titleLabel()->objectName(), "SoftwareUpdateStatus");
    EXPECT_EQ(page->_software_update_primary_button->objectName(), "MainButtonOfARowBoxWidget");
    EXPECT_EQ(page->_software_update_release_notes_button->objectName(), "MainButtonOfARowBoxWidget");
    EXPECT_EQ(page->_software_update_notification_permission_box->objectName(),
              "SoftwareUpdateNotificationPermissionInfoBox");
    EXPECT_EQ(page->_software_update_failure_clear_timer->interval(), 8000);
    EXPECT_EQ(page->_software_update_success_clear_timer->interval(), 4000);
}

// ---- stored settings ----

struct StoredCase {
    const char* name;
    SectionPackage package;
    const char* stored_channel;
    const char* channel;
    bool locked;
    std::optional<bool> beta_switch;   // none: no switch
};

void PrintTo(const StoredCase& row, std::ostream* os)
{
    *os << row.name;
}

class UpdateSectionStoredSettingsTest : public ::testing::TestWithParam<StoredCase>
{
};

TEST_P(UpdateSectionStoredSettingsTest, AppliesTheLockAndPackageRulesSilently)
{
    const StoredCase& row = GetParam();
    UpdateSectionPage page(row.package);
    QSignalSpy modified(page.page.get(), &StandaloneSystemSettingsWidget::settingsModified);
    ConfigurationRequests requests(page.page.get());
    page->updateWithSoftwareUpdateSettings(SoftwareUpdateSettingsConfig(true, row.stored_channel));
    EXPECT_EQ(page->_software_update_channel, row.channel);
    EXPECT_EQ(page->_beta_update_channel_locked, row.locked);
    EXPECT_TRUE(page->_automatic_updates_toggle->isChecked());
    if (row.beta_switch) {
        EXPECT_EQ(page->_beta_updates_toggle->isChecked(), *row.beta_switch);
        EXPECT_EQ(page->_beta_updates_row->isHidden(), row.locked);
        EXPECT_EQ(page->_automatic_updates_row->rowType(),
                  toInt(row.locked ? RowBoxType::STANDALONE : RowBoxType::TOP));
    } else {
        EXPECT_EQ(page->_beta_updates_toggle, nullptr);
    }
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(page->getSoftwareUpdateSettingsConfig(), SoftwareUpdateSettingsConfig(true, row.channel));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, UpdateSectionStoredSettingsTest,
    ::testing::Values(
        StoredCase{"EmptyMeansStableAndUnlocks", {}, "", "stable", false, false},
        StoredCase{"StableUnlocks", {}, "stable", "stable", false, false},
        StoredCase{"BetaKeepsTheLock", {}, "beta", "beta", true, true},
        StoredCase{"OtherIdKeepsTheLockOnBeta", {}, "canary", "beta", true, true},
        StoredCase{"AppImageChannelWins",
                   {"Linux", PackageTree::RuntimePackageKind::LinuxAppImage, std::string("beta")},
                   "stable", "beta", false, std::nullopt},
        StoredCase{"AppImageWithoutChannelKeepsStored",
                   {"Linux", PackageTree::RuntimePackageKind::LinuxAppImage, std::nullopt},
                   "canary", "canary", false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSectionTest, InitializeTurnsTheSwitchSilentlyAndShowsAStagedUpdate)
{
    UpdateSectionPage page({"Linux", PackageTree::RuntimePackageKind::Source, {}});
    QSignalSpy toggled(page->_automatic_updates_toggle, &LabeledAnimatedToggle::stateToggled);
    ConfigurationRequests requests(page.page.get());
    page->initializeSoftwareUpdates(true, std::nullopt);
    EXPECT_TRUE(page->_automatic_updates_toggle->isChecked());
    EXPECT_TRUE(page->_automatic_software_updates_enabled);
    page->initializeSoftwareUpdates(true, _staged("beta", "2.07.0001"));
    EXPECT_EQ(page->_software_update_view_state, State::READY);
    EXPECT_EQ(page.status(), "Orvel Eye Zevarez 2.7.1 is ready to relaunch.");
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(requests.count(), 0);
    // The report reads the switch, not the remembered flag.
    page->_automatic_software_updates_enabled = false;
    EXPECT_TRUE(page->getSoftwareUpdateSettingsConfig().automatic_software_updates_enabled());
}

// ---- rendering ----

struct RenderCase {
    const char* name;
    const char* system;
    State state;
    const char* detail;
    const char* status;
    const char* action;
    bool primary_shown;
    bool spinner;
    bool installed_row;
    bool version_label;
    bool available;
};

void PrintTo(const RenderCase& row, std::ostream* os)
{
    *os << row.name;
}

class UpdateSectionRenderTest : public ::testing::TestWithParam<RenderCase>
{
};

TEST_P(UpdateSectionRenderTest, EachStateSetsEveryWidget)
{
    const RenderCase& row = GetParam();
    UpdateSectionPage page({row.system, PackageTree::RuntimePackageKind::Source, {}});
    QSignalSpy availability(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateAvailabilityChanged);
    page->_renderSoftwareUpdateState(row.state, row.detail);
    page->_renderSoftwareUpdateState(row.state, row.detail);
    EXPECT_EQ(page.status(), row.status);
    EXPECT_EQ(page->_software_update_primary_button->text(), row.action);
    EXPECT_EQ(page.shown(page->_software_update_primary_button), row.primary_shown);
    EXPECT_EQ(page->_software_update_primary_button->isEnabled(), row.primary_shown);
    EXPECT_EQ(page.shown(page->_software_update_spinner), row.spinner);
    EXPECT_EQ(page->_software_update_busy, row.spinner);
    EXPECT_EQ(page.shown(page->_software_update_installed_version_row), row.installed_row);
    EXPECT_EQ(page->_software_update_result_row->rowType(),
              toInt(row.installed_row ? RowBoxType::TOP : RowBoxType::STANDALONE));
    EXPECT_EQ(page.shown(page->_software_update_version_label), row.version_label);
    EXPECT_EQ(page->_software_update_result_row->property("updateAvailable").toBool(), row.available);
    ASSERT_EQ(availability.count(), 2);   // every render, also with the same value
    EXPECT_EQ(availability.at(1).at(0).toBool(), row.available);
    EXPECT_EQ(page->_software_update_success_clear_timer->isActive(), row.state == State::UP_TO_DATE);
    EXPECT_EQ(page->_software_update_failure_clear_timer->isActive(), row.state == State::FAILED);
}

INSTANTIATE_TEST_SUITE_P(
    States, UpdateSectionRenderTest,
    ::testing::Values(
        RenderCase{"Idle", "Linux", State::IDLE, "", "Installed", "Check for Updates", true, false, false, true, false},
        RenderCase{"Checking", "Linux", State::CHECKING, "", "Checking for updates...", "Check for Updates", false,
                   true, true, false, false},
        RenderCase{"UpToDate", "Linux", State::UP_TO_DATE, "", "Orvel Eye Zevarez is up to date.",
                   "Check for Updates", true, false, false, false, false},
        RenderCase{"AvailableLinux", "Linux", State::AVAILABLE, "2.07.0001", "New version 2.7.1 is available.",
                   "Update Now", true, false, true, false, true},
        RenderCase{"AvailableMacOS", "Darwin", State::AVAILABLE, "2.07.0001", "New version 2.7.1 is available.",
                   "Prepare Update", true, false, true, false, true},
        RenderCase{"Downloading", "Linux", State::DOWNLOADING, "", "Downloading...", "Relaunch Now", false, true,
                   true, false, true},
        RenderCase{"DownloadingZero", "Linux", State::DOWNLOADING, "0", "Downloading... (0%)", "Relaunch Now", false,
                   true, true, false, true},
        RenderCase{"ReadyLinux", "Linux", State::READY, "2.07.0001", "Orvel Eye Zevarez 2.7.1 is ready to relaunch.",
                   "Relaunch Now", true, false, true, false, true},
        RenderCase{"ReadyWindows", "Windows", State::READY, "2.07.0001",
                   "Orvel Eye Zevarez 2.7.1 is ready to install.", "Install", true, false, true, false, true},
        RenderCase{"Installing", "Linux", State::INSTALLING, "", "Starting update...", "Relaunch Now", false, true,
                   false, false, false},
        RenderCase{"Failed", "Linux", State::FAILED, "Update download failed. Try later.",
                   "Update download failed. Try later.", "Check for Updates", true, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSectionTest, ClearTimersReturnToIdleOnlyFromTheirOwnState)
{
    UpdateSectionPage page;
    page->softwareUpdateCheckFailed("beta", "socket closed");
    EXPECT_EQ(page.status(), "Couldn't check right now. Try again later.");
    ASSERT_TRUE(page->_software_update_failure_clear_timer->isActive());
    page->softwareUpdateCheckStarted("beta");   // a later render cancels the clear
    EXPECT_FALSE(page->_software_update_failure_clear_timer->isActive());
    page->_clearSoftwareUpdateFailureIfCurrent();
    EXPECT_EQ(page->_software_update_view_state, State::CHECKING);

    page->softwareUpdateCheckFinished(_result("beta", false), false, std::nullopt);
    EXPECT_EQ(page->_software_update_view_state, State::UP_TO_DATE);
    ASSERT_TRUE(page->_software_update_success_clear_timer->isActive());
    QSignalSpy timeout(page->_software_update_success_clear_timer, &QTimer::timeout);
    page->_software_update_success_clear_timer->setInterval(1);
    page->_software_update_success_clear_timer->start();
    ASSERT_TRUE(timeout.wait(orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(page->_software_update_view_state, State::IDLE);
    EXPECT_EQ(page.status(), "Installed");
}

// ---- checks ----

TEST_F(UpdateSectionTest, FinishedCheckPrefersAStagedUpdateAndFallsBackToTheBuildId)
{
    UpdateSectionPage page;
    page->softwareUpdateCheckStarted("beta");
    page->softwareUpdateCheckFinished(_result("beta", false), false, _staged("beta"));
    EXPECT_EQ(page->_software_update_view_state, State::READY);
    page->softwareUpdateCheckFinished(_result("beta", true, "", "53300"), false, std::nullopt);
    EXPECT_EQ(page->_software_update_view_state, State::AVAILABLE);
    EXPECT_EQ(page.status(), "New version 53300 is available.");
    EXPECT_EQ(page->_software_update_release_notes_version, "53300");
    EXPECT_EQ(page->_software_update_release_notes_channel, "beta");
    EXPECT_EQ(page->_software_update_release_notes_build, "53300");
}

TEST_F(UpdateSectionTest, ResultForAnotherChannel)
{
    {   // a fixed channel: the check failed
        UpdateSectionPage page({"Linux", PackageTree::RuntimePackageKind::LinuxAppImage, std::string("beta")});
        page->softwareUpdateCheckStarted("beta");
        page->softwareUpdateCheckFinished(_result("stable", true), false, std::nullopt);
        EXPECT_EQ(page->_software_update_view_state, State::FAILED);
        EXPECT_EQ(page->_software_update_channel, "beta");
    }
    {   // the page changed channel while the check ran: dropped, a new check asked for
        UpdateSectionPage page;
        page->updateWithSoftwareUpdateSettings(SoftwareUpdateSettingsConfig(false, "stable"));
        page->softwareUpdateCheckStarted("stable");
        QSignalSpy checks(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateCheckRequested);
        ConfigurationRequests requests(page.page.get());
        page->_beta_updates_toggle->setChecked(true);   // the user switches to beta
        EXPECT_EQ(page->_software_update_view_state, State::IDLE);
        ASSERT_EQ(requests.count(), 1);
        EXPECT_TRUE(requests.received.at(0).check_for_updates);
        page->softwareUpdateCheckFinished(_result("stable", true), false, std::nullopt);
        ASSERT_EQ(checks.count(), 1);
        EXPECT_EQ(checks.at(0).at(0).toString(), "beta");
        EXPECT_EQ(page->_software_update_view_state, State::IDLE);
    }
    {   // asked for the page's channel, answered for another: adopted silently, one request without a check
        UpdateSectionPage page;
        page->updateWithSoftwareUpdateSettings(SoftwareUpdateSettingsConfig(false, "stable"));
        page->_beta_updates_toggle->setChecked(true);
        page->softwareUpdateCheckStarted("beta");
        QSignalSpy toggled(page->_beta_updates_toggle, &LabeledAnimatedToggle::stateToggled);
        ConfigurationRequests requests(page.page.get());
        page->softwareUpdateCheckFinished(_result("stable", true), false, std::nullopt);
        EXPECT_EQ(page->_software_update_channel, "stable");
        EXPECT_FALSE(page->_beta_updates_toggle->isChecked());
        EXPECT_EQ(toggled.count(), 0);
        ASSERT_EQ(requests.count(), 1);
        const auto request = requests.received.at(0);
        EXPECT_EQ(request, SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(false, "stable"), false));
        EXPECT_EQ(page->_software_update_view_state, State::AVAILABLE);
    }
}

TEST_F(UpdateSectionTest, StablePublishedUnlocksOnceWithoutARequest)
{
    UpdateSectionPage page;
    ConfigurationRequests requests(page.page.get());
    page->softwareUpdateCheckFinished(_result("beta", false), false, std::nullopt);
    EXPECT_TRUE(page->_beta_update_channel_locked);
    page->softwareUpdateCheckFinished(_result("beta", false), true, std::nullopt);
    EXPECT_FALSE(page->_beta_update_channel_locked);
    EXPECT_FALSE(page->_beta_updates_row->isHidden());
    EXPECT_TRUE(page->_beta_updates_toggle->isEnabled());
    EXPECT_TRUE(page->_beta_updates_toggle->isChecked());
    EXPECT_EQ(page->_software_update_channel, "beta");
    EXPECT_EQ(page->_automatic_updates_row->rowType(), toInt(RowBoxType::TOP));
    EXPECT_EQ(page->_beta_updates_row->rowType(), toInt(RowBoxType::BOTTOM));
    EXPECT_EQ(requests.count(), 0);
}

struct PrimaryCase {
    const char* name;
    State state;
    const char* signal;
};

void PrintTo(const PrimaryCase& row, std::ostream* os)
{
    *os << row.name;
}

class UpdateSectionPrimaryButtonTest : public ::testing::TestWithParam<PrimaryCase>
{
};

TEST_P(UpdateSectionPrimaryButtonTest, DispatchesByViewState)
{
    UpdateSectionPage page;
    page->_renderSoftwareUpdateState(GetParam().state, "2.07.0001");
    QSignalSpy checks(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateCheckRequested);
    QSignalSpy stages(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateStageRequested);
    QSignalSpy installs(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateInstallRequested);
    page->_onSoftwareUpdatePrimaryActionClicked();
    const std::string expected = GetParam().signal;
    EXPECT_EQ(checks.count(), expected == "check" ? 1 : 0);
    EXPECT_EQ(stages.count(), expected == "stage" ? 1 : 0);
    EXPECT_EQ(installs.count(), expected == "install" ? 1 : 0);
    if (expected == "install") {
        EXPECT_TRUE(installs.at(0).at(0).toBool());
    }
    if (expected == "stage") {
        EXPECT_EQ(stages.at(0).at(0).toString(), "beta");
    }
    if (expected == "check") {
        EXPECT_EQ(checks.at(0).at(0).toString(), "beta");
    }
}

INSTANTIATE_TEST_SUITE_P(States, UpdateSectionPrimaryButtonTest,
                         ::testing::Values(PrimaryCase{"Ready", State::READY, "install"},
                                           PrimaryCase{"Available", State::AVAILABLE, "stage"},
                                           PrimaryCase{"Idle", State::IDLE, "check"},
                                           PrimaryCase{"UpToDate", State::UP_TO_DATE, "check"},
                                           PrimaryCase{"Failed", State::FAILED, "check"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSectionTest, AutomaticSwitchSendsARequestWithoutACheck)
{
    UpdateSectionPage page;
    ConfigurationRequests requests(page.page.get());
    QSignalSpy modified(page.page.get(), &StandaloneSystemSettingsWidget::settingsModified);
    page->_automatic_updates_toggle->setChecked(true);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.received.at(0),
              SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(true, "beta"), false));
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(page->_software_update_view_state, State::IDLE);
}

TEST_F(UpdateSectionTest, QueuedRequestArrivesWhole)
{
    UpdateSectionPage page;
    QObject receiver;
    std::vector<SoftwareUpdateConfigurationRequest> received;
    QObject::connect(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateConfigurationRequested, &receiver,
                     [&](const SoftwareUpdateConfigurationRequest& request) { received.push_back(request); },
                     Qt::QueuedConnection);
    page->_requestSoftwareUpdateConfiguration(true);
    EXPECT_TRUE(received.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(false, "beta"), true));
}

// A catalogue that answers every "global" text with a marked copy, so a test sees what went through translation.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source_text, const char*, int) const override
    {
        if (QByteArray(context) != "global")
            return {};
        return QStringLiteral("T[") + QString::fromUtf8(source_text) + "]";
    }
    bool isEmpty() const override { return false; }
};

TEST_F(UpdateSectionTest, FilledStatusTextsAreTranslatedAsTemplates)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    UpdateSectionPage page({"Linux", PackageTree::RuntimePackageKind::Source, {}});
    page->_renderSoftwareUpdateState(State::AVAILABLE, "2.07.0001");
    EXPECT_EQ(page.status(), "T[New version 2.7.1 is available.]");
    page->_renderSoftwareUpdateState(State::DOWNLOADING, "7");
    EXPECT_EQ(page.status(), "T[Downloading... (7%)]");
    page->_renderSoftwareUpdateState(State::READY, "2.07.0001");
    EXPECT_EQ(page.status(), "T[Orvel Eye Zevarez 2.7.1 is ready to relaunch.]");
    EXPECT_EQ(page->_software_update_primary_button->text(), "T[Relaunch Now]");
    page->_showSoftwareUpdateFailure("Update download failed. Try later.");
    EXPECT_EQ(page.status(), "T[Update download failed. Try later.]");
    QCoreApplication::removeTranslator(&translator);
}

// ---- staging and installation ----

TEST_F(UpdateSectionTest, StagingReportsOfAnotherChannelOrTooLateChangeNothing)
{
    UpdateSectionPage page;
    page->softwareUpdateStageStarted("stable", std::nullopt);
    EXPECT_EQ(page->_software_update_view_state, State::IDLE);
    page->softwareUpdateStageStarted("beta", std::nullopt);
    EXPECT_EQ(page.status(), "Downloading...");
    page->softwareUpdateDownloadProgress("stable", 50);
    EXPECT_EQ(page.status(), "Downloading...");
    page->softwareUpdateDownloadProgress("beta", 100);
    EXPECT_EQ(page.status(), "Downloading... (100%)");
    page->softwareUpdateStageFinished(_staged("stable"));
    EXPECT_EQ(page->_software_update_view_state, State::DOWNLOADING);
    page->softwareUpdateStageFinished(_staged("beta", ""));
    EXPECT_EQ(page->_software_update_view_state, State::READY);
    EXPECT_EQ(page.status(), "Orvel Eye Zevarez 53200 is ready to install.");
    page->softwareUpdateDownloadProgress("beta", 10);
    EXPECT_EQ(page->_software_update_view_state, State::READY);
}

// The beta switch stays live during a check, a download or an installation of "stable": once switched, what that
// operation reports later leaves the beta page as the switch left it, for the check the switch asked for (run by the
// controller at the end). Rows without the switch show the page's own reports still come through.
enum class BusyWith { CHECK, DOWNLOAD, INSTALLATION };

struct ChannelSwitchCase {
    const char* name;
    std::function<void(StandaloneSystemSettingsWidget&)> old_channel_reports;
    BusyWith busy = BusyWith::DOWNLOAD;
    bool switched = true;
    State shown = State::IDLE;
    const char* status = "Installed";
};

void PrintTo(const ChannelSwitchCase& row, std::ostream* os)
{
    *os << row.name;
}

class ChannelSwitchWhileBusy : public ::testing::TestWithParam<ChannelSwitchCase>
{
};

TEST_P(ChannelSwitchWhileBusy, ReportsOfTheOldChannelLeaveThePageAsTheSwitchLeftIt)
{
    const ChannelSwitchCase& row = GetParam();
    UpdateSectionPage page;
    page->updateWithSoftwareUpdateSettings(SoftwareUpdateSettingsConfig(false, "stable"));
    ASSERT_FALSE(page->_beta_update_channel_locked);
    if (row.busy == BusyWith::CHECK) {
        page->softwareUpdateCheckStarted("stable");
        EXPECT_EQ(page.status(), "Checking for updates...");
    } else if (row.busy == BusyWith::DOWNLOAD) {
        page->softwareUpdateStageStarted("stable", std::nullopt);
        page->softwareUpdateDownloadProgress("stable", 40);
        EXPECT_EQ(page.status(), "Downloading... (40%)");
    } else {
        page->softwareUpdateStageFinished(_staged("stable"));
        page->softwareUpdateApplyStarted();
        EXPECT_EQ(page.status(), "Starting update...");
    }
    EXPECT_FALSE(page.shown(page->_software_update_primary_button));
    EXPECT_TRUE(page->_beta_updates_toggle->isEnabled());

    ConfigurationRequests requests(page.page.get());
    if (row.switched) {
        page->_beta_updates_toggle->setChecked(true);
        ASSERT_EQ(requests.count(), 1);
        EXPECT_EQ(requests.received.at(0),
                  SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig(false, "beta"), true));
        page->softwareUpdateDownloadProgress("stable", 90);
    }

    row.old_channel_reports(*page.page);
    EXPECT_EQ(page->_software_update_channel, row.switched ? "beta" : "stable");
    EXPECT_EQ(page->_software_update_view_state, row.shown)
        << software_update_view_state_name(page->_software_update_view_state);
    EXPECT_EQ(page.status(), QString(row.status));
    EXPECT_TRUE(page.shown(page->_software_update_primary_button));
    EXPECT_EQ(page->_software_update_primary_button->text(), "Check for Updates");
    EXPECT_EQ(requests.count(), row.switched ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelSwitchWhileBusy, ::testing::Values(
    ChannelSwitchCase{"CheckFailureOfTheOtherChannel", [](StandaloneSystemSettingsWidget& page) {
        page.softwareUpdateCheckFailed("stable", "offline"); }, BusyWith::CHECK},
    ChannelSwitchCase{"CheckFailureOfThePagesChannel", [](StandaloneSystemSettingsWidget& page) {
        page.softwareUpdateCheckFailed("stable", "offline"); }, BusyWith::CHECK, false, State::FAILED,
        "Couldn't check right now. Try again later."},
    ChannelSwitchCase{"StageStartOfTheOtherChannel", [](StandaloneSystemSettingsWidget& page) {
        page.softwareUpdateStageStarted("stable", std::nullopt); }, BusyWith::CHECK},
    ChannelSwitchCase{"StageFailureOfTheOtherChannel", [](StandaloneSystemSettingsWidget& page) {
        page.softwareUpdateStageFailed("stable", "timeout", SoftwareUpdateFailureKind::DOWNLOAD); }},
    ChannelSwitchCase{"StageFinishOfTheOtherChannel", [](StandaloneSystemSettingsWidget& page) {
        page.softwareUpdateStageFinished(_staged("stable")); }},
    ChannelSwitchCase{"InstallationFailureOfTheOtherChannel", [](StandaloneSystemSettingsWidget& page) {
        page.softwareUpdateApplyFailed("stable", "helper missing"); }, BusyWith::INSTALLATION},
    ChannelSwitchCase{"InstallationFailureOfThePagesChannel", [](StandaloneSystemSettingsWidget& page) {
        page.softwareUpdateApplyFailed("stable", "helper missing"); }, BusyWith::INSTALLATION, false, State::FAILED,
        "Couldn't prepare the update. Try again later."},
    ChannelSwitchCase{"InstallationFinishOfTheOtherChannel", [](StandaloneSystemSettingsWidget& page) {
        page.softwareUpdateApplyFinished(UpdateApplyResult(true, "", "restart_requested", true), std::nullopt); },
        BusyWith::INSTALLATION}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSectionTest, FailureTexts)
{
    UpdateSectionPage page;
    page->softwareUpdateStageFailed("beta", "timeout", SoftwareUpdateFailureKind::DOWNLOAD);
    EXPECT_EQ(page.status(), "Update download failed. Try later.");
    page->softwareUpdateStageFailed("beta", "bad signature", SoftwareUpdateFailureKind::GENERAL);
    EXPECT_EQ(page.status(), "Couldn't prepare the update. Try again later.");
    page->softwareUpdateApplyFailed("beta", "helper missing");
    EXPECT_EQ(page.status(), "Couldn't prepare the update. Try again later.");
}

TEST_F(UpdateSectionTest, ApplyFinished)
{
    UpdateSectionPage page;
    page->softwareUpdateApplyStarted();
    QSignalSpy availability(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateAvailabilityChanged);
    page->softwareUpdateApplyFinished(UpdateApplyResult(true, "", "", true), std::nullopt);
    EXPECT_EQ(page->_software_update_view_state, State::INSTALLING);
    EXPECT_EQ(page.status(), "Starting update...");
    EXPECT_EQ(availability.count(), 0);
    page->softwareUpdateApplyFinished(UpdateApplyResult(false, ""), _result("beta", true));
    EXPECT_EQ(page->_software_update_view_state, State::AVAILABLE);
    EXPECT_TRUE(availability.last().at(0).toBool());
    page->softwareUpdateApplyFinished(UpdateApplyResult(false, ""), _result("beta", false));
    EXPECT_EQ(page->_software_update_view_state, State::IDLE);
    page->softwareUpdateApplyFinished(UpdateApplyResult(false, ""), std::nullopt);
    EXPECT_EQ(page->_software_update_view_state, State::IDLE);
}

// ---- release notes ----

TEST_F(UpdateSectionTest, ReleaseNotesButtonTableAndDialog)
{
    UpdateSectionPage page;
    auto* button = page->_software_update_release_notes_button;
    page->setWhatsNewAvailable(true);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), "Release Notes");
    QSignalSpy whats_new(page.page.get(), &StandaloneSystemSettingsWidget::whatsNewClicked);
    button->click();
    EXPECT_EQ(whats_new.count(), 1);

    page->softwareUpdateCheckFinished(_result("beta", true, "2.07.0001", "53200", ""), false, std::nullopt);
    EXPECT_TRUE(button->isHidden());   // an offer without notes, even with notes of the installed version

    QStringList opened;
    StandaloneSystemSettingsWidget::set_release_notes_runner_for_testing(
        [&](const QString& version, const QString& html, QWidget*) { opened << version << html; });
    page->softwareUpdateCheckFinished(_result("beta", true), false, std::nullopt);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), "See What's New");
    QSignalSpy viewed(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateReleaseNotesViewed);
    button->click();
    EXPECT_EQ(opened, (QStringList{"2.7.1", "<p>New</p>"}));
    ASSERT_EQ(viewed.count(), 1);
    EXPECT_EQ(viewed.at(0), (QVariantList{"beta", "53200"}));
    EXPECT_EQ(whats_new.count(), 1);

    page->softwareUpdateCheckStarted("beta");
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(button->text(), "Release Notes");
}

// ---- guidance and showing ----

TEST_F(UpdateSectionTest, GuidanceDismissalCycle)
{
    stand_in::set_notification_authorization_status(Status::DENIED);
    UpdateSectionPage page;
    auto* box = page->_software_update_notification_permission_box;
    EXPECT_FALSE(box->isHidden());
    QSignalSpy dismissed(page.page.get(),
                         &StandaloneSystemSettingsWidget::softwareUpdateNotificationPermissionGuidanceDismissed);
    box->findChild<QPushButton*>("InputAccessCloseButton")->click();
    ASSERT_EQ(dismissed.count(), 1);
    EXPECT_EQ(dismissed.at(0).at(0).toString(), "denied");
    page->_refreshMacOSNotificationPermissionGuidance();
    EXPECT_TRUE(box->isHidden());

    stand_in::set_notification_authorization_status(Status::PROVISIONAL);
    page->_refreshMacOSNotificationPermissionGuidance();
    ASSERT_EQ(dismissed.count(), 2);
    EXPECT_EQ(dismissed.at(1).at(0).toString(), "");
    EXPECT_FALSE(box->isHidden());

    stand_in::set_notification_authorization_status(Status::AUTHORIZED);
    page->_refreshMacOSNotificationPermissionGuidance();
    EXPECT_TRUE(box->isHidden());

    stand_in::set_notification_authorization_status(Status::DENIED);
    page->setSoftwareUpdateNotificationPermissionGuidanceDismissedStatus("denied");
    EXPECT_TRUE(box->isHidden());
    page->setSoftwareUpdateNotificationPermissionGuidanceDismissedStatus("not_determined");
    EXPECT_EQ(dismissed.last().at(0).toString(), "");
    EXPECT_FALSE(box->isHidden());

    QSignalSpy settings(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateNotificationSettingsRequested);
    box->findChild<QPushButton*>("InputAccessActionButton")->click();
    EXPECT_EQ(settings.count(), 1);
}

TEST_F(UpdateSectionTest, ShowingThePageChecksUnlessBusy)
{
    orvel_test::ScratchFolder scratch;
    const auto log_path = scratch.path() / "log.txt";
    UpdateSectionPage page;
    QSignalSpy checks(page.page.get(), &StandaloneSystemSettingsWidget::softwareUpdateCheckRequested);
    page->_renderSoftwareUpdateState(State::READY, "2.07.0001");
    page->show();
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(checks.at(0).at(0).toString(), "beta");
    page->hide();
    page->softwareUpdateCheckStarted("beta");
    const int fd = ::open(log_path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    Logger::set_output_fd_for_testing(fd);
    Logger::ENABLE_DEBUG_LOG = true;
    page->show();
    Logger::reset_for_testing();
    ::close(fd);
    EXPECT_EQ(checks.count(), 1);
    EXPECT_NE(orvel_test::ScratchFolder::read_file(log_path).find(
                  "Software update check on System tab show skipped because an update operation is active: "
                  "state= CHECKING"),
              std::string::npos)
        << orvel_test::ScratchFolder::read_file(log_path);
}

}   // namespace
