#include "Hushlens/GUI/QuickSetupDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/ModifiableHotkeyWidget.h"
#include "Common/GUI/NextBackPushButton.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/StyledSvgWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Common/GUI/WizardProgressBar.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/EyesIndicatorWidget.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/PrivacyInfoOverlayWidget.h"
#include "Hushlens/GUI/ScreenCameraPlacementWidget.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

using corvane::input::HotkeySpecification;

namespace {

constexpr int TILT_PICTURE_WIDTH = 69;
constexpr int TILT_PICTURE_HEIGHT = 50;
constexpr int TILT_BUTTON_SPACING = 5;
constexpr int TILT_PANEL_SPACING = 30;
constexpr int BUTTON_ROW_SPACING = 10;
constexpr int BUTTON_ROW_MIN_HEIGHT = 52;
constexpr int ZERO_TILT_INDEX = 1;
// The wizard's 720 px leave the camera step 406 px under the progress bar, the titles and the button bar: the box
// with its 46 px title and 16 px padding and the three 130 px of rows below it leave the preview 214 px (a
// 380 x 214 frame), so nothing lies over the phone app's help at its foot.
constexpr int QUICK_SETUP_VIDEO_PREVIEW_HEIGHT = 214;

bool _isCameraPanel(PanelIndex panel_index)
{
    return panel_index == PanelIndex::CAMERA_SETUP || panel_index == PanelIndex::CAMERA_PLACEMENT
           || panel_index == PanelIndex::CAMERA_TILT;
}

std::vector<double> _supportedTilts()
{
    std::vector<double> tilts;
    for (const std::int64_t value : SettingsConstants::live().CAMERA_TILT_SUPPORTED_VALUES())
        tilts.push_back(static_cast<double>(value));
    return tilts;
}

// The variant's step colours; without a loaded colour table the steps are drawn in Qt's default colour.
QColor _progressColour(bool active)
{
    if (!Info::has_colors()) {
        Logger::logw("QuickSetupDialog: no colour table loaded; the progress row keeps default colours");
        return QColor();
    }
    return QColor(active ? Info::Colors().QuickSetupProgressBarActiveColor()
                         : Info::Colors().QuickSetupProgressBarInactiveColor());
}

// The degrees of a tilt choice; 0 for an index without a supported value.
double _tiltOf(int index)
{
    const std::vector<double> tilts = _supportedTilts();
    if (index < 0 || index >= static_cast<int>(tilts.size()))
        return 0.0;
    return tilts[static_cast<std::size_t>(index)];
}

// What a new recentre editor shows before a binding is given to it.
HotkeySpecification _defaultRecenterHotkey()
{
    return HotkeySpecification{
        corvane::input::GameInputDeviceKind::Keyboard,
        static_cast<std::int32_t>(SettingsConstants::live().HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE())};
}

void _retainSizeWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}   // namespace

std::optional<PanelIndex> panelIndexFromInt(int value)
{
    if (value < 0 || value >= PANEL_COUNT)
        return std::nullopt;
    return static_cast<PanelIndex>(value);
}

TrackingRequest trackingRequestOf(PanelIndex panel_index)
{
    switch (panel_index) {
    case PanelIndex::CALIBRATION_START:
        return TrackingRequest{true, false, false};
    case PanelIndex::RECENTER:
        return TrackingRequest{true, false, true};
    case PanelIndex::DONE:
        return TrackingRequest{false, true, false};
    default:
        return TrackingRequest{false, false, false};
    }
}

// ---- step controller ----

QuickSetupIndex::QuickSetupIndex(QObject* parent)
    : QObject(parent)
{
}

void QuickSetupIndex::setPanelIndex(PanelIndex panel_index)
{
    _panel_index = panel_index;
    emit panelIndexChanged(_panel_index);
    emit requestTracking(trackingRequestOf(_panel_index));
    emit enableHotkeys(_panel_index == PanelIndex::RECENTER || _panel_index == PanelIndex::DONE);
}

void QuickSetupIndex::onNextButtonClicked()
{
    // The calibration runs in its own window; the dialog moves on when it reports success.
    if (_panel_index == PanelIndex::CALIBRATION_START) {
        emit calibrationCalled();
        return;
    }
    next();
}

void QuickSetupIndex::next(bool used_skip_button)
{
    if (!used_skip_button && _isCameraPanel(_panel_index)) {
        Logger::logd("QuickSetupDialog QuickSetupIndex: Submitting request to save settings");
        emit requestSaveSettings();
    }
    if (used_skip_button && _panel_index == PanelIndex::DONE) {
        emit finished();
        return;
    }
    if (const std::optional<PanelIndex> following = panelIndexFromInt(static_cast<int>(_panel_index) + 1))
        setPanelIndex(*following);
}

void QuickSetupIndex::previous()
{
    if (const std::optional<PanelIndex> before = panelIndexFromInt(static_cast<int>(_panel_index) - 1))
        setPanelIndex(*before);
}

// ---- camera step ----

QuickSetupCameraSetupPanel::QuickSetupCameraSetupPanel(QWidget* parent, QuickSetupIndex* quick_setup_index)
    : QWidget(parent)
    , _quick_setup_index(quick_setup_index)
    , _camera_configuration_widgets(new CameraConfigurationWidgets(this, QUICK_SETUP_VIDEO_PREVIEW_HEIGHT))
{
    CameraConfigurationWidgets* widgets = _camera_configuration_widgets;
    connect(widgets, &CameraConfigurationWidgets::requestSaveSettings, this,
            &QuickSetupCameraSetupPanel::requestSaveSettings);
    connect(widgets, &CameraConfigurationWidgets::selectedCameraChanged, this,
            &QuickSetupCameraSetupPanel::_onSelectedCameraChanged);

    _video_selection_box = new FramedBoxWidget(tr_global(UIStrings::VIDEO_INPUT_TITTLE()),
                                               widgets->_video_preview_widget, widgets->_camera_combo, this);
    _video_selection_box->setObjectName("VideoSelectionFramedBox");
    _video_selection_box->setConfigurationNeededFeedback(false);

    // The set shows and hides whole rows through each widget's parent, so each widget goes straight into its row.
    const auto make_row = [this](const QString& title, QWidget* content, RowBoxType type) {
        auto* row = new RowBoxWidget(title, content, std::nullopt, {}, nullptr, nullptr, this);
        row->setRowType(toInt(type));
        return row;
    };
    RowBoxWidget* access_row = make_row(tr_global(UIStrings::VIDEO_SELECTION_ACCESS_TOOLTIP_TITLE()),
                                        widgets->_camera_access_mode, RowBoxType::TOP);
    RowBoxWidget* format_row = make_row(tr_global(UIStrings::VIDEO_SELECTION_RESOLUTION_AND_FRAMERATE_TOOLTIP_TITLE()),
                                        widgets->_video_format_combo, RowBoxType::MIDDLE);
    RowBoxWidget* mirror_row =
        make_row(tr_global(UIStrings::MIRROR_VIDEO_LABEL()), widgets->_mirror_video_toggle, RowBoxType::BOTTOM);
    widgets->_network_connection_mode->setToolTip(tr_global(UIStrings::NETWORK_CONNECTION_MODE_TOOLTIP_DESCRIPTION()));
    RowBoxWidget* mode_row =
        make_row(tr_global(UIStrings::NETWORK_CONNECTION_MODE()), widgets->_network_connection_mode, RowBoxType::TOP);
    RowBoxWidget* address_row =
        make_row(tr_global(UIStrings::NETWORK_DEVICE_IP_ADDRESS()), widgets->_ip_edit_widget, RowBoxType::BOTTOM);

    auto* layout = new QVBoxLayout();
    for (QWidget* widget : {static_cast<QWidget*>(_video_selection_box), static_cast<QWidget*>(access_row),
                            static_cast<QWidget*>(format_row), static_cast<QWidget*>(mirror_row),
                            static_cast<QWidget*>(mode_row), static_cast<QWidget*>(address_row)})
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    setLayout(layout);
}

