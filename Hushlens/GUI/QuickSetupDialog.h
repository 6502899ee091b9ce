#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QFrame>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QString>
#include <QWidget>

#include <corvane/input/hotkeys.h>
#include <corvane/oculith/tracking_types.h>

#include "Common/GUI/FramelessCustomWindow.h"
#include "Hushlens/GUI/APIDefinitions.h"

class CameraConfigurationWidgets;
class EyesIndicatorWidget;
class FramedBoxWidget;
class GIFPlayerLabel;
class LocalizedUIStrings;
class ModifiableHotkeyWidget;
class NextBackPushButton;
class PrivacyInfoOverlayWidget;
class QButtonGroup;
class QLabel;
class QSvgWidget;
class QTimer;
class ScreenCameraPlacementWidget;
class WizardProgressBar;
struct WizardProgressStepDesc;

// The wizard's six steps; a value is also the step's position in the flow and its uid in the progress row.
enum class PanelIndex : int {
    CAMERA_SETUP = 0,
    CAMERA_PLACEMENT = 1,
    CAMERA_TILT = 2,
    CALIBRATION_START = 3,
    RECENTER = 4,
    DONE = 5,
};

inline constexpr int PANEL_COUNT = 6;

// The step of a plain integer; none outside 0-5.
std::optional<PanelIndex> panelIndexFromInt(int value);

// What tracking the wizard needs for its current step.
struct TrackingRequest
{
    bool for_user_feedback;   // live results for the wizard's head-pose feedback
    bool for_gaming;          // switch the tracker on for games (false changes nothing)
    bool show_overlay;        // the gaze overlay on the wizard's behalf

    bool operator==(const TrackingRequest&) const = default;
};

// The request that belongs to a step.
TrackingRequest trackingRequestOf(PanelIndex panel_index);

// The wizard's step controller: holds the current step, moves through the fixed flow and announces each step with
// its tracking request and hotkey state. Listeners run in connection order. GUI thread only.
class QuickSetupIndex : public QObject
{
    Q_OBJECT

public:
    explicit QuickSetupIndex(QObject* parent = nullptr);

    // Announces the step also when it is the current one.
    void setPanelIndex(PanelIndex panel_index);
    // On the calibration step asks for the calibration instead of moving on.
    void onNextButtonClicked();
    void next(bool used_skip_button = false);
    void previous();
    PanelIndex panelIndex() const { return _panel_index; }

signals:
    void panelIndexChanged(PanelIndex panel_index);
    void calibrationCalled();
    void requestTracking(TrackingRequest request);
    void requestSaveSettings();
    void enableHotkeys(bool enable);
    void finished();

private:
    PanelIndex _panel_index = PanelIndex::CAMERA_SETUP;
};

// Step 1: the camera list, its preview and the camera's rows, all made by the camera widget set.
class QuickSetupCameraSetupPanel : public QWidget
{
    Q_OBJECT

public:
    explicit QuickSetupCameraSetupPanel(QWidget* parent = nullptr, QuickSetupIndex* quick_setup_index = nullptr);

    CameraConfigurationWidgets* cameraSetupWidgets() const { return _camera_configuration_widgets; }
    bool userSelectionIsAcceptableToProceed() const;

    FramedBoxWidget* videoSelectionBox() const { return _video_selection_box; }

signals:
    void nextButtonEnabledRequested(bool enabled);
    void requestSaveSettings();

private:
    void _onSelectedCameraChanged();

    QuickSetupIndex* _quick_setup_index;
    CameraConfigurationWidgets* _camera_configuration_widgets;
    FramedBoxWidget* _video_selection_box = nullptr;
};

// Step 2: the main display and the camera's edge, picked on the drawn display layout.
class QuickSetupCameraPlacementPanel : public QWidget
{
    Q_OBJECT

public:
    explicit QuickSetupCameraPlacementPanel(QWidget* parent = nullptr, QuickSetupIndex* quick_setup_index = nullptr);

    // (main screen uid, camera position): the checked button's, or the picker's stored pair.
    std::pair<QString, CameraPosition> getCameraPlacementSelectionSettingsConfig() const;
    bool userSelectionIsAcceptableToProceed() const;
    void updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                             const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts);
    // Silent, and leaves the panel's signal blocking as it found it.
    void updateWithUserSettings(const CameraSettingsConfig& camera_settings_config);

    ScreenCameraPlacementWidget* placementPicker() const { return _screen_camera_placement_widget; }

signals:
    void nextButtonEnabledRequested(bool enabled);

