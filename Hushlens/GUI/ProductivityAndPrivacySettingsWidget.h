#pragma once
#include <optional>
#include <vector>

#include <QString>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class ConnectedSwitch;
class CustomTooltipWidget;
class HotkeyLabelWidget;
class LabeledAnimatedToggle;
class LabeledHorizontalSlider;
class LocalizedUIStrings;
class SettingsTabSectionHeader;
class ToolTipCapableRowBoxWidget;

// Tooltip identifiers: each slider row of the privacy view names its picture tooltip by the constant's own name.
inline const QString BLUR_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID = QStringLiteral("BLUR_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID");
inline const QString BLUR_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID = QStringLiteral("BLUR_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID");
inline const QString DIM_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID = QStringLiteral("DIM_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID");
inline const QString DIM_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID = QStringLiteral("DIM_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID");
inline const QString RECT_WIDTH_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID = QStringLiteral("RECT_WIDTH_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID");
inline const QString RECT_HEIGHT_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID = QStringLiteral("RECT_HEIGHT_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID");
inline const QString CIRCLE_DIAMETER_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID = QStringLiteral("CIRCLE_DIAMETER_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID");

// The productivity and privacy page of the settings window: pointer jumps, mouse warping, presence detection and
// the privacy view, plus the window selecting section, which is built, filled and read back but never shown. No
// row depends on another. Every editor is relayed straight into settingsModified(). GUI thread only.
class ProductivityAndPrivacySettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    ProductivityAndPrivacySettingsWidget(LocalizedUIStrings* localized_ui_strings, QWidget* parent = nullptr);

    void initialize() override;

    // Seven new parentless picture tooltips; the caller takes them over.
    std::vector<CustomTooltipWidget*> createCustomTooltips();
    // With the page's own signals blocked; only `hotkey_1` of the mouse warping hotkeys is shown.
    void updateWithUserSettings(const ProductivityAndPrivacySettingsConfig& user_settings_config,
                                const HotkeysSettingsConfig& hotkey_settings_config);
    // Read from the widgets (sliders give their clamped values).
    ProductivityAndPrivacySettingsConfig getUserSettingsConfig() const;
    // The hotkeys record of the last fill; only its mouse warping hotkey_1 is shown, none is read back.
    const std::optional<HotkeysSettingsConfig>& hotkeysSettingsConfig() const { return _hotkeys_settings_config; }

    SettingsTabSectionHeader* _window_selecting_section = nullptr;
    ToolTipCapableRowBoxWidget* _window_selecting_row_widget = nullptr;
    LabeledAnimatedToggle* _window_selecting_toggle = nullptr;
    LabeledHorizontalSlider* _window_selecting_delay_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _window_selecting_delay_widget = nullptr;

    SettingsTabSectionHeader* _section_mouse_jump = nullptr;
    ToolTipCapableRowBoxWidget* _mouse_jump_row_widget = nullptr;
    LabeledAnimatedToggle* _mouse_jump_toggle = nullptr;
    std::vector<MouseJumpDestinationMode> _mouse_jump_mode_ui_order;
    ConnectedSwitch* _mouse_jump_mode_connected_switch = nullptr;
    ToolTipCapableRowBoxWidget* _mouse_jump_mode_widget = nullptr;
    std::vector<MouseJumpVisualizationMode> _mouse_jump_previous_visualization_modes_ui_order;
    ConnectedSwitch* _mouse_jump_previous_visualization_mode_connected_switch = nullptr;
    ToolTipCapableRowBoxWidget* _mouse_jump_previous_visualization_mode_widget = nullptr;

    SettingsTabSectionHeader* _section_mouse_warping = nullptr;
    ToolTipCapableRowBoxWidget* _mouse_warping_row_widget = nullptr;
    LabeledAnimatedToggle* _mouse_warping_toggle = nullptr;
    HotkeyLabelWidget* _mouse_warping_hotkey_widget = nullptr;   // none without the hotkeys manager
    ToolTipCapableRowBoxWidget* _mouse_warping_hotkey_row_widget = nullptr;
    std::vector<bool> _mouse_warping_touchpad_modes_ui_order;
    ConnectedSwitch* _mouse_warping_touchpad_mode_connected_switch = nullptr;
    ToolTipCapableRowBoxWidget* _mouse_warping_touchpad_row_widget = nullptr;

    SettingsTabSectionHeader* _section_privacy_guard = nullptr;
    ToolTipCapableRowBoxWidget* _privacy_enabled_row_widget = nullptr;
    LabeledAnimatedToggle* _privacy_enabled_toggle = nullptr;
    std::vector<PrivacyMode> _privacy_modes_ui_order;
    ConnectedSwitch* _privacy_mode_connected_switch = nullptr;
    ToolTipCapableRowBoxWidget* _row_privacy_mode_widget = nullptr;
    LabeledHorizontalSlider* _blur_intensity_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _row_blur_intensity_widget = nullptr;
    LabeledHorizontalSlider* _blur_fade_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _row_blur_fade_widget = nullptr;
    LabeledHorizontalSlider* _dim_intensity_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _row_dim_intensity_widget = nullptr;
    LabeledHorizontalSlider* _dim_fade_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _row_dim_fade_widget = nullptr;
    std::vector<VisibleAreaMode> _visible_area_modes_ui_order;
    ConnectedSwitch* _visible_area_mode_connected_switch = nullptr;
    ToolTipCapableRowBoxWidget* _visible_area_mode_widget = nullptr;
    LabeledHorizontalSlider* _visible_area_rectangle_width_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _visible_area_rectangle_width_widget = nullptr;
    LabeledHorizontalSlider* _visible_area_rectangle_height_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _visible_area_rectangle_height_widget = nullptr;
    LabeledHorizontalSlider* _visible_area_circle_diameter_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _visible_area_circle_diameter_widget = nullptr;

    SettingsTabSectionHeader* _section_presence_detection = nullptr;
    ToolTipCapableRowBoxWidget* _presence_row_widget = nullptr;
    LabeledAnimatedToggle* _presence_detection_toggle_widget = nullptr;
    LabeledHorizontalSlider* _system_lock_labeled_slider = nullptr;
    ToolTipCapableRowBoxWidget* _system_lock_timeout_widget = nullptr;

    QWidget* _bottom_spacing = nullptr;

private:
    void _buildWindowSelectingSection();
    void _buildMouseJumpSection();
    void _buildMouseWarpingSection();
    void _buildPrivacyGuardSection();
    void _buildPresenceDetectionSection();

    SettingsTabSectionHeader* _sectionHeader(const QString& title, bool add_beta_label = false);
    std::pair<ToolTipCapableRowBoxWidget*, LabeledAnimatedToggle*> _toggleRow(const QString& feature_name,
                                                                             const QString& tooltip_title,
                                                                             const QString& tooltip_description);
    // A slider in the setting's own units, range and start value from the live constants.
    std::pair<LabeledHorizontalSlider*, ToolTipCapableRowBoxWidget*>
    _sliderRow(std::int64_t minimum, std::int64_t maximum, std::int64_t initial, const QString& label,
               const QString& tooltip_title, const QString& tooltip_description, std::optional<int> row_type);
    std::pair<ConnectedSwitch*, ToolTipCapableRowBoxWidget*>
    _switchRow(const QStringList& button_texts, const QString& label, const QString& tooltip_title,
               const QString& tooltip_description, std::optional<int> row_type, bool double_switch);

    LocalizedUIStrings* _localized_ui_strings = nullptr;
    std::optional<HotkeysSettingsConfig> _hotkeys_settings_config;
};