bool QuickSetupCameraSetupPanel::userSelectionIsAcceptableToProceed() const
{
    return _camera_configuration_widgets->currentCameraIsReadyForTracking();
}

void QuickSetupCameraSetupPanel::_onSelectedCameraChanged()
{
    emit nextButtonEnabledRequested(userSelectionIsAcceptableToProceed());
}

// ---- placement step ----

QuickSetupCameraPlacementPanel::QuickSetupCameraPlacementPanel(QWidget* parent, QuickSetupIndex* quick_setup_index)
    : QWidget(parent)
    , _quick_setup_index(quick_setup_index)
    , _screen_camera_placement_widget(new ScreenCameraPlacementWidget(
          false, tr_global(UIStrings::QUICK_SETUP_UNSUPPORTED_DISPLAY_SHORT_TOOLTIP()), this))
{
    connect(_screen_camera_placement_widget->interactive_widget, &ScreenCameraPlacementInteractiveWidget::settingsModified,
            this, &QuickSetupCameraPlacementPanel::_onCameraPlacementSettingsChanged);
    _screen_camera_placement_frame_widget = new FramedBoxWidget(tr_global(UIStrings::CAMERA_PLACEMENT_TITTLE()),
                                                                _screen_camera_placement_widget, nullptr, this);
    _screen_camera_placement_frame_widget->setConfigurationNeededFeedback(false);
    auto* layout = new QVBoxLayout();
    layout->addWidget(_screen_camera_placement_frame_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    setLayout(layout);
}

std::pair<QString, CameraPosition> QuickSetupCameraPlacementPanel::getCameraPlacementSelectionSettingsConfig() const
{
    return _screen_camera_placement_widget->interactive_widget->getUserSettingsConfig();
}

bool QuickSetupCameraPlacementPanel::userSelectionIsAcceptableToProceed() const
{
    return _screen_camera_placement_widget->interactive_widget->_button_group->checkedId() != -1;
}

void QuickSetupCameraPlacementPanel::updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                                                         const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts)
{
    _screen_camera_placement_widget->interactive_widget->updateScreensStatus(all_qt_screens,
                                                                             all_qt_screens_physical_2d_layouts);
}

void QuickSetupCameraPlacementPanel::updateWithUserSettings(const CameraSettingsConfig& camera_settings_config)
{
    const bool was_blocked = blockSignals(true);
    _screen_camera_placement_widget->interactive_widget->updateWithUserSettings(
        QString::fromStdString(camera_settings_config.main_screen_uid()), camera_settings_config.camera_position());
    blockSignals(was_blocked);
}

void QuickSetupCameraPlacementPanel::_onCameraPlacementSettingsChanged()
{
    emit nextButtonEnabledRequested(userSelectionIsAcceptableToProceed());
}

// ---- tilt step ----

QuickSetupTiltButton::QuickSetupTiltButton(const QString& title, const QString& image_resource,
                                           const QString& description, QWidget* parent)
    : QPushButton(QString(), parent)
{
    _title_label = new QLabel(title, this);
    _title_label->setObjectName("TitleLabel");
    _title_label->setAlignment(Qt::AlignCenter);
    _title_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    _image = new QSvgWidget(image_resource, this);
    _image->setFixedSize(TILT_PICTURE_WIDTH, TILT_PICTURE_HEIGHT);
    _image->setAttribute(Qt::WA_TransparentForMouseEvents);
    _description_label = new QLabel(description, this);
    _description_label->setObjectName("DescriptionLabel");
    _description_label->setAlignment(Qt::AlignCenter);
    _description_label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* picture_row = new QHBoxLayout();
    picture_row->addWidget(_image);
    picture_row->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout();
    layout->addWidget(_title_label);
    layout->addLayout(picture_row);
    layout->addWidget(_description_label);
    layout->setSpacing(TILT_BUTTON_SPACING);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    setCheckable(true);
}

QuickSetupCameraTiltPanel::QuickSetupCameraTiltPanel(QWidget* parent, QuickSetupIndex* quick_setup_index)
    : QWidget(parent)
    , _quick_setup_index(quick_setup_index)
{
    _down_tilt_button = new QuickSetupTiltButton(tr_global(UIStrings::QUICK_SETUP_DOWN_TILT_TITLE()),
                                                 ":/Icons/camera_and_arrow_tilt_down.svg",
                                                 tr_global(UIStrings::QUICK_SETUP_DOWN_TILT_DESCRIPTION()), this);
    _zero_tilt_button = new QuickSetupTiltButton(tr_global(UIStrings::QUICK_SETUP_ZERO_TILT_TITLE()),
                                                 ":/Icons/camera_and_arrow_tilt_zero.svg",
                                                 tr_global(UIStrings::QUICK_SETUP_ZERO_TILT_DESCRIPTION()), this);
    _up_tilt_button = new QuickSetupTiltButton(tr_global(UIStrings::QUICK_SETUP_UP_TILT_TITLE()),
                                               ":/Icons/camera_and_arrow_tilt_up.svg",
                                               tr_global(UIStrings::QUICK_SETUP_UP_TILT_DESCRIPTION()), this);
    _button_group = new QButtonGroup(this);
    _button_group->addButton(_down_tilt_button, 0);
    _button_group->addButton(_zero_tilt_button, 1);
    _button_group->addButton(_up_tilt_button, 2);

    auto* layout = new QHBoxLayout();
    layout->addStretch();
    layout->addWidget(_down_tilt_button);
    layout->addWidget(_zero_tilt_button);
    layout->addWidget(_up_tilt_button);
    layout->addStretch();
    layout->setSpacing(TILT_PANEL_SPACING);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignVCenter);
    // A new panel stands on the first choice until a stored tilt is selected.
    _down_tilt_button->setChecked(true);
    setLayout(layout);
}

