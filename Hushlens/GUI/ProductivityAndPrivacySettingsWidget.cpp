#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"

#include <algorithm>
#include <map>

#include <QSlider>
#include <QVBoxLayout>

#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/ImageTooltipWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/QSliderNoWheelEvent.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/UIStrings.h"

namespace {

template <typename Member>
QStringList _button_texts(const std::vector<Member>& order, const std::map<Member, QString>& texts)
{
    QStringList labels;
    for (const Member& member : order)
        labels << tr_global(texts.at(member));
    return labels;
}

// The member's place in its list; every stored member has one.
template <typename Member>
int _position(const std::vector<Member>& order, const Member& member)
{
    const auto found = std::find(order.begin(), order.end(), member);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin());
}

template <typename Member>
Member _at(const std::vector<Member>& order, int position)
{
    return position >= 0 && position < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(position)]
                                                                       : order.front();
}

int _slider_value(const LabeledHorizontalSlider* slider)
{
    return slider->slider->value();
}

// The slider clamps a stored value outside its range to the nearer bound.
void _set_slider(LabeledHorizontalSlider* slider, std::int64_t value)
{
    const std::int64_t clamped = std::clamp<std::int64_t>(value, slider->slider->minimum(), slider->slider->maximum());
    slider->slider->setValue(static_cast<int>(clamped));
}

}   // namespace

ProductivityAndPrivacySettingsWidget::ProductivityAndPrivacySettingsWidget(LocalizedUIStrings* localized_ui_strings,
                                                                           QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
    , _localized_ui_strings(localized_ui_strings)
{
}

void ProductivityAndPrivacySettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _buildWindowSelectingSection();
    _buildMouseJumpSection();
    _buildMouseWarpingSection();
    _buildPrivacyGuardSection();
    _buildPresenceDetectionSection();

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _bottom_spacing = new QWidget(this);
    _bottom_spacing->setObjectName("SettingsTabBottomSpacing");
    for (QWidget* widget : std::initializer_list<QWidget*>{
             _tab_title_widget, _section_mouse_jump, _mouse_jump_row_widget, _mouse_jump_mode_widget,
             _mouse_jump_previous_visualization_mode_widget, _section_mouse_warping, _mouse_warping_row_widget,
             _mouse_warping_hotkey_row_widget, _mouse_warping_touchpad_row_widget, _window_selecting_section,
             _window_selecting_row_widget, _window_selecting_delay_widget, _section_presence_detection,
             _presence_row_widget, _system_lock_timeout_widget, _section_privacy_guard, _privacy_enabled_row_widget,
             _row_privacy_mode_widget, _row_blur_intensity_widget, _row_blur_fade_widget, _row_dim_intensity_widget,
             _row_dim_fade_widget, _visible_area_mode_widget, _visible_area_rectangle_width_widget,
             _visible_area_rectangle_height_widget, _visible_area_circle_diameter_widget, _bottom_spacing})
        layout->addWidget(widget);
    setLayout(layout);
    // Built, filled and read back like the rest, but the feature is not offered.
    _window_selecting_section->hide();
    _window_selecting_row_widget->hide();
    _window_selecting_delay_widget->hide();
    adjustSize();
}

SettingsTabSectionHeader* ProductivityAndPrivacySettingsWidget::_sectionHeader(const QString& title, bool add_beta_label)
{
    return new SettingsTabSectionHeader(tr_global(title), this, add_beta_label);
}

std::pair<ToolTipCapableRowBoxWidget*, LabeledAnimatedToggle*>
ProductivityAndPrivacySettingsWidget::_toggleRow(const QString& feature_name, const QString& tooltip_title,
                                                 const QString& tooltip_description)
{
    return _buildToggleRowBox(tr_global(feature_name), {}, tr_global(tooltip_title), tr_global(tooltip_description));
}

