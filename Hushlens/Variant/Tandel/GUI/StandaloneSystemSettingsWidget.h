#pragma once
#include <functional>
#include <optional>
#include <string>

#include <QMetaType>
#include <QString>

#include "Common/Updater/updater_records.h"
#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/Runtime/PackageTree.h"

class InputAccessInfoBoxWidget;
class LabeledAnimatedToggle;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class RowBoxWidget;
class SettingsTabSectionHeader;
class SimpleInfoBoxWidget;
class SpinnerWidget;
class ToolTipCapableRowBoxWidget;

// "2.06.0003" -> "2.6.3": each dot-separated part written as its shortest integer; a version with any part
// that is no integer comes back unchanged.
QString _prettySoftwareUpdateVersion(const QString& version);

// Untranslated labels of the primary action: "Update Now"/"Relaunch Now" on Linux (exact name), else
// "Prepare Update"/"Install".
QString softwareUpdateAvailableActionText(const std::string& system_name);
QString softwareUpdateReadyActionText(const std::string& system_name);

// What the section asks its owner to store and apply; the receiver gets it exactly as sent.
class SoftwareUpdateConfigurationRequest
{
public:
    SoftwareUpdateConfigurationRequest(SoftwareUpdateSettingsConfig settings, bool check_for_updates)
        : settings(std::move(settings)), check_for_updates(check_for_updates)
    {
    }
    bool operator==(const SoftwareUpdateConfigurationRequest&) const = default;

    SoftwareUpdateSettingsConfig settings;
    bool check_for_updates;
};
Q_DECLARE_METATYPE(SoftwareUpdateConfigurationRequest)

enum class _SoftwareUpdateViewState : int {
    IDLE = 1,
    CHECKING = 2,
    UP_TO_DATE = 3,
    AVAILABLE = 4,
    DOWNLOADING = 5,
    READY = 6,
    INSTALLING = 7,
    FAILED = 8,
};
const char* software_update_view_state_name(_SoftwareUpdateViewState state);   // "IDLE"

// The standalone edition's System page: the system page with a Software Update section between General and
// Performance. It never calls the updater: it asks through its signals and shows what its owner passes back.
// The section is built in the hook that the base page's initialize() runs once. GUI thread only.
class StandaloneSystemSettingsWidget : public SystemSettingsWidget
{
    Q_OBJECT

public:
    using SystemSettingsWidget::SystemSettingsWidget;

    // Where the section reads the platform and the package; tests replace them before building a page.
    struct Environment {
        std::function<std::string()> system_name;
        std::function<PackageTree::RuntimePackageKind()> package_kind;
        std::function<std::optional<std::string>()> appimage_update_channel;
    };
    static void set_environment_for_testing(std::optional<Environment> environment);

    static constexpr int FAILURE_CLEAR_MS = 8000;
    static constexpr int SUCCESS_CLEAR_MS = 4000;

    void updateWithSoftwareUpdateSettings(const SoftwareUpdateSettingsConfig& user_settings_config);
    SoftwareUpdateSettingsConfig getSoftwareUpdateSettingsConfig() const;
    void initializeSoftwareUpdates(bool automatic_updates_enabled, const std::optional<StagedUpdate>& staged_update);
    void checkForSoftwareUpdates();
    void setWhatsNewAvailable(bool available);
    void setSoftwareUpdateNotificationPermissionGuidanceDismissedStatus(const QString& status);

    void softwareUpdateCheckStarted(const QString& channel_id);
    void softwareUpdateCheckFinished(const UpdateCheckResult& result, bool stable_channel_published,
                                     const std::optional<StagedUpdate>& staged_update);
    void softwareUpdateCheckFailed(const QString& channel_id, const QString& _message);
    void softwareUpdateStageStarted(const QString& channel_id, const std::optional<UpdateCheckResult>& _check_result);
    void softwareUpdateStageFinished(const StagedUpdate& staged_update);
    void softwareUpdateDownloadProgress(const QString& channel_id, int percent);
    void softwareUpdateStageFailed(const QString& channel_id, const QString& _message,
                                   SoftwareUpdateFailureKind failure_kind);
    void softwareUpdateApplyStarted();
    void softwareUpdateApplyFinished(const UpdateApplyResult& result,
                                     const std::optional<UpdateCheckResult>& last_check_result);
    void softwareUpdateApplyFailed(const QString& channel_id, const QString& _message);