double QuickSetupCameraTiltPanel::getTiltSelectionSettingsConfig() const
{
    return _tiltOf(selected());
}

void QuickSetupCameraTiltPanel::select(int index)
{
    if (QAbstractButton* button = _button_group->button(index))
        button->setChecked(true);
}

int QuickSetupCameraTiltPanel::selected() const
{
    return _button_group->checkedId();
}

// ---- calibration step ----

QuickSetupCalibrationPanel::QuickSetupCalibrationPanel(QWidget* parent, SteadyClock clock)
    : QWidget(parent)
    , _clock(clock ? std::move(clock) : SteadyClock([] { return std::chrono::steady_clock::now(); }))
    , _widget_eyes_indicator(new EyesIndicatorWidget(this))
{
    auto* layout = new QVBoxLayout();
    layout->addWidget(_widget_eyes_indicator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    setLayout(layout);
    _last_pose_time = _clock();
    _is_receiving_tracking_info = false;
    _timer = new QTimer(this);
    connect(_timer, &QTimer::timeout, this, &QuickSetupCalibrationPanel::_updateNextButtonEnabledIfNeededPolling);
    _timer->setInterval(POLL_INTERVAL_MS);   // runs while the panel is visible
}

void QuickSetupCalibrationPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The verdict kept while hidden may be old: judge at once, before the stack asks for it. Silently, as a poll
    // of the hidden panel would have: whoever shows the step announces its state.
    _is_receiving_tracking_info = _evaluateWhetherTrackingInfoIsBeingReceived();
    _timer->start();
}

void QuickSetupCalibrationPanel::hideEvent(QHideEvent* event)
{
    // Nothing can be announced while hidden, and an idle program must not wake up ten times a second for it.
    _timer->stop();
    QWidget::hideEvent(event);
}

void QuickSetupCalibrationPanel::updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                                                const corvane::oculith::PersonModelInfo& head_model)
{
    if (!head_pose_info.is_lost)
        _last_pose_time = _clock();
    _widget_eyes_indicator->updateTracking(head_pose_info, head_model);
}

bool QuickSetupCalibrationPanel::userSelectionIsAcceptableToProceed() const
{
    return _is_receiving_tracking_info && _is_main_screen_available;
}

void QuickSetupCalibrationPanel::setMainScreenAvailable(bool is_main_screen_available)
{
    _is_main_screen_available = is_main_screen_available;
    _requestNextButtonEnabledIfNeeded();
}

bool QuickSetupCalibrationPanel::_evaluateWhetherTrackingInfoIsBeingReceived() const
{
    const std::chrono::duration<double> age = _clock() - _last_pose_time;
    return age.count() < _maximum_acceptable_delta_time_for_pose;
}

void QuickSetupCalibrationPanel::_updateNextButtonEnabledIfNeededPolling()
{
    const bool receiving = _evaluateWhetherTrackingInfoIsBeingReceived();
    if (receiving == _is_receiving_tracking_info)
        return;
    _is_receiving_tracking_info = receiving;
    _requestNextButtonEnabledIfNeeded();
}

void QuickSetupCalibrationPanel::_requestNextButtonEnabledIfNeeded()
{
    // A hidden panel only stores its verdict: the stack asks again when the step becomes current.
    if (isVisible())
        emit nextButtonEnabledRequested(userSelectionIsAcceptableToProceed());
}

// ---- recentre step ----

QuickSetupRecenterPanel::QuickSetupRecenterPanel(const LocalizedUIStrings& localized_ui_strings, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _hotkey_widget = new ModifiableHotkeyWidget(
        toInt(HotkeyActionId::QUICK_RECALIBRATION),
        static_cast<int>(SettingsConstants::live().HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE()),
        tr_global(UIStrings::HOTKEY_NONE_CLICK_TO_ASSIGN()), localized_ui_strings.hotkey_label_widget_ui_strings,
        localized_ui_strings.modifiable_hotkey_widget_ui_strings, Qt::AlignHCenter, false, this);
    connect(_hotkey_widget, &ModifiableHotkeyWidget::hotkeyChanged, this,
            &QuickSetupRecenterPanel::_onKeyboardShortcutChanged);
    // The wizard edits a single binding: no add button, the other two always shown.
    _hotkey_widget->setButtonsVisibility(true);
    _hotkey_widget->setAddButtonVisibility(false);
    _hotkey_widget->setButtonsVisibilityWhenNotHovering(true);
    auto* row = new RowBoxWidget(tr_global(UIStrings::KEYMAP_QUICK_RECALIBRATION()), _hotkey_widget, std::nullopt, {},
                                 nullptr, nullptr, this);
    _try_it_label = new QLabel(tr_global(UIStrings::QUICK_SETUP_RECENTER_TRY_IT_NOW()), this);
    // The row stays where it is while the hint comes and goes.
    _retainSizeWhenHidden(_try_it_label);
    layout->addStretch();
    layout->addWidget(row, 0, Qt::AlignHCenter);
    layout->addWidget(_try_it_label, 0, Qt::AlignHCenter);
    layout->addStretch();
    setLayout(layout);
}

void QuickSetupRecenterPanel::updateWithUserSettings(const HotkeySpecification& quick_recalibration_hotkey)
{
    const bool was_blocked = _hotkey_widget->blockSignals(true);
    _hotkey_widget->setHotkeySpecification(quick_recalibration_hotkey);
    _updateTryItNowButtonVisibility();
    _hotkey_widget->blockSignals(was_blocked);
}

const HotkeySpecification& QuickSetupRecenterPanel::getQuickRecalibrationHotkey() const
{
    return _hotkey_widget->hotkeySpecification();
}

void QuickSetupRecenterPanel::_onKeyboardShortcutChanged()
{
    // An unassigned binding is reported with the other settings when they are next collected.
    if (_hotkey_widget->hotkeySpecification() != HOTKEY_INVALID_SPECIFICATION)
        emit requestSaveSettings();
    _updateTryItNowButtonVisibility();
}