std::pair<LabeledHorizontalSlider*, ToolTipCapableRowBoxWidget*>
ProductivityAndPrivacySettingsWidget::_sliderRow(std::int64_t minimum, std::int64_t maximum, std::int64_t initial,
                                                 const QString& label, const QString& tooltip_title,
                                                 const QString& tooltip_description, std::optional<int> row_type)
{
    auto* slider = new LabeledHorizontalSlider(static_cast<int>(minimum), static_cast<int>(maximum),
                                               static_cast<int>(initial), QString(), this);
    connect(slider->slider, &QSlider::valueChanged, this, &SettingsTabInnerWidget::settingsModified);
    auto* row = new ToolTipCapableRowBoxWidget(tr_global(label), slider, std::nullopt, nullptr, tr_global(tooltip_title),
                                               tooltip_description, nullptr);
    if (row_type)
        row->setRowType(*row_type);
    connect(row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    return {slider, row};
}

std::pair<ConnectedSwitch*, ToolTipCapableRowBoxWidget*>
ProductivityAndPrivacySettingsWidget::_switchRow(const QStringList& button_texts, const QString& label,
                                                 const QString& tooltip_title, const QString& tooltip_description,
                                                 std::optional<int> row_type, bool double_switch)
{
    auto* connected_switch = new ConnectedSwitch(button_texts, this);
    if (double_switch)
        connected_switch->setObjectName("DoubleConnectedSwitch");
    connect(connected_switch, &ConnectedSwitch::selectedChanged, this, &SettingsTabInnerWidget::settingsModified);
    auto* row = new ToolTipCapableRowBoxWidget(tr_global(label), connected_switch, std::nullopt, nullptr,
                                               tr_global(tooltip_title), tr_global(tooltip_description), nullptr);
    if (row_type)
        row->setRowType(*row_type);
    connect(row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    return {connected_switch, row};
}

void ProductivityAndPrivacySettingsWidget::_buildWindowSelectingSection()
{
    const SettingsConstantsTable& constants = SettingsConstants::live();
    _window_selecting_section = _sectionHeader(UIStrings::WINDOW_SELECTING_SETTINGS_GROUP_TITTLE(), true);
    std::tie(_window_selecting_row_widget, _window_selecting_toggle) =
        _toggleRow(UIStrings::WINDOW_SWITCHING_FEATURE_NAME(), UIStrings::WINDOW_SWITCHING_WIDGET_TOOLTIP_TITLE(),
                   UIStrings::WINDOW_SWITCHING_WIDGET_TOOLTIP_DESCRIPTION());
    std::tie(_window_selecting_delay_labeled_slider, _window_selecting_delay_widget) =
        _sliderRow(constants.WINDOW_SELECTING_DELAY_MINIMUM_VALUE(), constants.WINDOW_SELECTING_DELAY_MAXIMUM_VALUE(),
                   constants.WINDOW_SELECTING_DELAY_DEFAULT_VALUE(), UIStrings::WINDOW_SELECTING_DELAY_PARAMETER(),
                   UIStrings::WINDOW_SWITCHING_DELAY_WIDGET_TOOLTIP_TITLE(),
                   tr_global(UIStrings::WINDOW_SWITCHING_DELAY_WIDGET_TOOLTIP_DESCRIPTION()), toInt(RowBoxType::BOTTOM));
}

void ProductivityAndPrivacySettingsWidget::_buildMouseJumpSection()
{
    _section_mouse_jump = _sectionHeader(UIStrings::MOUSE_JUMP_SETTINGS_GROUP_TITLE());
    _section_mouse_jump->setObjectName("TopSettingsTabSectionHeader");
    std::tie(_mouse_jump_row_widget, _mouse_jump_toggle) =
        _toggleRow(UIStrings::MOUSE_JUMP_FEATURE_NAME(), UIStrings::MOUSE_JUMP_WIDGET_TOOLTIP_TITLE(),
                   UIStrings::MOUSE_JUMP_WIDGET_TOOLTIP_DESCRIPTION());
    _mouse_jump_mode_ui_order = {MouseJumpDestinationMode::NewScreenCenter,
                                 MouseJumpDestinationMode::PreviousLocationInScreen};
    std::tie(_mouse_jump_mode_connected_switch, _mouse_jump_mode_widget) =
        _switchRow(_button_texts(_mouse_jump_mode_ui_order, UIStrings::MOUSE_JUMP_MODE_TO_UI_STRING_MAP()),
                   UIStrings::MOUSE_JUMP_MODE_SETTING_TITLE(), UIStrings::MOUSE_JUMP_MODE_WIDGET_TOOLTIP_TITLE(),
                   UIStrings::MOUSE_JUMP_MODE_WIDGET_TOOLTIP_DESCRIPTION(), toInt(RowBoxType::TOP), true);
    _mouse_jump_previous_visualization_modes_ui_order = {MouseJumpVisualizationMode::SemiTransparentPointerClone,
                                                         MouseJumpVisualizationMode::PointerClone,
                                                         MouseJumpVisualizationMode::NoVisualization};
    std::tie(_mouse_jump_previous_visualization_mode_connected_switch, _mouse_jump_previous_visualization_mode_widget) =
        _switchRow(_button_texts(_mouse_jump_previous_visualization_modes_ui_order,
                                 UIStrings::MOUSE_JUMP_PREVIOUS_VISUALIZATION_MODES_TO_UI_STRING_MAP()),
                   UIStrings::MOUSE_JUMP_PREVIOUS_VISUALIZATION_MODE_SETTING_TITLE(),
                   UIStrings::MOUSE_JUMP_PREVIOUS_VISUALIZATION_MODE_TOOLTIP_TITLE(),
                   UIStrings::MOUSE_JUMP_PREVIOUS_VISUALIZATION_MODE_TOOLTIP_DESCRIPTION(), toInt(RowBoxType::BOTTOM),
                   false);
}

void ProductivityAndPrivacySettingsWidget::_buildMouseWarpingSection()
{
    _section_mouse_warping = _sectionHeader(UIStrings::MOUSE_WARPING_SETTINGS_GROUP_TITLE());
    std::tie(_mouse_warping_row_widget, _mouse_warping_toggle) =
        _toggleRow(UIStrings::MOUSE_WARPING_FEATURE_NAME(), UIStrings::MOUSE_WARPING_WIDGET_TOOLTIP_TITLE(),
                   UIStrings::MOUSE_WARPING_WIDGET_TOOLTIP_DESCRIPTION());
    if (GlobalHotkeysManager::instance_exists()) {
        _mouse_warping_hotkey_widget = new HotkeyLabelWidget(
            HOTKEY_INVALID_SPECIFICATION, tr_global(UIStrings::MOUSE_WARPING_SETUP_A_HOTKEY_TEXT()),
            _localized_ui_strings->hotkey_label_widget_ui_strings, Qt::AlignRight, this);
        _mouse_warping_hotkey_widget->setObjectName("MouseWarpingHotkey");
        connect(_mouse_warping_hotkey_widget, &HotkeyLabelWidget::clicked, this,
                &SettingsTabInnerWidget::setHotkeyButtonClicked);
    } else {
        // The label reads key names through the hotkeys manager; a settings window built on its own has none.
        Logger::logw("ProductivityAndPrivacySettingsWidget: no hotkeys manager; the mouse warping hotkey is not shown");
    }
    _mouse_warping_hotkey_row_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::MOUSE_WARPING_SETTING_HOTKEY()), _mouse_warping_hotkey_widget, std::nullopt, nullptr,
        tr_global(UIStrings::MOUSE_WARPING_SETTING_HOTKEY_TITLE()),
        tr_global(UIStrings::MOUSE_WARPING_SETTING_HOTKEY_DESCRIPTION()), nullptr);
    connect(_mouse_warping_hotkey_row_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _mouse_warping_hotkey_row_widget->setRowType(toInt(RowBoxType::TOP));
    _mouse_warping_touchpad_modes_ui_order = {false, true};
    std::tie(_mouse_warping_touchpad_mode_connected_switch, _mouse_warping_touchpad_row_widget) =
        _switchRow(_button_texts(_mouse_warping_touchpad_modes_ui_order,
                                 UIStrings::MOUSE_WARPING_TOUCHPAD_MODES_TO_UI_STRING_MAP()),
                   UIStrings::MOUSE_WARPING_TOUCHPAD_WARPING(), UIStrings::MOUSE_WARPING_TOUCHPAD_WARPING_TITLE(),
                   UIStrings::MOUSE_WARPING_TOUCHPAD_WARPING_DESCRIPTION(), toInt(RowBoxType::BOTTOM), true);
}

void ProductivityAndPrivacySettingsWidget::_buildPrivacyGuardSection()
{
    const SettingsConstantsTable& c = SettingsConstants::live();
    _section_privacy_guard = _sectionHeader(UIStrings::PRIVACY_GUARD_SETTINGS_GROUP_TITTLE());
    std::tie(_privacy_enabled_row_widget, _privacy_enabled_toggle) =
        _toggleRow(UIStrings::PRIVACY_VIEW_FEATURE_NAME(), UIStrings::PRIVACY_ENABLED_WIDGET_TOOLTIP_TITLE(),
                   UIStrings::PRIVACY_ENABLED_WIDGET_TOOLTIP_DESCRIPTION());
    _privacy_modes_ui_order = {PrivacyMode::Blur, PrivacyMode::Dim};
    std::tie(_privacy_mode_connected_switch, _row_privacy_mode_widget) =
        _switchRow(_button_texts(_privacy_modes_ui_order, UIStrings::PRIVACY_MODE_TO_UI_STRING_MAP()),
                   UIStrings::MODE_SELECTION_FEATURE_NAME(), UIStrings::PRIVACY_MODE_WIDGET_TOOLTIP_TITLE(),
                   UIStrings::PRIVACY_MODE_WIDGET_TOOLTIP_DESCRIPTION(), toInt(RowBoxType::TOP), true);
    const int middle = toInt(RowBoxType::MIDDLE);
    const int bottom = toInt(RowBoxType::BOTTOM);
    std::tie(_blur_intensity_labeled_slider, _row_blur_intensity_widget) =
        _sliderRow(c.BLUR_INTENSITY_MINIMUM_VALUE(), c.BLUR_INTENSITY_MAXIMUM_VALUE(), c.BLUR_INTENSITY_DEFAULT_VALUE(),
                   UIStrings::BLUR_INTENSITY_PARAMETER(), UIStrings::BLUR_INTENSITY_WIDGET_TOOLTIP_TITLE(),
                   BLUR_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, middle);
    std::tie(_blur_fade_labeled_slider, _row_blur_fade_widget) =
        _sliderRow(c.BLUR_FADE_MINIMUM_VALUE(), c.BLUR_FADE_MAXIMUM_VALUE(), c.BLUR_FADE_DEFAULT_VALUE(),
                   UIStrings::BLUR_FADE_PARAMETER(), UIStrings::BLUR_FADE_WIDGET_TOOLTIP_TITLE(),
                   BLUR_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, bottom);
    std::tie(_dim_intensity_labeled_slider, _row_dim_intensity_widget) =
        _sliderRow(c.DIM_INTENSITY_MINIMUM_VALUE(), c.DIM_INTENSITY_MAXIMUM_VALUE(), c.DIM_INTENSITY_DEFAULT_VALUE(),
                   UIStrings::DIM_INTENSITY_PARAMETER(), UIStrings::DIM_INTENSITY_WIDGET_TOOLTIP_TITLE(),
                   DIM_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, middle);
    std::tie(_dim_fade_labeled_slider, _row_dim_fade_widget) =
        _sliderRow(c.DIM_FADE_MINIMUM_VALUE(), c.DIM_FADE_MAXIMUM_VALUE(), c.DIM_FADE_DEFAULT_VALUE(),
                   UIStrings::DIM_FADE_PARAMETER(), UIStrings::DIM_FADE_WIDGET_TOOLTIP_TITLE(),
                   DIM_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, bottom);
    _visible_area_modes_ui_order = {VisibleAreaMode::Rectangular, VisibleAreaMode::Circular, VisibleAreaMode::Window};
    std::tie(_visible_area_mode_connected_switch, _visible_area_mode_widget) =
        _switchRow(_button_texts(_visible_area_modes_ui_order, UIStrings::VISIBLE_AREA_MODE_TO_UI_STRING_MAP()),
                   UIStrings::VISIBLE_AREA_FEATURE_NAME(), UIStrings::VISIBLE_AREA_WIDGET_TOOLTIP_TITLE(),
                   UIStrings::VISIBLE_AREA_WIDGET_TOOLTIP_DESCRIPTION(), std::nullopt, false);
    std::tie(_visible_area_rectangle_width_labeled_slider, _visible_area_rectangle_width_widget) =
        _sliderRow(c.RECTANGLE_WIDTH_MINIMUM_VALUE(), c.RECTANGLE_WIDTH_MAXIMUM_VALUE(),
                   c.RECTANGLE_WIDTH_DEFAULT_VALUE(), UIStrings::RECTANGLE_WIDTH_PARAMETER(),
                   UIStrings::VISIBLE_AREA_RECTANGLE_WIDTH_WIDGET_TOOLTIP_TITLE(),
                   RECT_WIDTH_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, middle);
    std::tie(_visible_area_rectangle_height_labeled_slider, _visible_area_rectangle_height_widget) =
        _sliderRow(c.RECTANGLE_HEIGHT_MINIMUM_VALUE(), c.RECTANGLE_HEIGHT_MAXIMUM_VALUE(),
                   c.RECTANGLE_HEIGHT_DEFAULT_VALUE(), UIStrings::RECTANGLE_HEIGHT_PARAMETER(),
                   UIStrings::VISIBLE_AREA_RECTANGLE_HEIGHT_WIDGET_TOOLTIP_TITLE(),
                   RECT_HEIGHT_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, bottom);
    std::tie(_visible_area_circle_diameter_labeled_slider, _visible_area_circle_diameter_widget) =
        _sliderRow(c.CIRCLE_DIAMETER_MINIMUM_VALUE(), c.CIRCLE_DIAMETER_MAXIMUM_VALUE(),
                   c.CIRCLE_DIAMETER_DEFAULT_VALUE(), UIStrings::CIRCLE_RADIUS_PARAMETER(),
                   UIStrings::VISIBLE_AREA_CIRCLE_DIAMETER_WIDGET_TOOLTIP_TITLE(),
                   CIRCLE_DIAMETER_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, bottom);
}

void ProductivityAndPrivacySettingsWidget::_buildPresenceDetectionSection()
{
    const SettingsConstantsTable& c = SettingsConstants::live();
    _section_presence_detection = _sectionHeader(UIStrings::PRESENCE_DETECTION_SETTINGS_GROUP_TITTLE());
    std::tie(_presence_row_widget, _presence_detection_toggle_widget) =
        _toggleRow(UIStrings::PRESENCE_DETECTION_FEATURE_NAME(), UIStrings::PRESENCE_DETECTION_WIDGET_TOOLTIP_TITLE(),
                   UIStrings::PRESENCE_DETECTION_WIDGET_TOOLTIP_DESCRIPTION());
    _presence_row_widget->setRowType(toInt(RowBoxType::BOTTOM));
    std::tie(_system_lock_labeled_slider, _system_lock_timeout_widget) =
        _sliderRow(c.SYSTEM_LOCK_TIMEOUT_MINIMUM_VALUE(), c.SYSTEM_LOCK_TIMEOUT_MAXIMUM_VALUE(),
                   c.SYSTEM_LOCK_TIMEOUT_DEFAULT_VALUE(), UIStrings::PRESENCE_DETECTION_LOCK_TIMEOUT(),
                   UIStrings::PRESENCE_DETECTION_LOCK_TIMEOUT_WIDGET_TOOLTIP_TITLE(),
                   tr_global(UIStrings::PRESENCE_DETECTION_LOCK_TIMEOUT_WIDGET_TOOLTIP_DESCRIPTION()),
                   toInt(RowBoxType::BOTTOM));
}

std::vector<CustomTooltipWidget*> ProductivityAndPrivacySettingsWidget::createCustomTooltips()
{
    const std::pair<const QString&, QString> entries[] = {
        {BLUR_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, UIStrings::BLUR_INTENSITY_WIDGET_TOOLTIP_DESCRIPTION()},
        {BLUR_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, UIStrings::BLUR_FADE_WIDGET_TOOLTIP_DESCRIPTION()},
        {DIM_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, UIStrings::DIM_INTENSITY_WIDGET_TOOLTIP_DESCRIPTION()},
        {DIM_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, UIStrings::DIM_FADE_WIDGET_TOOLTIP_DESCRIPTION()},
        {RECT_WIDTH_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID, UIStrings::VISIBLE_AREA_RECTANGLE_WIDTH_WIDGET_TOOLTIP_DESCRIPTION()},
        {RECT_HEIGHT_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID,
         UIStrings::VISIBLE_AREA_RECTANGLE_HEIGHT_WIDGET_TOOLTIP_DESCRIPTION()},
        {CIRCLE_DIAMETER_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID,
         UIStrings::VISIBLE_AREA_CIRCLE_DIAMETER_WIDGET_TOOLTIP_DESCRIPTION()},
    };
    const char* const pictures[] = {":/Icons/blur_intensity.png",  ":/Icons/blur_fade.png",
                                    ":/Icons/dim_intensity.png",   ":/Icons/dim_fade.png",
                                    ":/Icons/rectangle_width.png", ":/Icons/rectangle_height.png",
                                    ":/Icons/circle_diameter.png"};
    std::vector<CustomTooltipWidget*> tooltips;
    for (std::size_t index = 0; index < std::size(entries); ++index)
        tooltips.push_back(new ImageTooltipWidget(entries[index].first, tr_global(entries[index].second),
                                                  QString::fromLatin1(pictures[index])));
    return tooltips;
}

void ProductivityAndPrivacySettingsWidget::updateWithUserSettings(
    const ProductivityAndPrivacySettingsConfig& user_settings_config, const HotkeysSettingsConfig& hotkey_settings_config)
{
    const ProductivityAndPrivacySettingsConfig& c = user_settings_config;
    _hotkeys_settings_config = hotkey_settings_config;
    const bool previous = blockSignals(true);
    _window_selecting_toggle->setChecked(c.window_switching_enabled());
    _mouse_jump_toggle->setChecked(c.mouse_jump_enabled());
    _mouse_warping_toggle->setChecked(c.mouse_warping_enabled());
    _set_slider(_window_selecting_delay_labeled_slider, c.window_switching_delay());
    _mouse_jump_mode_connected_switch->select(_position(_mouse_jump_mode_ui_order, c.mouse_jump_mode()));
    _mouse_jump_previous_visualization_mode_connected_switch->select(
        _position(_mouse_jump_previous_visualization_modes_ui_order, c.mouse_jump_previous_visualization_mode()));
    _mouse_warping_touchpad_mode_connected_switch->select(
        _position(_mouse_warping_touchpad_modes_ui_order, c.mouse_warp_on_touchpad_touch()));
    if (_mouse_warping_hotkey_widget != nullptr)
        _mouse_warping_hotkey_widget->setHotkeySpecification(hotkey_settings_config.mouse_warping_hotkeys().hotkey_1());
    _privacy_enabled_toggle->setChecked(c.privacy_view_enabled());
    _privacy_mode_connected_switch->select(_position(_privacy_modes_ui_order, c.privacy_mode()));
    _visible_area_mode_connected_switch->select(_position(_visible_area_modes_ui_order, c.visible_area_mode()));
    _presence_detection_toggle_widget->setChecked(c.presence_detection_enabled());
    _set_slider(_blur_intensity_labeled_slider, c.blur_intensity());
    _set_slider(_blur_fade_labeled_slider, c.blur_fade());
    _set_slider(_dim_intensity_labeled_slider, c.dim_intensity());
    _set_slider(_dim_fade_labeled_slider, c.dim_fade());
    _set_slider(_visible_area_rectangle_width_labeled_slider, c.rectangle_width());
    _set_slider(_visible_area_rectangle_height_labeled_slider, c.rectangle_height());
    _set_slider(_visible_area_circle_diameter_labeled_slider, c.circle_diameter());
    _set_slider(_system_lock_labeled_slider, c.system_lock_timeout());
    blockSignals(previous);
}

ProductivityAndPrivacySettingsConfig ProductivityAndPrivacySettingsWidget::getUserSettingsConfig() const
{
    return ProductivityAndPrivacySettingsConfig(
        _window_selecting_toggle->isChecked(), _mouse_jump_toggle->isChecked(), _mouse_warping_toggle->isChecked(),
        _slider_value(_window_selecting_delay_labeled_slider),
        _at(_mouse_jump_mode_ui_order, _mouse_jump_mode_connected_switch->selectedId()),
        _at(_mouse_jump_previous_visualization_modes_ui_order,
            _mouse_jump_previous_visualization_mode_connected_switch->selectedId()),
        _at(_mouse_warping_touchpad_modes_ui_order, _mouse_warping_touchpad_mode_connected_switch->selectedId()),
        _privacy_enabled_toggle->isChecked(), _at(_privacy_modes_ui_order, _privacy_mode_connected_switch->selectedId()),
        _at(_visible_area_modes_ui_order, _visible_area_mode_connected_switch->selectedId()),
        _presence_detection_toggle_widget->isChecked(), _slider_value(_blur_intensity_labeled_slider),
        _slider_value(_blur_fade_labeled_slider), _slider_value(_dim_intensity_labeled_slider),
        _slider_value(_dim_fade_labeled_slider), _slider_value(_visible_area_rectangle_width_labeled_slider),
        _slider_value(_visible_area_rectangle_height_labeled_slider),
        _slider_value(_visible_area_circle_diameter_labeled_slider), _slider_value(_system_lock_labeled_slider));
}
