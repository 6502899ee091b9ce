#include "Hushlens/GUI/SettingsDialog.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "Common/GUI/Repolish.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"
#include "Hushlens/GUI/HelpSettingsWidget.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/PrivacyInfoOverlayWidget.h"
#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"
#include "Hushlens/GUI/SettingsParameterPanel.h"
#include "Hushlens/GUI/SettingsSaveBottomBar.h"
#include "Hushlens/GUI/SettingsTabSelectionWidget.h"
#include "Hushlens/GUI/SettingsTooltipTab.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/Info.h"

SettingsDialog::~SettingsDialog()
{
    _cutConnectionsIntoThisWindow();
}

SettingsDialog::SettingsDialog(QSystemTrayIcon* tray_icon, LocalizedUIStrings* localized_ui_strings,
                               bool show_privacy_info_once, bool show_detailed_filter_ui,
                               SystemSettingsWidgetType system_settings_widget_type,
                               AboutSettingsWidgetType about_settings_widget_type, QWidget* parent)
    : FramelessCustomWindow(parent)
    , _tray_icon(tray_icon)
    , _localized_ui_strings(localized_ui_strings)
    , _show_privacy_info_once(show_privacy_info_once)
{
    setWindowIcon(get_app_window_icon());
    setWindowTitle(Info::settings_window_title_name());

    // The sections are made inside their final frame: moving built sections there would style every widget again.
    auto* central_frame = new QFrame(this);
    setCentralWidget(central_frame);

    _tooltip_section = new SettingsTooltipTab(central_frame);
    connect(_tooltip_section->_configuration_required_widget->_quick_setup_button, &QPushButton::clicked, this,
            &SettingsDialog::quickSetupCalled);

    _auto_save_settings_change_debounce_timer = new QTimer(this);
    connect(_auto_save_settings_change_debounce_timer, &QTimer::timeout, this,
            &SettingsDialog::_saveAutoSaveSettingsChanges);
    _auto_save_settings_change_debounce_timer->setSingleShot(true);

    _parameter_section = new SettingsParameterPanel(localized_ui_strings, show_detailed_filter_ui,
                                                    std::move(system_settings_widget_type),
                                                    std::move(about_settings_widget_type), central_frame);
    const SettingsPages pages = _parameter_section->getSettingsWidgets();
    _system_settings_widget = pages.system;
    _tracker_settings_widget = pages.tracker;
    _game_connections_settings_widget = pages.game_connections;
    _hotkeys_settings_widget = pages.hotkeys;
    _help_settings_widget = pages.help;
    _about_settings_widget = pages.about;
    _in_game_camera_settings_widget = pages.in_game_camera;
    _gaze_overlay_settings_widget = pages.gaze_overlay;
    _productivity_and_privacy_settings_widget = pages.productivity_and_privacy;

    _wirePages();

    std::vector<CustomTooltipWidget*> custom_tooltips = _tracker_settings_widget->createCustomTooltips();
    for (CustomTooltipWidget* tooltip : _productivity_and_privacy_settings_widget->createCustomTooltips())
        custom_tooltips.push_back(tooltip);
    for (CustomTooltipWidget* tooltip : custom_tooltips)
        _tooltip_section->registerCustomBottomTooltip(tooltip);

    _side_scrollbar = _parameter_section->createScrollbarsWidget(central_frame);
    _buttons = new SettingsSaveBottomBar(central_frame);
    connect(_buttons, &SettingsSaveBottomBar::discardChangesClicked, this, &SettingsDialog::_onDiscardChangesClicked);
    connect(_buttons, &SettingsSaveBottomBar::saveClicked, this, &SettingsDialog::_onSaveChangesClicked);
    // The preview asks for a save as the window's own hide hides it: that is no answer, the hide's question decides.
    connect(_tracker_settings_widget->cameraSetupWidgets(), &CameraConfigurationWidgets::requestSaveSettings, this,
            [this] {
                if (!_hidden_by_own_hide)
                    _onSaveChangesClicked();
            });

    // Last, as when it was made on its own and moved in: the keyboard reaches it after the buttons.
    _tab_section = new SettingsTabSelectionWidget(central_frame);
    connect(_tab_section, &SettingsTabSelectionWidget::selectedTabToggled, this, &SettingsDialog::_onSelectedTabToggled);
    connect(_tab_section, &SettingsTabSelectionWidget::toolTipNeedsUpdate, _tooltip_section,
            &SettingsTooltipTab::setToolTipInfo);

    _buildLayout();
    // Runs the resize hook at once, before any privacy notice exists.
    setResizable(true);
    connect(this, &FramelessCustomWindow::aboutToHide, this, [this] { _hidden_by_own_hide = true; });
    connect(this, &FramelessCustomWindow::aboutToHide, this, &SettingsDialog::_onAboutToHideOrInterrupted);

    if (show_privacy_info_once) {
        // A direct child of the window, above its content; the resize hook places it.
        _privacy_info_overlay_widget = new PrivacyInfoOverlayWidget(this);
        connect(_privacy_info_overlay_widget, &PrivacyInfoOverlayWidget::closeClicked, this,
                &SettingsDialog::_onPrivacyInfoCloseClicked);
    }
}