void QuickSetupRecenterPanel::_updateTryItNowButtonVisibility()
{
    _try_it_label->setVisible(_hotkey_widget->hotkeySpecification() != HOTKEY_INVALID_SPECIFICATION);
}

// ---- done step ----

QuickSetupDonePanel::QuickSetupDonePanel(QWidget* parent)
    : QWidget(parent)
    , _gif_player_label(new GIFPlayerLabel(":/Icons/assetto_corsa_gif.gif", this))
{
    _gif_player_label->setObjectName("UserTipImage");
    _gif_player_label->setVideoAtFirstFrame();
    auto* layout = new QVBoxLayout();
    layout->addStretch();
    layout->addWidget(_gif_player_label, 0, Qt::AlignCenter);
    layout->addStretch();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

void QuickSetupDonePanel::startPlayback()
{
    _left_first_frame = true;
    _gif_player_label->start();
}

void QuickSetupDonePanel::stopPlayback()
{
    // Every step change stops the clip; one resting on its first frame is not decoded again.
    if (!_left_first_frame)
        return;
    _left_first_frame = false;
    _gif_player_label->stop();
    _gif_player_label->setVideoAtFirstFrame();
}

void QuickSetupDonePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startPlayback();
}

void QuickSetupDonePanel::hideEvent(QHideEvent* event)
{
    stopPlayback();
    QWidget::hideEvent(event);
}

// ---- titles ----

QuickSetupTitles::QuickSetupTitles(QuickSetupIndex* quick_setup_index, QWidget* parent)
    : QWidget(parent)
    , _quick_setup_index(quick_setup_index)
{
    connect(_quick_setup_index, &QuickSetupIndex::panelIndexChanged, this, &QuickSetupTitles::_onNewPanelIndex);
    const auto add = [this](PanelIndex index, const QString& title, const QString& subtitle) {
        _labels[index] = {tr_global(title), tr_global(subtitle)};
    };
    add(PanelIndex::CAMERA_SETUP, UIStrings::QUICK_SETUP_CAMERA_SETUP_TITLE(),
        UIStrings::QUICK_SETUP_CAMERA_SETUP_SUBTITLE());
    add(PanelIndex::CAMERA_PLACEMENT, UIStrings::QUICK_SETUP_CAMERA_PLACEMENT_TITLE(),
        UIStrings::QUICK_SETUP_CAMERA_PLACEMENT_SUBTITLE());
    add(PanelIndex::CAMERA_TILT, UIStrings::QUICK_SETUP_CAMERA_TILT_TITLE(), UIStrings::QUICK_SETUP_CAMERA_TILT_SUBTITLE());
    add(PanelIndex::CALIBRATION_START, UIStrings::QUICK_SETUP_CALIBRATION_TITLE(),
        UIStrings::QUICK_SETUP_CALIBRATION_SUBTITLE());
    add(PanelIndex::RECENTER, UIStrings::QUICK_SETUP_RECENTER_TITLE(), UIStrings::QUICK_SETUP_RECENTER_SUBTITLE());
    add(PanelIndex::DONE, UIStrings::QUICK_SETUP_DONE_TITLE(), UIStrings::QUICK_SETUP_DONE_SUBTITLE());

    const std::pair<QString, QString>& current = _labels.at(_quick_setup_index->panelIndex());
    _title_label = new QLabel(current.first, this);
    _subtitle_label = new QLabel(this);
    _title_label->setAlignment(Qt::AlignCenter);
    _subtitle_label->setAlignment(Qt::AlignCenter);
    _title_label->setObjectName("TitleLabel");
    _subtitle_label->setObjectName("SubtitleLabel");
    // The format before the text: the text is laid out once, as rich text.
    _subtitle_label->setTextFormat(Qt::RichText);
    _subtitle_label->setOpenExternalLinks(true);
    // Its lines fit the dialog's own widths; a tiling window manager may give it less.
    _subtitle_label->setWordWrap(true);
    _subtitle_label->setText(current.second);
    auto* layout = new QVBoxLayout();
    layout->addWidget(_title_label);
    layout->addWidget(_subtitle_label);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}

void QuickSetupTitles::_onNewPanelIndex(PanelIndex index)
{
    const std::pair<QString, QString>& texts = _labels.at(index);
    _title_label->setText(texts.first);
    _subtitle_label->setText(texts.second);
}

// ---- panel stack ----

QuickSetupPanels::QuickSetupPanels(const LocalizedUIStrings& localized_ui_strings, QuickSetupIndex* quick_setup_index,
                                   QWidget* parent)
    : QStackedWidget(parent)
    , _localized_ui_strings(localized_ui_strings)
    , _quick_setup_index(quick_setup_index)
{
    connect(_quick_setup_index, &QuickSetupIndex::panelIndexChanged, this, &QuickSetupPanels::_onNewPanelIndex);
    _camera_setup_panel = new QuickSetupCameraSetupPanel(this, _quick_setup_index);
    // Built at once: the age of its last pose counts from the wizard's construction.
    _calibration_panel = new QuickSetupCalibrationPanel(this);
    _addInStepOrder(_camera_setup_panel, PanelIndex::CAMERA_SETUP);
    _addInStepOrder(_calibration_panel, PanelIndex::CALIBRATION_START);

    // Forwarded whatever step is current: a late phone status still sets the Next state.
    connect(_camera_setup_panel, &QuickSetupCameraSetupPanel::nextButtonEnabledRequested, this,
            &QuickSetupPanels::nextButtonEnabledRequested);
    connect(_calibration_panel, &QuickSetupCalibrationPanel::nextButtonEnabledRequested, this,
            &QuickSetupPanels::nextButtonEnabledRequested);
    setCurrentWidget(_camera_setup_panel);
}

QWidget* QuickSetupPanels::_builtPanel(PanelIndex panel_index) const
{
    switch (panel_index) {
    case PanelIndex::CAMERA_SETUP:
        return _camera_setup_panel;
    case PanelIndex::CAMERA_PLACEMENT:
        return _camera_placement;
    case PanelIndex::CAMERA_TILT:
        return _camera_tilt;
    case PanelIndex::CALIBRATION_START:
        return _calibration_panel;
    case PanelIndex::RECENTER:
        return _recenter_panel;
    case PanelIndex::DONE:
        return _done_panel;
    }
    return nullptr;
}

bool QuickSetupPanels::isPanelBuilt(PanelIndex panel_index) const
{
    return _builtPanel(panel_index) != nullptr;
}