private:
    void _onCameraPlacementSettingsChanged();

    QuickSetupIndex* _quick_setup_index;
    ScreenCameraPlacementWidget* _screen_camera_placement_widget;
    FramedBoxWidget* _screen_camera_placement_frame_widget;
};

// One tilt choice: title, picture and description on a checkable button; clicks on the texts reach the button.
class QuickSetupTiltButton : public QPushButton
{
    Q_OBJECT

public:
    QuickSetupTiltButton(const QString& title, const QString& image_resource, const QString& description,
                         QWidget* parent = nullptr);

    QLabel* _title_label;
    QSvgWidget* _image;
    QLabel* _description_label;
};

// Step 3: the camera tilt, one of three picture buttons; always one is chosen.
class QuickSetupCameraTiltPanel : public QWidget
{
    Q_OBJECT

public:
    explicit QuickSetupCameraTiltPanel(QWidget* parent = nullptr, QuickSetupIndex* quick_setup_index = nullptr);

    double getTiltSelectionSettingsConfig() const;   // degrees
    void select(int index);                          // an index without a button changes nothing
    int selected() const;

    QuickSetupTiltButton* _down_tilt_button;
    QuickSetupTiltButton* _zero_tilt_button;
    QuickSetupTiltButton* _up_tilt_button;

private:
    QuickSetupIndex* _quick_setup_index;
    QButtonGroup* _button_group;
};

// Step 4: the head-pose indicator; Next may be pressed only while poses arrive and a main screen exists. The age of
// the last pose is measured on a steady clock, so a change of the wall clock neither opens nor closes the gate. The
// poll runs only while the panel is visible.
class QuickSetupCalibrationPanel : public QWidget
{
    Q_OBJECT

public:
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr double _maximum_acceptable_delta_time_for_pose = 0.2;   // seconds, exclusive
    static constexpr int POLL_INTERVAL_MS = 100;

    // Without a clock the process's steady clock is used.
    explicit QuickSetupCalibrationPanel(QWidget* parent = nullptr, SteadyClock clock = {});

    void updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                        const corvane::oculith::PersonModelInfo& head_model);
    // The verdict of the last poll and the main-screen flag.
    bool userSelectionIsAcceptableToProceed() const;
    // Re-announces the Next state on every call.
    void setMainScreenAvailable(bool is_main_screen_available);

    EyesIndicatorWidget* eyesIndicator() const { return _widget_eyes_indicator; }
    const QTimer& pollTimer() const { return *_timer; }

    // The poll's slot; public so that tests tick it with their clock.
    void _updateNextButtonEnabledIfNeededPolling();

signals:
    void nextButtonEnabledRequested(bool enabled);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool _evaluateWhetherTrackingInfoIsBeingReceived() const;
    void _requestNextButtonEnabledIfNeeded();

    SteadyClock _clock;
    EyesIndicatorWidget* _widget_eyes_indicator;
    std::chrono::steady_clock::time_point _last_pose_time;
    bool _is_receiving_tracking_info = false;
    bool _is_main_screen_available = false;
    QTimer* _timer;
};

// Step 5: the recentre action's first binding, editable in place, and the hint to try it. Needs the process's
// hotkeys manager (the editor captures through it).
class QuickSetupRecenterPanel : public QWidget
{
    Q_OBJECT

public:
    explicit QuickSetupRecenterPanel(const LocalizedUIStrings& localized_ui_strings, QWidget* parent = nullptr);

    // Shows the binding without asking for a save.
    void updateWithUserSettings(const corvane::input::HotkeySpecification& quick_recalibration_hotkey);
    const corvane::input::HotkeySpecification& getQuickRecalibrationHotkey() const;

    ModifiableHotkeyWidget* _hotkey_widget;
    QLabel* _try_it_label;

signals:
    void requestSaveSettings();

private:
    void _onKeyboardShortcutChanged();
    void _updateTryItNowButtonVisibility();
};

// Step 6: a looping clip that plays only while the step is current and rests on its first frame otherwise.
class QuickSetupDonePanel : public QWidget
{
    Q_OBJECT

public:
    explicit QuickSetupDonePanel(QWidget* parent = nullptr);

    void startPlayback();
    void stopPlayback();

    GIFPlayerLabel* _gif_player_label;

protected:
    // Shown only as the current step: the wizard hidden on this step (done, closed, hidden for a popup) decodes
    // nothing, and shown again it plays from the first frame.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool _left_first_frame = false;   // started since it last rested on its first frame
};

