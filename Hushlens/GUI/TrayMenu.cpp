#include "Hushlens/GUI/TrayMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/InfoBoxWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/EyesIndicatorWidget.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "Hushlens/GUI/TrayModeWidget.h"
#include "Hushlens/GUI/TrayVisibleAreaWidget.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

TrayMenu::TrayMenu(QSystemTrayIcon* tray_icon, QWidget* parent)
    : TrayWidget(tray_icon, parent)
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TrayMenu::_onApplicationStateChanged);
}

void TrayMenu::initialize()
{
    if (_initialized) {
        Logger::logw("TrayMenu.initialize: already built; the call is ignored");
        return;
    }
    _initialized = true;

    setBoundPositionToTaskbar(true);
    setWindowIcon(get_app_window_icon());
    setAttribute(Qt::WA_TranslucentBackground);
    // Unblended, the rounded corners show black: cut to what it paints.
    new TranslucentWindowShape(this);

    _widget_eyes_indicator = new EyesIndicatorWidget(this, true);
    connect(_widget_eyes_indicator, &EyesIndicatorWidget::CalibrationCalled, this, &TrayMenu::CalibrationCalled);

    std::tie(_privacy_view_row_widget, _toggle_privacy_view) =
        _buildSwitchItem(tr_global(UIStrings::PRIVACY_VIEW_FEATURE_NAME()), &TrayMenu::PrivacyViewToggled);

    _tray_mode_widget = new TrayModeWidget(this);
    connect(_tray_mode_widget, &TrayModeWidget::ModeToggled, this, &TrayMenu::ModeToggled);
    _visible_area_widget = new TrayVisibleAreaWidget(this);
    connect(_visible_area_widget, &TrayVisibleAreaWidget::VisibleAreaToggled, this, &TrayMenu::VisibleAreaToggled);

    std::tie(_presence_detection_row_widget, _toggle_presence_detection) = _buildSwitchItem(
        tr_global(UIStrings::PRESENCE_DETECTION_FEATURE_NAME()), &TrayMenu::PresenceDetectionToggled);
    std::tie(_window_switching_row_widget, _toggle_window_switching) =
        _buildSwitchItem(tr_global(UIStrings::WINDOW_SWITCHING_FEATURE_NAME()), &TrayMenu::WindowSwitchingToggled,
                         tr_global(UIStrings::BETA()));

    auto* gaze_overlay_tooltip =
        new InfoBoxWidget(tr_global(UIStrings::GAZE_OVERLAY_FOR_STREAMING_REMINDER_TOOLTIP_TITLE()),
                          tr_global(UIStrings::GAZE_OVERLAY_FOR_STREAMING_REMINDER_TOOLTIP()));
    gaze_overlay_tooltip->setObjectName("GazeOverlayRowBoxWidgetIconTooltip");
    auto* gaze_overlay_tooltip_window = new ShadowedInfoWindow(gaze_overlay_tooltip, nullptr);
    std::tie(_gaze_overlay_row_widget, _toggle_gaze_overlay) =
        _buildSwitchItem(tr_global(UIStrings::GAZE_OVERLAY_FEATURE_NAME()), &TrayMenu::GazeOverlayToggled,
                         std::nullopt, {}, gaze_overlay_tooltip_window);
    // Owned by the row, so it goes with it; the flags keep it a window of its own.
    gaze_overlay_tooltip_window->setParent(_gaze_overlay_row_widget, gaze_overlay_tooltip_window->windowFlags());
    _gaze_overlay_row_widget->setObjectName("TrayMenuGazeOverlayRowBoxWidget");

    std::tie(_mouse_jump_row_widget, _toggle_mouse_jump) =
        _buildSwitchItem(tr_global(UIStrings::MOUSE_JUMP_FEATURE_NAME()), &TrayMenu::MouseJumpToggled);
    std::tie(_mouse_warping_row_widget, _toggle_mouse_warping) =
        _buildSwitchItem(tr_global(UIStrings::MOUSE_WARPING_FEATURE_NAME()), &TrayMenu::MouseWarpingToggled);
    _mouse_warping_row_widget->hide();

    _tray_menu_title_bar = new TrayWidgetTitleBar(Info::app_product_name(), true, this);
    _tray_menu_title_bar->setFocusPolicy(Qt::NoFocus);
    connect(_tray_menu_title_bar, &TrayWidgetTitleBar::MinimizeButtonClicked, this, &TrayMenu::hide);

    auto* logo = new QSvgWidget(":/Icons/icon_corvane.svg", this);
    logo->setFixedSize(108, 24);
    auto* powered_by_label = new QLabel(tr_global(UIStrings::POWERED_BY()), this);
    auto* footer_layout = new QHBoxLayout();
    footer_layout->setAlignment(Qt::AlignCenter);
    footer_layout->addWidget(powered_by_label);
    footer_layout->addWidget(logo);
    footer_layout->setContentsMargins(0, 0, 0, 0);
    footer_layout->setSpacing(8);
    _powered_by_and_logo_widget = new QWidget(this);
    _powered_by_and_logo_widget->setLayout(footer_layout);
    _powered_by_and_logo_widget->setObjectName("TrayPoweredByCorvaneWidget");

    _tracker_activation_toggle = new TrackerActivationToggle(this);
    connect(_tracker_activation_toggle->activationStateChanged(), &ActivationSynchronizer::activationStateChanged,
            this, &TrayMenu::TrackerActivationStateChanged);
    // A fixed title: the tracker's own name is not translated.
    _tracker_activation_widget = new RowBoxWidget(QStringLiteral("Zevarez"), _tracker_activation_toggle,
                                                  std::nullopt, {}, nullptr, nullptr, this);

    _settings_button = new QPushButton(tr_global(UIStrings::SETTINGS()), this);
    _settings_button->setObjectName("TrayMenuSettingsButton");
    connect(_settings_button, &QPushButton::clicked, this, &TrayMenu::SettingsDialogCalled);
    _settings_button->setFocusPolicy(Qt::NoFocus);

    _content_layout = new QVBoxLayout();
    _content_layout->setContentsMargins(8, 8, 8, 8);
    _content_layout->setSpacing(8);
    _features_layout = new QVBoxLayout();
    _features_layout->setContentsMargins(0, 0, 0, 0);
    _features_layout->setSpacing(8);
    _content_layout->addWidget(_widget_eyes_indicator);
    _content_layout->addWidget(_settings_button);
    _content_layout->addWidget(_tracker_activation_widget);
    _content_layout->addLayout(_features_layout);

    _addFeaturesWidgetsToLayout(_features_layout);

    auto* main_frame_layout = new QVBoxLayout();
    main_frame_layout->addWidget(_tray_menu_title_bar);
    main_frame_layout->addLayout(_content_layout);
    main_frame_layout->addWidget(_powered_by_and_logo_widget);
    main_frame_layout->setContentsMargins(0, 0, 0, 0);
    main_frame_layout->setSpacing(0);
    _main_frame = new QFrame(this);
    _main_frame->setObjectName("TrayMenuMainFrame");
    _main_frame->setLayout(main_frame_layout);

    auto* window_layout = new QVBoxLayout();
    window_layout->addWidget(_main_frame);
    window_layout->setContentsMargins(0, 0, 0, 0);
    window_layout->setSpacing(0);
    setLayout(window_layout);
    adjustSize();
}