void QuickSetupPanels::_addInStepOrder(QWidget* panel, PanelIndex panel_index)
{
    int position = 0;
    for (int earlier = 0; earlier < static_cast<int>(panel_index); ++earlier)
        if (isPanelBuilt(static_cast<PanelIndex>(earlier)))
            ++position;
    insertWidget(position, panel);
}

QWidget* QuickSetupPanels::_ensurePanel(PanelIndex panel_index)
{
    switch (panel_index) {
    case PanelIndex::CAMERA_PLACEMENT:
        return cameraPlacement();
    case PanelIndex::CAMERA_TILT:
        return cameraTilt();
    case PanelIndex::RECENTER:
        return recenterPanel();
    case PanelIndex::DONE:
        return donePanel();
    default:
        return _builtPanel(panel_index);
    }
}

int QuickSetupPanels::stackIndexOf(PanelIndex panel_index)
{
    return indexOf(_ensurePanel(panel_index));
}

QuickSetupCameraPlacementPanel* QuickSetupPanels::cameraPlacement()
{
    if (_camera_placement != nullptr)
        return _camera_placement;
    auto* panel = new QuickSetupCameraPlacementPanel(this, _quick_setup_index);
    // Both feeds only store their part and redraw, so the order they are handed over in does not matter.
    if (_screens)
        panel->updateScreensStatus(_screens->first, _screens->second);
    if (_camera_settings)
        panel->updateWithUserSettings(*_camera_settings);
    _addInStepOrder(panel, PanelIndex::CAMERA_PLACEMENT);
    _camera_placement = panel;
    _screens.reset();
    connect(_camera_placement, &QuickSetupCameraPlacementPanel::nextButtonEnabledRequested, this,
            &QuickSetupPanels::nextButtonEnabledRequested);
    return _camera_placement;
}

QuickSetupCameraTiltPanel* QuickSetupPanels::cameraTilt()
{
    if (_camera_tilt != nullptr)
        return _camera_tilt;
    auto* panel = new QuickSetupCameraTiltPanel(this, _quick_setup_index);
    panel->select(_tilt_index);
    _addInStepOrder(panel, PanelIndex::CAMERA_TILT);
    _camera_tilt = panel;
    return _camera_tilt;
}

QuickSetupRecenterPanel* QuickSetupPanels::recenterPanel()
{
    if (_recenter_panel != nullptr)
        return _recenter_panel;
    auto* panel = new QuickSetupRecenterPanel(_localized_ui_strings, this);
    if (_recenter_hotkey)
        panel->updateWithUserSettings(*_recenter_hotkey);
    _addInStepOrder(panel, PanelIndex::RECENTER);
    _recenter_panel = panel;
    _recenter_hotkey.reset();
    connect(_recenter_panel, &QuickSetupRecenterPanel::requestSaveSettings, this,
            &QuickSetupPanels::requestSaveSettings);
    return _recenter_panel;
}

QuickSetupDonePanel* QuickSetupPanels::donePanel()
{
    if (_done_panel != nullptr)
        return _done_panel;
    auto* panel = new QuickSetupDonePanel(this);
    _addInStepOrder(panel, PanelIndex::DONE);
    _done_panel = panel;
    return _done_panel;
}

void QuickSetupPanels::_onNewPanelIndex(PanelIndex panel_index)
{
    setCurrentWidget(_ensurePanel(panel_index));
    switch (panel_index) {
    case PanelIndex::CAMERA_SETUP:
        emit nextButtonEnabledRequested(_camera_setup_panel->userSelectionIsAcceptableToProceed());
        break;
    case PanelIndex::CAMERA_PLACEMENT:
        emit nextButtonEnabledRequested(_camera_placement->userSelectionIsAcceptableToProceed());
        break;
    case PanelIndex::CALIBRATION_START:
        emit nextButtonEnabledRequested(_calibration_panel->userSelectionIsAcceptableToProceed());
        break;
    default:
        emit nextButtonEnabledRequested(true);
        break;
    }
    if (panel_index == PanelIndex::DONE)
        _done_panel->startPlayback();
    else if (_done_panel != nullptr)
        _done_panel->stopPlayback();
}

void QuickSetupPanels::updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                                      const corvane::oculith::PersonModelInfo& head_model)
{
    _calibration_panel->updateTracking(head_pose_info, head_model);
}

void QuickSetupPanels::updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                                           const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts)
{
    if (_camera_placement != nullptr)
        _camera_placement->updateScreensStatus(all_qt_screens, all_qt_screens_physical_2d_layouts);
    else
        _screens.emplace(all_qt_screens, all_qt_screens_physical_2d_layouts);
}

void QuickSetupPanels::updateCamerasList(const std::vector<CameraDescription>& cameras)
{
    _camera_setup_panel->cameraSetupWidgets()->updateCamerasList(cameras);
}

void QuickSetupPanels::updateWithUserSettings(const CameraSettingsConfig& camera_settings_config,
                                              const HotkeySpecification& quick_recalibration_hotkey)
{
    _camera_setup_panel->cameraSetupWidgets()->updateWithUserSettings(camera_settings_config.device());
    _camera_settings = camera_settings_config;
    if (_camera_placement != nullptr)
        _camera_placement->updateWithUserSettings(camera_settings_config);
    const std::vector<double> tilts = _supportedTilts();
    const auto found = std::find(tilts.begin(), tilts.end(), camera_settings_config.camera_tilt());
    if (found != tilts.end()) {
        _tilt_index = static_cast<int>(found - tilts.begin());
    } else {
        // As the tracker page does: the middle choice, so the report then carries a supported tilt.
        Logger::logw("QuickSetupPanels.updateWithUserSettings: unsupported camera tilt",
                     camera_settings_config.camera_tilt(), "shown as", tilts.at(ZERO_TILT_INDEX));
        _tilt_index = ZERO_TILT_INDEX;
    }
    if (_camera_tilt != nullptr)
        _camera_tilt->select(_tilt_index);
    updateRecenterHotkey(quick_recalibration_hotkey);
}

void QuickSetupPanels::updateRecenterHotkey(const HotkeySpecification& quick_recalibration_hotkey)
{
    if (_recenter_panel != nullptr)
        _recenter_panel->updateWithUserSettings(quick_recalibration_hotkey);
    else
        _recenter_hotkey = quick_recalibration_hotkey;
}