void SettingsDialog::_wirePages()
{
    connect(_game_connections_settings_widget, &GameConnectionsSettingsWidget::installScopesRefreshRequested, this,
            &SettingsDialog::gameInstallScopesRefreshRequested);
    // The hide handling runs to its end first; the main window hears of the request a pass of the loop later.
    connect(_tracker_settings_widget, &TrackerSettingsWidget::quickSetupCalled, this,
            &SettingsDialog::_onAboutToHideOrInterrupted, Qt::DirectConnection);
    connect(_tracker_settings_widget, &TrackerSettingsWidget::quickSetupCalled, this, &SettingsDialog::quickSetupCalled,
            Qt::QueuedConnection);
    connect(_tracker_settings_widget, &TrackerSettingsWidget::immersiveCameraSettingsRequested, this,
            [this] { setCurrentTab(SettingsContentTabEnum::InGameCamera); });
    connect(_tracker_settings_widget, &TrackerSettingsWidget::gameConnectionsSettingsRequested, this,
            [this] { setCurrentTab(SettingsContentTabEnum::GameConnections); });

    const auto page_of = [this](SettingsContentTabEnum tab) -> SettingsTabInnerWidget* {
        switch (tab) {
        case SettingsContentTabEnum::Zevarez: return _tracker_settings_widget;
        case SettingsContentTabEnum::System: return _system_settings_widget;
        case SettingsContentTabEnum::Help: return _help_settings_widget;
        case SettingsContentTabEnum::About: return _about_settings_widget;
        case SettingsContentTabEnum::Hotkeys: return _hotkeys_settings_widget;
        case SettingsContentTabEnum::InGameCamera: return _in_game_camera_settings_widget;
        case SettingsContentTabEnum::GazeOverlay: return _gaze_overlay_settings_widget;
        case SettingsContentTabEnum::ProductivityAndPrivacy: return _productivity_and_privacy_settings_widget;
        case SettingsContentTabEnum::GameConnections: return _game_connections_settings_widget;
        }
        return nullptr;
    };
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        SettingsTabInnerWidget* page = page_of(description.id());
        connect(page, &SettingsTabInnerWidget::toolTipNeedsUpdate, _tooltip_section, &SettingsTooltipTab::setToolTipInfo);
        if (description.id() == SettingsContentTabEnum::InGameCamera) {
            connect(_in_game_camera_settings_widget, &InGameCameraSettingsWidget::selectedProfileChanged, this,
                    &SettingsDialog::_saveChanges);
            connect(_in_game_camera_settings_widget, &InGameCameraSettingsWidget::selectedProfileSettingsChanged, this,
                    &SettingsDialog::inGameCameraSelectedProfileSettingsChanged);
        } else if (!description.has_settings()) {
            continue;
        } else if (description.has_save_button()) {
            connect(page, &SettingsTabInnerWidget::settingsModified, this, &SettingsDialog::_onSettingsModified);
        } else if (description.id() == SettingsContentTabEnum::System) {
            connect(_system_settings_widget, &SystemSettingsWidget::settingsChanged, this,
                    &SettingsDialog::_onAutoSaveSettingsModified);
        } else {
            connect(_game_connections_settings_widget, &GameConnectionsSettingsWidget::settingsChanged, this,
                    &SettingsDialog::_onAutoSaveSettingsModified);
        }
    }

    connect(_tracker_settings_widget, &TrackerSettingsWidget::calibrationButtonClicked, this,
            &SettingsDialog::calibrationButtonClicked);
    connect(_tracker_settings_widget, &SettingsTabInnerWidget::setHotkeyButtonClicked, this,
            &SettingsDialog::_onSetHotkeyButtonClicked);
    connect(_productivity_and_privacy_settings_widget, &SettingsTabInnerWidget::setHotkeyButtonClicked, this,
            &SettingsDialog::_onSetHotkeyButtonClicked);
    connect(_in_game_camera_settings_widget, &InGameCameraSettingsWidget::requestOpenHotkeysSettings, this,
            &SettingsDialog::_onSetHotkeyButtonClicked);
}

