#pragma once
#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class ColorEditWidget;
class LabeledAnimatedToggle;
class LabeledHorizontalSlider;
class RowBoxWidget;
class SettingsTabSectionHeader;
class ToolTipCapableRowBoxWidget;

// The eye tracking overlay page of the settings window: the overlay's switch in the title row, colour with
// opacity, radius, the hide-for-streaming switch and the setup guide button. It stores nothing: it shows a
// GazeOverlaySettingsConfig and builds one back from its editors. GUI thread only.
class GazeOverlaySettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit GazeOverlaySettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    // Emits nothing from the page; an outer block of the page's signals stays as it was.
    void updateWithUserSettings(const GazeOverlaySettingsConfig& gaze_overlay_settings_config);
    GazeOverlaySettingsConfig getUserSettingsConfig() const;

    LabeledAnimatedToggle* _gaze_overlay_enabled_toggle = nullptr;
    SettingsTabSectionHeader* _section_appearance = nullptr;
    ColorEditWidget* _gaze_overlay_color_editor = nullptr;
    ToolTipCapableRowBoxWidget* _gaze_overlay_color_edit_widget = nullptr;
    LabeledHorizontalSlider* _gaze_overlay_radius_percentage_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _gaze_overlay_radius_percentage_widget = nullptr;
    SettingsTabSectionHeader* _section_obs = nullptr;
    ToolTipCapableRowBoxWidget* _gaze_overlay_for_streaming_widget = nullptr;
    LabeledAnimatedToggle* _gaze_overlay_for_streaming_toggle = nullptr;
    RowBoxWidget* _gaze_overlay_help_widget = nullptr;

signals:
    void gazeOverlaySetupGuideButtonClicked();

protected:
    QWidget* _createTabTitleSideWidget() override;
};
