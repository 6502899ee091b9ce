#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"

#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ColorEditWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/QSliderNoWheelEvent.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/ClampedInt.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "Hushlens/UIStrings.h"

GazeOverlaySettingsWidget::GazeOverlaySettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::GAZE_OVERLAY_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::GAZE_OVERLAY_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::GAZE_OVERLAY_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
}

QWidget* GazeOverlaySettingsWidget::_createTabTitleSideWidget()
{
    const TrackerActivationToggle::Colors colors = TrackerActivationToggle::tableColors();
    _gaze_overlay_enabled_toggle =
        new LabeledAnimatedToggle(this, true, colors.bar, colors.checked, colors.handle, colors.gradient_checked,
                                  colors.gradient, QColor("#505050"), tr_global(UIStrings::ON()),
                                  tr_global(UIStrings::OFF()));
    connect(_gaze_overlay_enabled_toggle, &LabeledAnimatedToggle::stateToggled, this,
            &SettingsTabInnerWidget::settingsModified);
    return _gaze_overlay_enabled_toggle;
}

void GazeOverlaySettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    const auto& constants = SettingsConstants::live();

    _section_appearance =
        new SettingsTabSectionHeader(tr_global(UIStrings::GAZE_OVERLAY_SETTINGS_SECTION_APPEARANCE_TITLE()), this);
    _gaze_overlay_color_editor = new ColorEditWidget(this);
    connect(_gaze_overlay_color_editor, &ColorEditWidget::valueChanged, this,
            &SettingsTabInnerWidget::settingsModified);
    _gaze_overlay_color_edit_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::GAZE_OVERLAY_COLOR_AND_OPACITY_PARAMETERS()), _gaze_overlay_color_editor, std::nullopt,
        nullptr, tr_global(UIStrings::GAZE_OVERLAY_COLOR_AND_OPACITY_TOOLTIP_TITLE()),
        tr_global(UIStrings::GAZE_OVERLAY_COLOR_AND_OPACITY_TOOLTIP_DESCRIPTION()));
    _gaze_overlay_color_edit_widget->setRowType(toInt(RowBoxType::TOP));
    connect(_gaze_overlay_color_edit_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);

    _gaze_overlay_radius_percentage_labeled_slider = new LabeledHorizontalSlider(
        static_cast<int>(constants.GAZE_OVERLAY_RADIUS_PERCENTAGE_MINIMUM_VALUE()),
        static_cast<int>(constants.GAZE_OVERLAY_RADIUS_PERCENTAGE_MAXIMUM_VALUE()),
        static_cast<int>(constants.GAZE_OVERLAY_RADIUS_PERCENTAGE_DEFAULT_VALUE()), QString(), this);
    connect(_gaze_overlay_radius_percentage_labeled_slider->slider, &QSlider::valueChanged, this,
            &SettingsTabInnerWidget::settingsModified);
    _gaze_overlay_radius_percentage_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::GAZE_OVERLAY_RADIUS_PERCENTAGE_PARAMETER()),
        _gaze_overlay_radius_percentage_labeled_slider, std::nullopt, nullptr,
        tr_global(UIStrings::GAZE_OVERLAY_RADIUS_PERCENTAGE_TOOLTIP_TITLE()),
        tr_global(UIStrings::GAZE_OVERLAY_RADIUS_PERCENTAGE_TOOLTIP_DESCRIPTION()));
    _gaze_overlay_radius_percentage_widget->setRowType(toInt(RowBoxType::BOTTOM));
    connect(_gaze_overlay_radius_percentage_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);

    _section_obs = new SettingsTabSectionHeader(tr_global(UIStrings::GAZE_OVERLAY_SETTINGS_SECTION_OBS_TITLE()), this);
    std::tie(_gaze_overlay_for_streaming_widget, _gaze_overlay_for_streaming_toggle) =
        _buildToggleRowBox(tr_global(UIStrings::GAZE_OVERLAY_FOR_STREAMING()), {},
                           tr_global(UIStrings::GAZE_OVERLAY_FOR_STREAMING_TOOLTIP_TITLE()),
                           tr_global(UIStrings::GAZE_OVERLAY_FOR_STREAMING_TOOLTIP_DESCRIPTION()));
    _gaze_overlay_for_streaming_widget->setRowType(toInt(RowBoxType::TOP));

    auto* setup_guide_button = new BoxShadowPushButton(tr_global(UIStrings::SETUP_GUIDE_BUTTON()), this);
    setup_guide_button->setObjectName("MainButtonOfARowBoxWidget");
    setup_guide_button->setFocusPolicy(Qt::NoFocus);
    connect(setup_guide_button, &QPushButton::clicked, this,
            &GazeOverlaySettingsWidget::gazeOverlaySetupGuideButtonClicked);
    _gaze_overlay_help_widget = new RowBoxWidget(tr_global(UIStrings::SETUP_GUIDE_LABEL()), setup_guide_button);
    _gaze_overlay_help_widget->setRowType(toInt(RowBoxType::BOTTOM));

    auto* bottom_spacing = new QWidget(this);
    bottom_spacing->setObjectName("SettingsTabBottomSpacing");

    QVBoxLayout* layout = _createPageLayoutWithTitleRow();
    layout->addWidget(_section_appearance);
    layout->addWidget(_gaze_overlay_color_edit_widget);
    layout->addWidget(_gaze_overlay_radius_percentage_widget);
    layout->addWidget(_section_obs);
    layout->addWidget(_gaze_overlay_for_streaming_widget);
    layout->addWidget(_gaze_overlay_help_widget);
    layout->addWidget(bottom_spacing);
    adjustSize();
}

void GazeOverlaySettingsWidget::updateWithUserSettings(const GazeOverlaySettingsConfig& gaze_overlay_settings_config)
{
    const GazeOverlaySettingsConfig& config = gaze_overlay_settings_config;
    const bool was_blocked = blockSignals(true);
    _gaze_overlay_enabled_toggle->setChecked(config.gaze_overlay_enabled());
    _gaze_overlay_for_streaming_toggle->setChecked(config.gaze_overlay_for_streaming_enabled());
    // A channel beyond 0..255 would make an invalid colour, read back as transparent black.
    const auto channel = [](std::int64_t value) { return clamped_int(value, 0, 255); };
    _gaze_overlay_color_editor->setColor(QColor(channel(config.gaze_overlay_color_red()),
        channel(config.gaze_overlay_color_green()), channel(config.gaze_overlay_color_blue()),
        channel(config.gaze_overlay_color_alpha())));
    QSlider* radius = _gaze_overlay_radius_percentage_labeled_slider->slider;
    radius->setValue(clamped_int(config.gaze_overlay_radius_percentage(), radius->minimum(), radius->maximum()));
    blockSignals(was_blocked);
}

GazeOverlaySettingsConfig GazeOverlaySettingsWidget::getUserSettingsConfig() const
{
    const QColor color = _gaze_overlay_color_editor->getColor();
    return GazeOverlaySettingsConfig(_gaze_overlay_enabled_toggle->isChecked(),
                                     _gaze_overlay_for_streaming_toggle->isChecked(), color.red(), color.green(),
                                     color.blue(), color.alpha(),
                                     _gaze_overlay_radius_percentage_labeled_slider->slider->value());
}