std::pair<CameraSettingsConfig, HotkeySpecification> QuickSetupPanels::getUserSettingsConfig() const
{
    const DeviceConfig device = _camera_setup_panel->cameraSetupWidgets()->getCurrentCameraDeviceConfig();
    // An unbuilt picker would check the stored pair's button, and report that pair.
    const auto [main_screen_uid, camera_position] =
        _camera_placement != nullptr ? _camera_placement->getCameraPlacementSelectionSettingsConfig()
        : _camera_settings
            ? std::pair<QString, CameraPosition>{QString::fromStdString(_camera_settings->main_screen_uid()),
                                                 _camera_settings->camera_position()}
            : std::pair<QString, CameraPosition>{QString(), CameraPosition::Top};
    const double camera_tilt = _camera_tilt != nullptr ? _camera_tilt->getTiltSelectionSettingsConfig()
                                                       : _tiltOf(_tilt_index);
    const HotkeySpecification hotkey = _recenter_panel != nullptr ? _recenter_panel->getQuickRecalibrationHotkey()
                                                                  : _recenter_hotkey.value_or(_defaultRecenterHotkey());
    return {CameraSettingsConfig(device, main_screen_uid.toStdString(), camera_tilt, camera_position), hotkey};
}

// ---- button bar ----

DoneButtonWithLink::DoneButtonWithLink(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , _link_icon(new StyledSvgWidget(this))
{
    _link_icon->setObjectName("LinkIcon");
    _link_icon->show();
}

int DoneButtonWithLink::iconWidth() const
{
    return _link_icon->width();
}

void DoneButtonWithLink::resizeEvent(QResizeEvent* event)
{
    const int y = static_cast<int>((height() - _link_icon->height()) / 2.0);
    _link_icon->move(width() - _link_icon->width(), y);
    QPushButton::resizeEvent(event);
}

QuickSetupButtons::QuickSetupButtons(QuickSetupIndex* quick_setup_index, QWidget* parent)
    : QFrame(parent)
    , _quick_setup_index(quick_setup_index)
{
    connect(_quick_setup_index, &QuickSetupIndex::panelIndexChanged, this, &QuickSetupButtons::_onNewPanelIndex);
    _previous_button = new NextBackPushButton(tr_global(UIStrings::QUICK_SETUP_BACK_BUTTON()), false, this);
    connect(_previous_button, &QPushButton::clicked, _quick_setup_index, &QuickSetupIndex::previous);
    _next_button = new NextBackPushButton(tr_global(UIStrings::QUICK_SETUP_NEXT_BUTTON()), true, this);
    connect(_next_button, &QPushButton::clicked, this, [this] { emit nextButtonClicked(); });
    _done_button = new DoneButtonWithLink(tr_global(UIStrings::QUICK_SETUP_DONE_BUTTON()), this);
    // The games list is asked for before the wizard hides.
    connect(_done_button, &QPushButton::clicked, this, &QuickSetupButtons::requestOpenGamesList);
    connect(_done_button, &QPushButton::clicked, _quick_setup_index, &QuickSetupIndex::finished);
    _done_button->setObjectName("DoneButton");
    _skip_this_button = new QPushButton(tr_global(UIStrings::QUICK_SETUP_SKIP_THIS_BUTTON()), this);
    connect(_skip_this_button, &QPushButton::clicked, this, &QuickSetupButtons::_onSkipThisButtonClicked);
    _retainSizeWhenHidden(_skip_this_button);
    _previous_button->setObjectName("PreviousButton");
    _next_button->setObjectName("NextButton");
    _skip_this_button->setObjectName("SkipThisButton");

    auto* row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(_previous_button);
    row->addWidget(_next_button);
    row->addWidget(_done_button);
    // Keeps the row's height whichever buttons show.
    row->addSpacerItem(new QSpacerItem(1, BUTTON_ROW_MIN_HEIGHT, QSizePolicy::Fixed, QSizePolicy::Fixed));
    row->addStretch();
    row->setSpacing(BUTTON_ROW_SPACING);
    row->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout();
    layout->addLayout(row);
    layout->addWidget(_skip_this_button, 0, Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

void QuickSetupButtons::setNextButtonEnabled(bool enable)
{
    _next_button->setEnabled(enable);
}

void QuickSetupButtons::_onNewPanelIndex(PanelIndex panel_index)
{
    Logger::logd("QuickSetupDialog: panel_index ", static_cast<int>(panel_index));
    _next_button->setText(panel_index == PanelIndex::CALIBRATION_START ? tr_global(UIStrings::QUICK_SETUP_START_BUTTON())
                                                                       : tr_global(UIStrings::QUICK_SETUP_NEXT_BUTTON()));
    _skip_this_button->setText(panel_index == PanelIndex::DONE ? tr_global(UIStrings::QUICK_SETUP_DONE_SKIP_BUTTON())
                                                               : tr_global(UIStrings::QUICK_SETUP_SKIP_THIS_BUTTON()));
    _previous_button->setText(tr_global(UIStrings::QUICK_SETUP_BACK_BUTTON()));
    _next_button->setVisible(panel_index != PanelIndex::DONE);
    _done_button->setVisible(panel_index == PanelIndex::DONE);
    _previous_button->setVisible(panel_index != PanelIndex::DONE && panel_index != PanelIndex::CAMERA_SETUP);
    _previous_button->setArrowVisible(true);
    _skip_this_button->setVisible(panel_index == PanelIndex::CALIBRATION_START || panel_index == PanelIndex::DONE);
}

void QuickSetupButtons::_onSkipThisButtonClicked()
{
    _quick_setup_index->next(true);
}

// ---- the dialog ----

QuickSetupDialog::~QuickSetupDialog()
{
    _cutConnectionsIntoThisWindow();
}

QuickSetupDialog::QuickSetupDialog(const LocalizedUIStrings& localized_ui_strings, bool show_privacy_info_once,
                                   QWidget* parent)
    : FramelessCustomWindow(parent)
    , _quick_setup_index(new QuickSetupIndex(this))
    , _central_frame(_placedCentralFrame())
    , _progress_bar(new WizardProgressBar(_createProgressBarSteps(), _progressColour(true), _progressColour(false),
                                          _central_frame))
    // The titles, the stack and the bar connect to the controller as they are built, in this order.
    , _titles(new QuickSetupTitles(_quick_setup_index, _central_frame))
    , _panels_widget(new QuickSetupPanels(localized_ui_strings, _quick_setup_index, _central_frame))
    , _panels(*_panels_widget)
    , _buttons(new QuickSetupButtons(_quick_setup_index, _central_frame))
    , _show_privacy_info_once(show_privacy_info_once)
{
    setWindowIcon(get_app_window_icon());
    setWindowTitle(Info::quick_setup_window_title_name());
    connect(this, &FramelessCustomWindow::aboutToHide, this, [this] { _hidden_by_own_hide = true; });
    connect(this, &FramelessCustomWindow::aboutToHide, this, &QuickSetupDialog::_onAboutToHideOrInterrupted);
    connect(this, &QDialog::rejected, this, &QuickSetupDialog::_onAboutToHideOrInterrupted);

    connect(_quick_setup_index, &QuickSetupIndex::calibrationCalled, this, &QuickSetupDialog::_onCalibrationCalled);
    connect(_quick_setup_index, &QuickSetupIndex::enableHotkeys, this, &QuickSetupDialog::enableHotkeys);
    connect(_quick_setup_index, &QuickSetupIndex::finished, this, &QWidget::hide);
    connect(_quick_setup_index, &QuickSetupIndex::requestTracking, this, &QuickSetupDialog::requestTracking);
    connect(_quick_setup_index, &QuickSetupIndex::requestSaveSettings, this, &QuickSetupDialog::saveModifiedSettings);

    _retainSizeWhenHidden(_progress_bar);

    connect(_progress_bar, &WizardProgressBar::currentStepChanged, this, [this](int uid) {
        if (const std::optional<PanelIndex> panel_index = panelIndexFromInt(uid))
            _quick_setup_index->setPanelIndex(*panel_index);
    });
    // The preview asks for a save as the wizard's own hide hides it: closing the wizard confirms nothing.
    connect(_panels._camera_setup_panel, &QuickSetupCameraSetupPanel::requestSaveSettings, this, [this] {
        if (!_hidden_by_own_hide)
            emit saveModifiedSettings();
    });
    connect(&_panels, &QuickSetupPanels::requestSaveSettings, this, &QuickSetupDialog::saveModifiedSettings);
    connect(&_panels, &QuickSetupPanels::nextButtonEnabledRequested, _buttons, &QuickSetupButtons::setNextButtonEnabled);
    connect(_buttons, &QuickSetupButtons::nextButtonClicked, _quick_setup_index, &QuickSetupIndex::onNextButtonClicked);
    connect(_buttons, &QuickSetupButtons::requestOpenGamesList, this, &QuickSetupDialog::requestOpenGamesList);

    auto* layout = static_cast<QVBoxLayout*>(_central_frame->layout());
    layout->addWidget(_progress_bar, 0, Qt::AlignHCenter);
    layout->addWidget(_titles);
    layout->addStretch();
    layout->addWidget(_panels_widget);
    layout->addStretch();
    layout->addWidget(_buttons);
    setResizable(true);

    // Nobody outside listens yet: this first announcement only sets the sections up.
    resetToStart();

    if (show_privacy_info_once) {
        _privacy_info_overlay_widget = new PrivacyInfoOverlayWidget(this);
        connect(_privacy_info_overlay_widget, &PrivacyInfoOverlayWidget::closeClicked, this,
                &QuickSetupDialog::_onPrivacyInfoCloseClicked);
    }
    resize(FRAMELESS_CUSTOM_WINDOW_DEFAULT_WIDTH, FRAMELESS_CUSTOM_WINDOW_DEFAULT_HEIGHT);
    _product_logo = new StyledSvgWidget(_content_frame);
    _product_logo->setObjectName("QuickSetupDialogProductLogo");
    _product_logo->setProperty("lookOverlay", true);   // lies over the title bar's corner by design

    connect(_quick_setup_index, &QuickSetupIndex::panelIndexChanged, this,
            &QuickSetupDialog::_checkWhetherToAutomaticallyStartCameraForViewPreviewPanel);
    connect(_quick_setup_index, &QuickSetupIndex::panelIndexChanged, this, &QuickSetupDialog::_onPanelIndexChanged);
}

QFrame* QuickSetupDialog::_placedCentralFrame()
{
    auto* central_frame = new QFrame(this);
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    central_frame->setLayout(layout);
    setCentralWidget(central_frame);
    return central_frame;
}

std::vector<WizardProgressStepDesc> QuickSetupDialog::_createProgressBarSteps()
{
    return {
        {tr_global(UIStrings::QUICK_SETUP_CAMERA_SETUP_PROGRESS_TITLE()), toInt(PanelIndex::CAMERA_SETUP)},
        {tr_global(UIStrings::QUICK_SETUP_CAMERA_PLACEMENT_PROGRESS_TITLE()), toInt(PanelIndex::CAMERA_PLACEMENT)},
        {tr_global(UIStrings::QUICK_SETUP_CAMERA_TILT_PROGRESS_TITLE()), toInt(PanelIndex::CAMERA_TILT)},
        {tr_global(UIStrings::QUICK_SETUP_CALIBRATION_PROGRESS_TITLE()), toInt(PanelIndex::CALIBRATION_START)},
        {tr_global(UIStrings::QUICK_SETUP_RECENTER_PROGRESS_TITLE()), toInt(PanelIndex::RECENTER)},
        {tr_global(UIStrings::QUICK_SETUP_DONE_PROGRESS_TITLE()), toInt(PanelIndex::DONE)},
    };
}

void QuickSetupDialog::_onPanelIndexChanged(PanelIndex panel_index)
{
    _progress_bar->setCurrentStep(toInt(panel_index));
    _progress_bar->setVisible(panel_index != PanelIndex::DONE);
}

void QuickSetupDialog::updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                                      const corvane::oculith::PersonModelInfo& head_model)
{
    ++_tracking_update_count;
    _panels.updateTracking(head_pose_info, head_model);
}

void QuickSetupDialog::setMainScreenAvailable(bool is_main_screen_available)
{
    _panels.calibrationPanel()->setMainScreenAvailable(is_main_screen_available);
}

void QuickSetupDialog::updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                                           const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts)
{
    _panels.updateScreensStatus(all_qt_screens, all_qt_screens_physical_2d_layouts);
}

void QuickSetupDialog::updateCamerasList(const std::vector<CameraDescription>& cameras)
{
    _panels.updateCamerasList(cameras);
}

void QuickSetupDialog::updateWithUserSettings(const TrackerSettingsConfig& tracker_settings_config,
                                              const HotkeysSettingsConfig& hotkey_settings_config)
{
    // The steps of a shown wizard hold choices not yet confirmed: a write from elsewhere (a camera found, a mirror
    // flip) shows in the fields it reached and leaves the others as chosen; the wizard's own write changes nothing
    // shown. A hidden wizard confirmed nothing and shows the store.
    const bool keeps_choices = isVisible();
    const auto [shown_camera, shown_binding] = _panels.getUserSettingsConfig();
    const std::optional<CameraSettingsConfig> assigned_camera = keeps_choices && _assigned_tracker_settings_config
        ? _assigned_tracker_settings_config->camera_settings()
        : std::nullopt;
    const std::optional<HotkeySpecification> assigned_binding =
        keeps_choices && _assigned_hotkeys_settings_config
            ? std::optional(_assigned_hotkeys_settings_config->quick_recalibration_hotkeys().hotkey_1())
            : std::nullopt;
    _assigned_tracker_settings_config = tracker_settings_config;
    _assigned_hotkeys_settings_config = hotkey_settings_config;
    const HotkeySpecification& stored_binding = hotkey_settings_config.quick_recalibration_hotkeys().hotkey_1();
    const HotkeySpecification& first_binding =
        assigned_binding && *assigned_binding == stored_binding ? shown_binding : stored_binding;
    if (const std::optional<CameraSettingsConfig>& camera_settings = tracker_settings_config.camera_settings()) {
        _panels.updateWithUserSettings(
            assigned_camera ? camera_settings_changed_beside_edits(*assigned_camera, shown_camera, *camera_settings)
                            : *camera_settings,
            first_binding);
    } else {
        // A tracker record without its camera part: the panels keep their choice, the hotkey is still shown.
        Logger::logw("QuickSetupDialog.updateWithUserSettings: the tracker settings have no camera part");
        _panels.updateRecenterHotkey(first_binding);
    }
}

SettingsConfig QuickSetupDialog::getModifiedUserSettingsConfig() const
{
    if (!_assigned_tracker_settings_config || !_assigned_hotkeys_settings_config) {
        Logger::logw("QuickSetupDialog.getModifiedUserSettingsConfig: called before updateWithUserSettings; "
                     "nothing to report");
        return SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt);
    }
    const auto [camera_settings, recalibration_hotkey] = _panels.getUserSettingsConfig();
    return setup_wizard_modified_config(*_assigned_tracker_settings_config, *_assigned_hotkeys_settings_config,
                                        camera_settings, recalibration_hotkey);
}

