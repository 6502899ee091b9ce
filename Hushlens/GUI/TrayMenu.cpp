#include "Hushlens/GUI/TrayMenu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/StyledSvgWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/UIStrings.h"

TrayWidgetTitleBar::TrayWidgetTitleBar(const QString& title_text, bool interactive, QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _logo_icon = new StyledSvgWidget(this);
    layout->addWidget(_logo_icon);
    _title_label = new QLabel(title_text, this);
    _title_label->setObjectName("TrayWidgetTitleText");
    layout->addWidget(_title_label);
    layout->addStretch();
    _minimize_button = new QToolButton(this);
    _minimize_button->setObjectName("MinimizeToolButton");
    _minimize_button->setFocusPolicy(Qt::NoFocus);
    connect(_minimize_button, &QToolButton::clicked, this, &TrayWidgetTitleBar::MinimizeButtonClicked);
    layout->addWidget(_minimize_button);
    _minimize_button->setVisible(interactive);
}

TrayMenu::TrayMenu(QSystemTrayIcon* tray_icon, QWidget* parent)
    : TrayWidget(tray_icon, parent)
{
    _tray_menu_title_bar = new TrayWidgetTitleBar(tr_global(UIStrings::APP_NAME()), true, this);
    connect(_tray_menu_title_bar, &TrayWidgetTitleBar::MinimizeButtonClicked, this, &TrayMenu::hide);

    _toggle_privacy_view = new AnimatedToggle(this);
    connect(_toggle_privacy_view, &QCheckBox::toggled, this, &TrayMenu::PrivacyViewToggled);
    _toggle_presence_detection = new AnimatedToggle(this);
    connect(_toggle_presence_detection, &QCheckBox::toggled, this, &TrayMenu::PresenceDetectionToggled);
    _toggle_window_switching = new AnimatedToggle(this);
    connect(_toggle_window_switching, &QCheckBox::toggled, this, &TrayMenu::WindowSwitchingToggled);
    _toggle_gaze_overlay = new AnimatedToggle(this);
    connect(_toggle_gaze_overlay, &QCheckBox::toggled, this, &TrayMenu::GazeOverlayToggled);
    _toggle_mouse_jump = new AnimatedToggle(this);
    connect(_toggle_mouse_jump, &QCheckBox::toggled, this, &TrayMenu::MouseJumpToggled);
    _toggle_mouse_warping = new AnimatedToggle(this);
    connect(_toggle_mouse_warping, &QCheckBox::toggled, this, &TrayMenu::MouseWarpingToggled);

    _tracker_activation_toggle = new AnimatedToggle(this);
    _tracker_activation_widget = new RowBoxWidget(tr_global(UIStrings::TRACKER()), _tracker_activation_toggle,
                                                  std::nullopt, {}, nullptr, nullptr, this);
    connect(_tracker_activation_toggle, &QCheckBox::toggled, this, &TrayMenu::setTrackerChecked);

    _settings_button = new QPushButton(tr_global(UIStrings::SETTINGS()), this);
    _settings_button->setObjectName("TrayMenuSettingsButton");
    _settings_button->setFocusPolicy(Qt::NoFocus);
    connect(_settings_button, &QPushButton::clicked, this, &TrayMenu::SettingsDialogCalled);

    _content_layout = new QVBoxLayout();
    _content_layout->setContentsMargins(0, 0, 0, 0);
    _content_layout->setSpacing(0);
    _features_layout = new QVBoxLayout();
    _features_layout->setContentsMargins(0, 0, 0, 0);
    _features_layout->setSpacing(0);
    _content_layout->addWidget(_tracker_activation_widget);
    _content_layout->addLayout(_features_layout);
    _addFeaturesWidgetsToLayout(_features_layout);
    _content_layout->addWidget(_settings_button);

    _powered_by_and_logo_widget = new QWidget(this);
    _powered_by_and_logo_widget->setObjectName("TrayPoweredByCorvaneWidget");
    auto* footer_layout = new QHBoxLayout(_powered_by_and_logo_widget);
    footer_layout->addWidget(new QLabel(tr_global(UIStrings::POWERED_BY()), _powered_by_and_logo_widget));

    _main_frame = new QFrame(this);
    _main_frame->setObjectName("TrayMenuMainFrame");
    auto* main_frame_layout = new QVBoxLayout(_main_frame);
    main_frame_layout->setContentsMargins(0, 0, 0, 0);
    main_frame_layout->setSpacing(0);
    main_frame_layout->addWidget(_tray_menu_title_bar);
    main_frame_layout->addLayout(_content_layout);
    main_frame_layout->addWidget(_powered_by_and_logo_widget);

    auto* outer_layout = new QVBoxLayout(this);
    outer_layout->setContentsMargins(0, 0, 0, 0);
    outer_layout->setSpacing(0);
    outer_layout->addWidget(_main_frame);
    adjustSize();
}