std::pair<RowBoxWidget*, AnimatedToggle*> TrayMenu::_buildSwitchItem(
    const QString& label, void (TrayMenu::*signal)(bool), const std::optional<QString>& secondary_text_label,
    std::function<void()> icon_slot, QWidget* icon_tooltip_custom_widget)
{
    const TrackerActivationToggle::Colors colors = TrackerActivationToggle::tableColors();
    auto* toggle = new AnimatedToggle(this, colors.bar, colors.checked, colors.handle, 200, colors.gradient_checked,
                                      colors.gradient);
    auto* row = new RowBoxWidget(label, toggle, secondary_text_label, std::move(icon_slot), icon_tooltip_custom_widget,
                                 nullptr, this);
    // The title's tool tip holds the whole label, however the row elides it.
    if (QLayoutItem* first = row->layout()->itemAt(0); first != nullptr) {
        if (auto* elided = qobject_cast<ElidedTextLabelWidget*>(first->widget()))
            elided->setToolTip(elided->text());
        else if (auto* title = qobject_cast<QLabel*>(first->widget()))
            title->setToolTip(title->text());
    }
    connect(toggle, &AnimatedToggle::stateToggled, this, signal);
    return {row, toggle};
}

void TrayMenu::_addFeaturesWidgetsToLayout(QVBoxLayout* features_layout)
{
    features_layout->addWidget(_privacy_view_row_widget);
    features_layout->addWidget(_tray_mode_widget);
    features_layout->addWidget(_visible_area_widget);
    features_layout->addWidget(_presence_detection_row_widget);
    features_layout->addWidget(_gaze_overlay_row_widget);
    features_layout->addWidget(_mouse_jump_row_widget);
    features_layout->addWidget(_window_switching_row_widget);
    features_layout->addWidget(_mouse_warping_row_widget);
}

