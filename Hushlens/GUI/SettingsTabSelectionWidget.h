#pragma once
#include <array>
#include <utility>

#include <QWidget>

#include "Hushlens/GUI/SettingsDialogTabs.h"

class QButtonGroup;
class QPushButton;
class ToolTipCapablePushButton;
class TrackerActivationToggle;

// The settings window's tab column: the product logo, one checkable button per tab in catalogue order under the
// two group titles, the tracker switch inside the Zevarez button and, at the foot, the update link. From the end of
// construction exactly one button is on. It reports the chosen tab and relays the buttons' hover texts; it marks
// tabs with unsaved changes when asked. GUI thread only.
class SettingsTabSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsTabSelectionWidget(QWidget* parent = nullptr);

    // Rebuilds every button text: " *" after the name of each tab whose group the record carries.
    void updateModifiedStatus(const SettingsConfig& modifiedStatus);
    // Switches the tab's button on; already on: nothing happens.
    void selectTab(SettingsContentTabEnum tab);
    void setSoftwareUpdateAvailable(bool available);

    ToolTipCapablePushButton* tabButton(SettingsContentTabEnum tab) const;
    // The sheet's full width; a narrow window may give the column less, down to its buttons.
    QSize sizeHint() const override;

    QButtonGroup* _button_group = nullptr;
    ToolTipCapablePushButton* _tracker_tab_button = nullptr;
    ToolTipCapablePushButton* _in_game_camera_tab_button = nullptr;
    ToolTipCapablePushButton* _gaze_overlay_tab_button = nullptr;
    ToolTipCapablePushButton* _productivity_and_privacy_tab_button = nullptr;
    ToolTipCapablePushButton* _game_connections_tab_button = nullptr;
    ToolTipCapablePushButton* _hotkeys_tab_button = nullptr;
    ToolTipCapablePushButton* _system_tab_button = nullptr;
    ToolTipCapablePushButton* _help_tab_button = nullptr;
    ToolTipCapablePushButton* _about_tab_button = nullptr;
    QPushButton* _software_update_available_button = nullptr;
    TrackerActivationToggle* _tracker_activation_toggle = nullptr;

signals:
    void selectedTabToggled(int tab_id);
    void toolTipNeedsUpdate(const QString& title, const QString& description);
    void trackerActivationStateChanged(bool active);

private slots:
    void _onButtonChecked(int id, bool checked);

private:
    using ButtonMember = ToolTipCapablePushButton* SettingsTabSelectionWidget::*;
    // Each tab's button member; the one place a tab is tied to its button.
    static const std::array<std::pair<SettingsContentTabEnum, ButtonMember>, 9> TAB_BUTTONS;

    static QString _buttonText(SettingsContentTabEnum tab, bool modified);
};