void TrayMenu::_addFeaturesWidgetsToLayout(QVBoxLayout* features_layout)
{
    const std::pair<AnimatedToggle*, QString> rows[] = {
        {_toggle_privacy_view, tr_global(UIStrings::PRIVACY_VIEW_FEATURE_NAME())},
        {_toggle_presence_detection, tr_global(UIStrings::PRESENCE_DETECTION_FEATURE_NAME())},
        {_toggle_gaze_overlay, tr_global(UIStrings::GAZE_OVERLAY_FEATURE_NAME())},
        {_toggle_window_switching, tr_global(UIStrings::WINDOW_SWITCHING_FEATURE_NAME())},
        {_toggle_mouse_jump, tr_global(UIStrings::MOUSE_JUMP_FEATURE_NAME())},
    };
    for (const auto& [toggle, label] : rows)
        features_layout->addWidget(new RowBoxWidget(label, toggle, std::nullopt, {}, nullptr, nullptr, this));
    // The pointer-warping row exists but stays hidden.
    auto* mouse_warping_row = new RowBoxWidget(tr_global(UIStrings::MOUSE_WARPING_FEATURE_NAME()),
                                               _toggle_mouse_warping, std::nullopt, {}, nullptr, nullptr, this);
    mouse_warping_row->hide();
    features_layout->addWidget(mouse_warping_row);
}

void TrayMenu::updateTracking(const corvane::oculith::HeadPose& head_pose_info, const corvane::oculith::PersonModel&)
{
    _last_head_pose = head_pose_info;
    ++_tracking_update_count;
}

bool TrayMenu::isGazeOverlayChecked() const
{
    return _toggle_gaze_overlay->isChecked();
}

void TrayMenu::updateWithUserSettings(const TraySettingsConfig& tray_settings_config)
{
    const FeaturesEnabledConfig& features = tray_settings_config.enabled_features();
    _toggle_privacy_view->setChecked(features.privacy_view_enabled());
    _toggle_presence_detection->setChecked(features.presence_detection_enabled());
    _toggle_gaze_overlay->setChecked(features.gaze_overlay_enabled());
    _toggle_window_switching->setChecked(features.window_switching_enabled());
    _toggle_mouse_jump->setChecked(features.mouse_jump_enabled());
    _toggle_mouse_warping->setChecked(features.mouse_warping_enabled());
    _setPrivacyMode(tray_settings_config.privacy_mode());
    _setVisibleAreaMode(tray_settings_config.visible_area_mode());
}

void TrayMenu::toggleTracker()
{
    setTrackerChecked(!_tracker_checked);
}

void TrayMenu::setTrackerChecked(bool checked)
{
    if (checked == _tracker_checked)
        return;
    _tracker_checked = checked;
    // Re-enters through the switch's signal and stops at the check above.
    _tracker_activation_toggle->setChecked(checked);
    emit TrackerActivationStateChanged(checked);
}

bool TrayMenu::isTrackerChecked() const
{
    return _tracker_checked;
}

void TrayMenu::_setPrivacyMode(PrivacyMode mode)
{
    if (mode == _privacy_mode)
        return;
    _privacy_mode = mode;
    emit ModeToggled(mode);
}

void TrayMenu::_setVisibleAreaMode(VisibleAreaMode mode)
{
    if (mode == _visible_area_mode)
        return;
    _visible_area_mode = mode;
    emit VisibleAreaToggled(mode);
}