void SettingsDialog::_buildLayout()
{
    _right_panel_layout = new QVBoxLayout();
    _right_panel_layout->setContentsMargins(0, 0, 0, 0);
    _right_panel_layout->setSpacing(0);
    _right_panel_layout->addWidget(_tooltip_section);
    _right_panel_layout->addWidget(_buttons);

    auto* hbox = new QHBoxLayout();
    hbox->addStretch();
    hbox->addWidget(_tab_section);
    hbox->addWidget(_parameter_section);
    hbox->addLayout(_right_panel_layout);
    hbox->addStretch();
    hbox->addWidget(_side_scrollbar);
    hbox->setContentsMargins(0, 0, 0, 0);
    hbox->setSpacing(0);

    _central_widget->setLayout(hbox);   // the frame the constructor made first
}

void SettingsDialog::_repositionOverlayedWidgetsAfterResizeEvent()
{
    FramelessCustomWindow::_repositionOverlayedWidgetsAfterResizeEvent();
    if (_privacy_info_overlay_widget != nullptr)
        _privacy_info_overlay_widget->setGeometry(centralWidgetGeometry());
}

void SettingsDialog::_onPrivacyInfoCloseClicked()
{
    if (_privacy_info_overlay_widget == nullptr)
        return;
    emit closePrivacyInfoOverlayRequested(_privacy_info_overlay_widget->dontShowAgainChecked());
    closePrivacyInfoOverlay();
}

void SettingsDialog::closePrivacyInfoOverlay()
{
    if (_privacy_info_overlay_widget == nullptr)
        return;
    _privacy_info_overlay_widget->deleteLater();
    _privacy_info_overlay_widget = nullptr;
}

void SettingsDialog::_onSetHotkeyButtonClicked()
{
    setCurrentTab(SettingsContentTabEnum::Hotkeys);
}

void SettingsDialog::refreshDynamicStyle()
{
    FramelessCustomWindow::refreshDynamicStyle();
    // The bar's bottom corners follow customIsMaximized.
    if (_buttons != nullptr)
        repolish(_buttons);
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    _hidden_by_own_hide = false;
    FramelessCustomWindow::showEvent(event);
}

void SettingsDialog::wheelEvent(QWheelEvent* event)
{
    // The panel's geometry is in the central frame's coordinates; the event's are the window's.
    const QWidget* frame = _parameter_section->parentWidget();
    const QPoint position = frame->mapFrom(this, event->position().toPoint());
    if (_parameter_section->geometry().contains(position))
        return;
    auto* scroll_area = qobject_cast<QScrollArea*>(_parameter_section->currentWidget());
    if (scroll_area == nullptr)
        return;
    QWheelEvent forwarded(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                          event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source());
    QApplication::sendEvent(scroll_area->viewport(), &forwarded);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // The window never rejects itself: Escape closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    FramelessCustomWindow::keyPressEvent(event);
}