void QuickSetupDialog::_onCalibrationCalled()
{
    _calibration_ongoing_on_a_separate_widget = true;
    emit calibrationCalled();
}

void QuickSetupDialog::setCalibrationSucceeded()
{
    if (_quick_setup_index->panelIndex() == PanelIndex::CALIBRATION_START)
        _goToNextPanel();
}

void QuickSetupDialog::showAfterCalibration()
{
    _calibration_ongoing_on_a_separate_widget = false;
    // A failed or abandoned calibration: entering the step again restores its tracking.
    if (_quick_setup_index->panelIndex() == PanelIndex::CALIBRATION_START)
        _quick_setup_index->setPanelIndex(PanelIndex::CALIBRATION_START);
    show();
}

void QuickSetupDialog::resetToStart()
{
    _calibration_ongoing_on_a_separate_widget = false;
    _quick_setup_index->setPanelIndex(PanelIndex::CAMERA_SETUP);
    _progress_bar->reset();
}

void QuickSetupDialog::_goToNextPanel()
{
    _quick_setup_index->next();
}

void QuickSetupDialog::_onAboutToHideOrInterrupted()
{
    // On the last step the gaming request it made stays in force.
    if (_quick_setup_index->panelIndex() != PanelIndex::DONE)
        emit requestTracking(TrackingRequest{false, false, false});
    emit afterHiding();
}