// The heading: one title and one (rich-text) subtitle per step, translated once at construction.
class QuickSetupTitles : public QWidget
{
    Q_OBJECT

public:
    explicit QuickSetupTitles(QuickSetupIndex* quick_setup_index, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return _title_label; }
    QLabel* subtitleLabel() const { return _subtitle_label; }

private:
    void _onNewPanelIndex(PanelIndex index);

    QuickSetupIndex* _quick_setup_index;
    std::map<PanelIndex, std::pair<QString, QString>> _labels;
    QLabel* _title_label;
    QLabel* _subtitle_label;
};

// The six panels in one stack that follows the controller; it sets the Next state per step, hands the feeds to
// the panels and collects the choices. It keeps no setting of its own. Only the camera and calibration panels are
// built at once; the others are built when their step is first reached or first asked for, so the first window
// maps sooner. Until then what the feeds gave them is kept here and handed over when they are built.
class QuickSetupPanels : public QStackedWidget
{
    Q_OBJECT

public:
    QuickSetupPanels(const LocalizedUIStrings& localized_ui_strings, QuickSetupIndex* quick_setup_index,
                     QWidget* parent = nullptr);

    void updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                        const corvane::oculith::PersonModelInfo& head_model);
    void updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                             const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts);
    void updateCamerasList(const std::vector<CameraDescription>& cameras);
    // A tilt outside the supported values shows the middle choice and is logged.
    void updateWithUserSettings(const CameraSettingsConfig& camera_settings_config,
                                const corvane::input::HotkeySpecification& quick_recalibration_hotkey);
    // Silent, as above.
    void updateRecenterHotkey(const corvane::input::HotkeySpecification& quick_recalibration_hotkey);
    // Builds nothing: a panel not built yet reports what it would show.
    std::pair<CameraSettingsConfig, corvane::input::HotkeySpecification> getUserSettingsConfig() const;

    // Builds the step's panel if it is not built yet.
    int stackIndexOf(PanelIndex panel_index);
    bool isPanelBuilt(PanelIndex panel_index) const;

    // Reached from outside: the dialog and the main window connect to and call these. The accessors build their
    // panel on first use.
    QuickSetupCameraSetupPanel* _camera_setup_panel;
    QuickSetupCameraPlacementPanel* cameraPlacement();
    QuickSetupCameraTiltPanel* cameraTilt();
    QuickSetupCalibrationPanel* calibrationPanel() const { return _calibration_panel; }
    QuickSetupRecenterPanel* recenterPanel();
    QuickSetupDonePanel* donePanel();

signals:
    void nextButtonEnabledRequested(bool enabled);
    // The recentre panel's.
    void requestSaveSettings();

private:
    void _onNewPanelIndex(PanelIndex panel_index);
    QWidget* _builtPanel(PanelIndex panel_index) const;
    QWidget* _ensurePanel(PanelIndex panel_index);
    // Keeps the stack in step order whatever is built first.
    void _addInStepOrder(QWidget* panel, PanelIndex panel_index);

    const LocalizedUIStrings& _localized_ui_strings;
    QuickSetupIndex* _quick_setup_index;
    QuickSetupCameraPlacementPanel* _camera_placement = nullptr;
    QuickSetupCameraTiltPanel* _camera_tilt = nullptr;
    QuickSetupCalibrationPanel* _calibration_panel = nullptr;
    QuickSetupRecenterPanel* _recenter_panel = nullptr;
    QuickSetupDonePanel* _done_panel = nullptr;

    // Held for the panels not built yet.
    std::optional<std::pair<QList<QPointer<QScreen>>, ScreenLayoutsMm>> _screens;
    std::optional<CameraSettingsConfig> _camera_settings;
    int _tilt_index = 0;
    std::optional<corvane::input::HotkeySpecification> _recenter_hotkey;
};

// The Done button: a link icon (picture and size from the style sheet) against its right edge.
class DoneButtonWithLink : public QPushButton
{
    Q_OBJECT

public:
    explicit DoneButtonWithLink(const QString& text = QString(), QWidget* parent = nullptr);

    int iconWidth() const;
    QSvgWidget* linkIcon() const { return _link_icon; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSvgWidget* _link_icon;
};

// The navigation bar: Back, Next (Start on the calibration step), Done on the last step, and the underlined
// Skip this / Finish below them. Texts and visibility follow the step; the Next state is set from outside.
class QuickSetupButtons : public QFrame
{
    Q_OBJECT

public:
    explicit QuickSetupButtons(QuickSetupIndex* quick_setup_index = nullptr, QWidget* parent = nullptr);

    void setNextButtonEnabled(bool enable);