void TrayMenu::updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                              const corvane::oculith::PersonModelInfo& head_model)
{
    _last_head_pose = head_pose_info;
    ++_tracking_update_count;
    if (_widget_eyes_indicator != nullptr)
        _widget_eyes_indicator->updateTracking(head_pose_info, head_model);
}

bool TrayMenu::isGazeOverlayChecked() const
{
    return _toggle_gaze_overlay != nullptr && _toggle_gaze_overlay->isChecked();
}

void TrayMenu::updateWithUserSettings(const TraySettingsConfig& tray_settings_config)
{
    if (!_initialized) {
        Logger::logw("TrayMenu.updateWithUserSettings: the window is not built yet; settings not shown");
        return;
    }
    const FeaturesEnabledConfig& features = tray_settings_config.enabled_features();
    _toggle_privacy_view->setChecked(features.privacy_view_enabled());
    _toggle_presence_detection->setChecked(features.presence_detection_enabled());
    _toggle_gaze_overlay->setChecked(features.gaze_overlay_enabled());
    _toggle_window_switching->setChecked(features.window_switching_enabled());
    _toggle_mouse_jump->setChecked(features.mouse_jump_enabled());
    _toggle_mouse_warping->setChecked(features.mouse_warping_enabled());
    _tray_mode_widget->setMode(tray_settings_config.privacy_mode());
    _visible_area_widget->setMode(tray_settings_config.visible_area_mode());
}

void TrayMenu::toggleTracker()
{
    if (_tracker_activation_toggle != nullptr)
        _tracker_activation_toggle->toggleTracker();
}

void TrayMenu::setTrackerChecked(bool checked)
{
    if (_tracker_activation_toggle != nullptr)
        _tracker_activation_toggle->setTrackerChecked(checked);
}

bool TrayMenu::isTrackerChecked() const
{
    return _tracker_activation_toggle != nullptr && _tracker_activation_toggle->isTrackerChecked();
}

PrivacyMode TrayMenu::privacyMode() const
{
    if (_tray_mode_widget == nullptr)
        return PrivacyMode::Blur;
    return _tray_mode_widget->modeForIndex(_tray_mode_widget->_blur_dim_switch->selectedId())
        .value_or(PrivacyMode::Blur);
}

VisibleAreaMode TrayMenu::visibleAreaMode() const
{
    if (_visible_area_widget == nullptr)
        return VisibleAreaMode::Window;
    return _visible_area_widget->modeForIndex(_visible_area_widget->_visible_area_mode_combo_box->combo->currentIndex())
        .value_or(VisibleAreaMode::Window);
}

// ---- focus ----

TrayWidget::FocusLoss TrayMenu::_answerFocusLoss()
{
    if (!isVisible())
        return FocusLoss::Hide;
    // Qt makes the new window active before the old one's focus goes, so a window of the program is known here.
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || active == this)
        return FocusLoss::Hide;
    _keepOpenWhileShown(active);
    return FocusLoss::StayOpen;
}

bool TrayMenu::eventFilter(QObject* source, QEvent* event)
{
    if (source == _focus_holder && _focus_holder != nullptr && event->type() == QEvent::Hide) {
        Logger::logd("TrayMenu: the window that took the focus hid; staying open");
        _forgetFocusHolder();
    }
    if (source == this && event->type() == QEvent::Hide)
        _forgetFocusHolder();   // a later showing starts afresh
    return TrayWidget::eventFilter(source, event);
}

void TrayMenu::_keepOpenWhileShown(QWidget* window)
{
    _forgetFocusHolder();
    Logger::logd("TrayMenu: the focus went to another window of the program; staying open");
    _focus_holder = window;
    window->installEventFilter(this);
}

void TrayMenu::_forgetFocusHolder()
{
    if (_focus_holder != nullptr)
        _focus_holder->removeEventFilter(this);
    _focus_holder = nullptr;
}

void TrayMenu::_onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive || _focus_holder == nullptr || !isVisible())
        return;
    // The focus left the program from the window that held it.
    _forgetFocusHolder();
    emit FocusOut();
    hide();
}