bool QuickSetupDialog::quickSetupProcessIsOngoing() const
{
    return _quick_setup_index->panelIndex() != PanelIndex::DONE;
}

PrivacyInfoOverlayWidget* QuickSetupDialog::privacyInfoOverlay() const
{
    return _privacy_info_overlay_widget;
}

void QuickSetupDialog::closePrivacyInfoOverlay()
{
    if (!_privacy_info_overlay_widget)
        return;
    _privacy_info_overlay_widget->deleteLater();
    _privacy_info_overlay_widget = nullptr;
}

void QuickSetupDialog::_onPrivacyInfoCloseClicked()
{
    if (_privacy_info_overlay_widget) {
        // Read before anything closes: the main window's handler closes the overlay from inside the emission.
        const bool dont_show_again = _privacy_info_overlay_widget->dontShowAgainChecked();
        emit closePrivacyInfoOverlayRequested(dont_show_again);
        closePrivacyInfoOverlay();
    }
    _checkWhetherToAutomaticallyStartCameraForViewPreviewPanel();
}

void QuickSetupDialog::_repositionOverlayedWidgetsAfterResizeEvent()
{
    FramelessCustomWindow::_repositionOverlayedWidgetsAfterResizeEvent();
    if (_privacy_info_overlay_widget)
        _privacy_info_overlay_widget->setGeometry(centralWidgetGeometry());
}

// Escape ends a capture of the recentre hotkey, keeping the binding; that press does not close the wizard too.
void QuickSetupDialog::keyPressEvent(QKeyEvent* event)
{
    ModifiableHotkeyWidget* editor = _panels.recenterPanel()->_hotkey_widget;
    if (event->matches(QKeySequence::Cancel) && editor != nullptr && editor->claimEscapePress(event->isAutoRepeat())) {
        event->accept();
        return;
    }
    FramelessCustomWindow::keyPressEvent(event);
}

void QuickSetupDialog::showEvent(QShowEvent* event)
{
    _hidden_by_own_hide = false;
    FramelessCustomWindow::showEvent(event);
    _checkWhetherToAutomaticallyStartCameraForViewPreviewPanel();
}

void QuickSetupDialog::_checkWhetherToAutomaticallyStartCameraForViewPreviewPanel()
{
    if (!isVisible())
        return;
    if (_quick_setup_index->panelIndex() == PanelIndex::CAMERA_SETUP && !_privacy_info_overlay_widget)
        _startCameraForViewPreview();
}

void QuickSetupDialog::_startCameraForViewPreview()
{
    // What the widget set's own preview toggle sends: the selected device, or nothing without one.
    CameraConfigurationWidgets* widgets = _panels._camera_setup_panel->cameraSetupWidgets();
    const DeviceConfig device = widgets->getCurrentCameraDeviceConfig();
    if (!device.unique_id().empty())
        emit widgets->requestCameraPreview(device);
}

void QuickSetupDialog::refreshDynamicStyle()
{
    FramelessCustomWindow::refreshDynamicStyle();
    if (_central_widget != nullptr) {
        style()->unpolish(_central_widget);
        style()->polish(_central_widget);
    }
}