    NextBackPushButton* _previous_button;
    NextBackPushButton* _next_button;
    DoneButtonWithLink* _done_button;
    QPushButton* _skip_this_button;

signals:
    void nextButtonClicked();
    void requestOpenGamesList();

private:
    void _onNewPanelIndex(PanelIndex panel_index);
    void _onSkipThisButtonClicked();

    QuickSetupIndex* _quick_setup_index;
};

// The first-run set-up wizard (camera, placement, tilt, calibration, recentre hotkey, done) as one frameless
// window: the main window feeds it and saves what it reports; it never closes itself. Needs the process's hotkeys
// manager. GUI thread only.
class QuickSetupDialog : public FramelessCustomWindow
{
    Q_OBJECT

public:
    QuickSetupDialog(const LocalizedUIStrings& localized_ui_strings, bool show_privacy_info_once = true,
                     QWidget* parent = nullptr);
    ~QuickSetupDialog() override;

    // ---- feeds ----
    void updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                        const corvane::oculith::PersonModelInfo& head_model);
    void setMainScreenAvailable(bool is_main_screen_available);
    void updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                             const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts);
    void updateCamerasList(const std::vector<CameraDescription>& cameras);
    // Keeps both records as the baselines the report is measured against.
    void updateWithUserSettings(const TrackerSettingsConfig& tracker_settings_config,
                                const HotkeysSettingsConfig& hotkey_settings_config);
    // Only the groups the wizard changed; every group none (and a warning) before the first fill.
    SettingsConfig getModifiedUserSettingsConfig() const;

    // ---- calibration hand-off ----
    void showAfterCalibration();
    bool isCalibrationOngoing() const { return _calibration_ongoing_on_a_separate_widget; }
    void setCalibrationSucceeded();

    void resetToStart();
    bool quickSetupProcessIsOngoing() const;
    void closePrivacyInfoOverlay();
    void refreshDynamicStyle() override;

    // ---- views ----
    int currentStepIndex() const { return static_cast<int>(_quick_setup_index->panelIndex()); }
    QuickSetupIndex* quickSetupIndex() const { return _quick_setup_index; }
    WizardProgressBar* progressBar() const { return _progress_bar; }
    QuickSetupTitles* titles() const { return _titles; }
    QuickSetupButtons* buttons() const { return _buttons; }
    PrivacyInfoOverlayWidget* privacyInfoOverlay() const;
    QSvgWidget* productLogo() const { return _product_logo; }
    bool showsPrivacyInfoOnce() const { return _show_privacy_info_once; }
    bool isPrivacyInfoOverlayVisible() const { return privacyInfoOverlay() != nullptr; }
    int trackingUpdateCount() const { return _tracking_update_count; }

    static std::vector<WizardProgressStepDesc> _createProgressBarSteps();

private:
    // Placed in the window before the sections are built in it: a section moved into place after it was polished
    // is polished again, with all its rows.
    QFrame* _placedCentralFrame();

    QuickSetupIndex* _quick_setup_index;
    QFrame* _central_frame;
    WizardProgressBar* _progress_bar;
    QuickSetupTitles* _titles;
    QuickSetupPanels* _panels_widget;

public:
    // The main window reaches the camera panel's widget set through it.
    QuickSetupPanels& _panels;

signals:
    void closePrivacyInfoOverlayRequested(bool dont_show_again);
    void calibrationCalled();
    void enableHotkeys(bool enable);
    void afterHiding();
    void requestTracking(TrackingRequest request);
    void saveModifiedSettings();
    void requestOpenGamesList();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void _repositionOverlayedWidgetsAfterResizeEvent() override;

private:
    void _onPanelIndexChanged(PanelIndex panel_index);
    void _onCalibrationCalled();
    void _onAboutToHideOrInterrupted();
    void _onPrivacyInfoCloseClicked();
    void _checkWhetherToAutomaticallyStartCameraForViewPreviewPanel();
    void _startCameraForViewPreview();
    void _goToNextPanel();

    QuickSetupButtons* _buttons;
    QSvgWidget* _product_logo = nullptr;
    QPointer<PrivacyInfoOverlayWidget> _privacy_info_overlay_widget;
    std::optional<TrackerSettingsConfig> _assigned_tracker_settings_config;
    std::optional<HotkeysSettingsConfig> _assigned_hotkeys_settings_config;
    bool _calibration_ongoing_on_a_separate_widget = false;
    bool _hidden_by_own_hide = false;   // from the wizard's hide until it is shown again
    bool _show_privacy_info_once;
    int _tracking_update_count = 0;
};

Q_DECLARE_METATYPE(TrackingRequest)
Q_DECLARE_METATYPE(PanelIndex)