    // State, for the owner's tests and the gallery.
    _SoftwareUpdateViewState _software_update_view_state = _SoftwareUpdateViewState::IDLE;
    bool _software_update_busy = false;
    QString _software_update_check_channel;
    QString _software_update_release_notes_html;
    QString _software_update_release_notes_version;
    QString _software_update_release_notes_channel;
    QString _software_update_release_notes_build;
    bool _current_release_notes_available = false;
    bool _automatic_software_updates_enabled = false;
    QString _software_update_channel;
    bool _uses_fixed_appimage_channel = false;
    std::optional<QString> _appimage_update_channel;
    bool _beta_update_channel_locked = false;
    QString _software_update_notification_permission_status;
    QString _software_update_notification_permission_dismissed_status;

    QTimer* _software_update_failure_clear_timer = nullptr;
    QTimer* _software_update_success_clear_timer = nullptr;

    SettingsTabSectionHeader* _software_update_section = nullptr;
    ToolTipCapableRowBoxWidget* _automatic_updates_row = nullptr;
    LabeledAnimatedToggle* _automatic_updates_toggle = nullptr;
    SimpleInfoBoxWidget* _appimage_update_channel_info_box = nullptr;   // only in an AppImage
    ToolTipCapableRowBoxWidget* _beta_updates_row = nullptr;             // never in an AppImage
    LabeledAnimatedToggle* _beta_updates_toggle = nullptr;
    QLabel* _installed_version_label = nullptr;
    RowBoxWidget* _software_update_installed_version_row = nullptr;
    SpinnerWidget* _software_update_spinner = nullptr;
    QPushButton* _software_update_release_notes_button = nullptr;
    QPushButton* _software_update_primary_button = nullptr;
    QWidget* _software_update_actions_widget = nullptr;
    QLabel* _software_update_version_label = nullptr;
    RowBoxWidget* _software_update_result_row = nullptr;
    InputAccessInfoBoxWidget* _software_update_notification_permission_box = nullptr;

signals:
    void softwareUpdateCheckRequested(const QString& channel_id);
    void softwareUpdateStageRequested(const QString& channel_id);
    void softwareUpdateInstallRequested(bool relaunch);
    void softwareUpdateConfigurationRequested(const SoftwareUpdateConfigurationRequest& request);
    void softwareUpdateReleaseNotesViewed(const QString& channel_id, const QString& build_id);
    void softwareUpdateAvailabilityChanged(bool available);
    void softwareUpdateNotificationSettingsRequested();
    void softwareUpdateNotificationPermissionGuidanceDismissed(const QString& status);
    void whatsNewClicked();

protected:
    void _addWidgetsBetweenGeneralAndPerformance(QVBoxLayout* layout) override;
    void showEvent(QShowEvent* event) override;

public slots:
    void _refreshMacOSNotificationPermissionGuidance();
    void _onSoftwareUpdateNotificationPermissionGuidanceClosed();
    void _onSoftwareUpdatePrimaryActionClicked();
    void _onAutomaticSoftwareUpdatesToggled(bool enabled);
    void _onBetaSoftwareUpdatesToggled(bool enabled);
    void _requestSoftwareUpdateConfiguration(bool check_for_updates = false);
    void _onSoftwareUpdateReleaseNotesClicked();
    void _unlockBetaUpdateChannelIfStableIsPublished(bool stable_channel_published);
    void _setBetaUpdateChannelLocked(bool locked);
    void _showStagedSoftwareUpdate(const StagedUpdate& staged_update);
    void _setSoftwareUpdateReleaseNotes(const UpdateCheckResult& result);
    void _clearSoftwareUpdateReleaseNotes();
    void _showSoftwareUpdateFailure(const QString& user_message);
    void _clearSoftwareUpdateFailureIfCurrent();
    void _clearSoftwareUpdateSuccessIfCurrent();
    void _renderSoftwareUpdateState(_SoftwareUpdateViewState state, const QString& detail = {});
    void _updateSoftwareUpdateReleaseNotesButton();

public:
    // Opens the release notes modally; tests replace it.
    using ReleaseNotesRunner = std::function<void(const QString& version, const QString& html, QWidget* parent)>;
    static void set_release_notes_runner_for_testing(ReleaseNotesRunner runner);

private:
    static std::string _system_name();
};
