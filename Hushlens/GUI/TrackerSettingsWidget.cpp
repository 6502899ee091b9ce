#include "Hushlens/GUI/TrackerSettingsWidget.h"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/QSliderNoWheelEvent.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/UnitsAwareValidators.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/CameraPlacementTooltipWidget.h"
#include "Hushlens/GUI/CameraTiltSelectionWidget.h"
#include "Hushlens/GUI/EyesIndicatorWidget.h"
#include "Hushlens/GUI/ScreenCameraPlacementWidget.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

// One detailed head filter row: the field's first text and its label (and tooltip title, where it differs).
struct DetailedRowText
{
    QLineEdit* TrackerSettingsWidget::*line_edit;
    ToolTipCapableRowBoxWidget* TrackerSettingsWidget::*row;
    const char* initial_text;
    const char* label;
    const char* tooltip_title;
};

// In creation order.
const DetailedRowText DETAILED_ROWS[] = {
    {&TrackerSettingsWidget::_head_tracking_translation_beta_line_edit,
     &TrackerSettingsWidget::_head_tracking_translation_beta_row_widget, "0.0", "Head Tracking Translation Beta",
     nullptr},
    {&TrackerSettingsWidget::_head_tracking_translation_fcmin_line_edit,
     &TrackerSettingsWidget::_head_tracking_translation_fcmin_row_widget, "1.0", "Head Tracking Translation Fcmin",
     nullptr},
    {&TrackerSettingsWidget::_head_tracking_rotation_beta_line_edit,
     &TrackerSettingsWidget::_head_tracking_rotation_beta_row_widget, "0.0", "Head Tracking Rotation Beta", nullptr},
    {&TrackerSettingsWidget::_head_tracking_rotation_fcmin_line_edit,
     &TrackerSettingsWidget::_head_tracking_rotation_fcmin_row_widget, "1.0", "Head Tracking Rotation Fcmin",
     nullptr},
    {&TrackerSettingsWidget::_head_rotation_adaptive_exponent_line_edit,
     &TrackerSettingsWidget::_head_rotation_adaptive_exponent_row_widget, "2.2", "E: Head Filter Exponent", nullptr},
    {&TrackerSettingsWidget::_head_rotation_adaptive_importance_line_edit,
     &TrackerSettingsWidget::_head_rotation_adaptive_importance_row_widget, "1.0", "I: Head Filter Importance",
     nullptr},
    {&TrackerSettingsWidget::_head_rotation_adaptive_normalization_speed_line_edit,
     &TrackerSettingsWidget::_head_rotation_adaptive_normalization_speed_row_widget, "1.0",
     "R: Head Rotation Change for Full Speed (deg)", nullptr},
    {&TrackerSettingsWidget::_head_rotation_adaptive_max_cutoff_freq_hz_line_edit,
     &TrackerSettingsWidget::_head_rotation_adaptive_max_cutoff_freq_hz_row_widget, "10.0",
     "f: Head Filter Full Speed Cutoff Freq (Hz)", "f:Head Filter Full Speed Cutoff Freq (Hz)"},
    {&TrackerSettingsWidget::_head_stability_override_line_edit,
     &TrackerSettingsWidget::_head_stability_override_row_widget, "1.0",
     "Set to +1 to apply. Set -1 to ignore params below.", nullptr},
    {&TrackerSettingsWidget::_head_rotation_adaptive_deadzone_line_edit,
     &TrackerSettingsWidget::_head_rotation_adaptive_deadzone_row_widget, "-1.0", "d: Head Filter Deadzone (deg)",
     nullptr},
};

void _setRowType(RowBoxWidget* row, RowBoxType type)
{
    row->setRowType(toInt(type));
}

}   // namespace

TrackerSettingsWidget::TrackerSettingsWidget(LocalizedUIStrings* localized_ui_strings, bool show_detailed_filter_ui,
                                             QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::TRACKER_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::TRACKER_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::TRACKER_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
    , _localized_ui_strings(localized_ui_strings)
    , _show_detailed_filter_ui(show_detailed_filter_ui)
{
}

QWidget* TrackerSettingsWidget::_createTabTitleSideWidget()
{
    // Follows every other tracker toggle by itself; switching it is no edit of the page.
    _tracker_activation_toggle = new TrackerActivationToggle(this);
    return _tracker_activation_toggle;
}

void TrackerSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _buildGeneralInputAndPlacementSections();
    _buildDetailedRowsTrackedEyesAndLayout();
    _localized_ui_strings = nullptr;
}

ToolTipCapableRowBoxWidget* TrackerSettingsWidget::_standardRow(const QString& label, QWidget* control,
                                                                const QString& tooltip_title,
                                                                const QString& tooltip_description)
{
    auto* row = new ToolTipCapableRowBoxWidget(label, control, std::nullopt, nullptr, tooltip_title,
                                               tooltip_description, nullptr);
    connect(row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    return row;
}

void TrackerSettingsWidget::_buildGeneralInputAndPlacementSections()
{
    _quick_setup_button = new QPushButton(tr_global(UIStrings::TRACKER_SETTINGS_QUICK_SETUP_BUTTON_TEXT()), this);
    _quick_setup_button->setObjectName(QStringLiteral("MainButtonOfARowBoxWidget"));
    _quick_setup_widget = _standardRow(tr_global(UIStrings::QUICK_SETUP()), _quick_setup_button,
                                       tr_global(UIStrings::TRACKER_SETTINGS_QUICK_SETUP_BUTTON_TOOLTIP_TITLE()),
                                       tr_global(UIStrings::TRACKER_SETTINGS_QUICK_SETUP_BUTTON_TOOLTIP_DESCRIPTION()));
    connect(_quick_setup_button, &QPushButton::clicked, this, &TrackerSettingsWidget::quickSetupCalled);
    _quick_setup_widget->setObjectName(QStringLiteral("ToolTipCapableRowBoxWidget"));

    _current_game_connection_widget = _buildCurrentGameConnectionWidget();

    _section_general = new SettingsTabSectionHeader(tr_global(UIStrings::CALIBRATION_AND_FILTERING_GROUP_TITLE()), this,
                                                    false, Info::show_powered_by_corvane_branding_in_ui());
    _section_input = new SettingsTabSectionHeader(tr_global(UIStrings::CAMERA_TAB_INPUT_SECTION_TITTLE()), this);

    _camera_configuration_widgets = new CameraConfigurationWidgets(this);
    connect(_camera_configuration_widgets, &CameraConfigurationWidgets::settingsModified, this,
            &SettingsTabInnerWidget::settingsModified);

    CameraConfigurationWidgets* camera = _camera_configuration_widgets;
    _video_selection_and_preview = new ToolTipCapableFramedBoxWidget(
        tr_global(UIStrings::VIDEO_INPUT_TITTLE()), camera->_video_preview_widget, camera->_camera_combo,
        tr_global(UIStrings::VIDEO_SELECTION_TOOLTIP_TITTLE()), tr_global(UIStrings::VIDEO_SELECTION_TOOLTIP_DESCRIPTION()),
        this);
    connect(_video_selection_and_preview, &ToolTipCapableFramedBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _video_selection_and_preview->setObjectName(QStringLiteral("VideoSelectionFramedBox"));

    _camera_access_mode_row_widget =
        _standardRow(tr_global(UIStrings::VIDEO_SELECTION_ACCESS_TOOLTIP_TITLE()), camera->_camera_access_mode,
                     tr_global(UIStrings::VIDEO_SELECTION_ACCESS_TOOLTIP_TITLE()),
                     tr_global(UIStrings::VIDEO_SELECTION_ACCESS_TOOLTIP_DESCRIPTION()));
    _setRowType(_camera_access_mode_row_widget, RowBoxType::TOP);
    _video_format_row_widget = _standardRow(
        tr_global(UIStrings::VIDEO_SELECTION_RESOLUTION_AND_FRAMERATE_TOOLTIP_TITLE()), camera->_video_format_combo,
        tr_global(UIStrings::VIDEO_SELECTION_RESOLUTION_AND_FRAMERATE_TOOLTIP_TITLE()),
        tr_global(UIStrings::VIDEO_SELECTION_RESOLUTION_AND_FRAMERATE_TOOLTIP_DESCRIPTION()));
    _setRowType(_video_format_row_widget, RowBoxType::MIDDLE);
    _mirror_video_row_widget =
        _standardRow(tr_global(UIStrings::MIRROR_VIDEO_LABEL()), camera->_mirror_video_toggle,
                     tr_global(UIStrings::MIRROR_VIDEO_TOOLTIP_TITLE()), tr_global(UIStrings::MIRROR_VIDEO_TOOLTIP_DESCRIPTION()));
    _setRowType(_mirror_video_row_widget, RowBoxType::BOTTOM);
    _network_connection_mode_row_widget =
        _standardRow(tr_global(UIStrings::NETWORK_CONNECTION_MODE()), camera->_network_connection_mode,
                     tr_global(UIStrings::NETWORK_CONNECTION_MODE_TOOLTIP_TITLE()),
                     tr_global(UIStrings::NETWORK_CONNECTION_MODE_TOOLTIP_DESCRIPTION()));
    _setRowType(_network_connection_mode_row_widget, RowBoxType::TOP);
    _ip_edit_row_widget =
        _standardRow(tr_global(UIStrings::NETWORK_DEVICE_IP_ADDRESS()), camera->_ip_edit_widget,
                     tr_global(UIStrings::NETWORK_DEVICE_IP_ADDRESS_TOOLTIP_TITLE()),
                     tr_global(UIStrings::NETWORK_DEVICE_IP_ADDRESS_TOOLTIP_DESCRIPTION()));
    _setRowType(_ip_edit_row_widget, RowBoxType::BOTTOM);

    _camera_placement_input =
        new SettingsTabSectionHeader(tr_global(UIStrings::CAMERA_PLACEMENT_SECTION_TITTLE()), this);
    _screen_camera_placement_widget = new ScreenCameraPlacementWidget(true, std::nullopt, this);
    connect(_screen_camera_placement_widget->interactive_widget,
            &ScreenCameraPlacementInteractiveWidget::settingsModified, this, &SettingsTabInnerWidget::settingsModified);
    connect(_screen_camera_placement_widget->interactive_widget,
            &ScreenCameraPlacementInteractiveWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    // The description names the placement tooltip content, which the pane shows in place of a text.
    _screen_camera_placement_frame_widget = new ToolTipCapableFramedBoxWidget(
        tr_global(UIStrings::CAMERA_PLACEMENT_TITTLE()), _screen_camera_placement_widget, nullptr,
        tr_global(UIStrings::CAMERA_PLACEMENT_TOOLTIP_TITTLE()),
        CameraPlacementTooltipWidget::CAMERA_PLACEMENT_TOOLTIP_IDENTIFIER, this);
    connect(_screen_camera_placement_frame_widget, &ToolTipCapableFramedBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    for (ToolTipCapableFramedBoxWidget* box : {_video_selection_and_preview, _screen_camera_placement_frame_widget}) {
        // Nothing is reported missing until the main window says so.
        box->setConfigurationNeededFeedback(false);
    }

    _camera_tilt_widget = new CameraTiltSelectionWidget(this);
    connect(_camera_tilt_widget, &CameraTiltSelectionWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _camera_tilt_connected_switch = _camera_tilt_widget->getConnectedSwitch();
    // First, so the change the page reports already reads back the pressed segment.
    connect(_camera_tilt_connected_switch, &ConnectedSwitch::selectedChanged, this,
            [this] { _unlisted_camera_tilt.reset(); });
    connect(_camera_tilt_connected_switch, &ConnectedSwitch::selectedChanged, this,
            &SettingsTabInnerWidget::settingsModified);
    // The segment shown for a stored tilt no segment stands for is checked already: its press changes no selection,
    // yet it is the user's pick.
    connect(_camera_tilt_connected_switch, &ConnectedSwitch::segmentPressed, this, [this] {
        if (_unlisted_camera_tilt) {
            _unlisted_camera_tilt.reset();
            emit settingsModified();
        }
    });

    const auto& constants = SettingsConstants::live();
    auto make_slider = [this](std::int64_t minimum, std::int64_t maximum, std::int64_t initial) {
        auto* slider = new LabeledHorizontalSlider(static_cast<int>(minimum), static_cast<int>(maximum),
                                                   static_cast<int>(initial), QString(), this);
        connect(slider->slider, &QSlider::valueChanged, this, &SettingsTabInnerWidget::settingsModified);
        return slider;
    };
    _head_tracking_filtering_slider =
        make_slider(constants.HEAD_TRACKING_FILTERING_MINIMUM_VALUE(), constants.HEAD_TRACKING_FILTERING_MAXIMUM_VALUE(),
                    constants.HEAD_TRACKING_FILTERING_DEFAULT_VALUE());
    _head_tracking_filtering_row_widget =
        _standardRow(tr_global(UIStrings::HEAD_TRACKING_FILTERING()), _head_tracking_filtering_slider,
                     tr_global(UIStrings::HEAD_TRACKING_FILTERING_WIDGET_TOOLTIP_TITLE()),
                     tr_global(UIStrings::HEAD_TRACKING_FILTERING_WIDGET_TOOLTIP_DESCRIPTION()));
    _setRowType(_head_tracking_filtering_row_widget, RowBoxType::TOP);
    _gaze_filtering_slider =
        make_slider(constants.GAZE_TRACKING_FILTERING_MINIMUM_VALUE(), constants.GAZE_TRACKING_FILTERING_MAXIMUM_VALUE(),
                    constants.GAZE_TRACKING_FILTERING_DEFAULT_VALUE());
    _gaze_filtering_row_widget =
        _standardRow(tr_global(UIStrings::GAZE_FILTERING()), _gaze_filtering_slider,
                     tr_global(UIStrings::GAZE_FILTERING_WIDGET_TOOLTIP_TITLE()),
                     tr_global(UIStrings::GAZE_FILTERING_WIDGET_TOOLTIP_DESCRIPTION()));
    _setRowType(_gaze_filtering_row_widget, RowBoxType::MIDDLE);
    _one_point_calibration_overlay_opacity_slider =
        make_slider(constants.ONE_POINT_CALIBRATION_OVERLAY_OPACITY_MINIMUM_VALUE(),
                    constants.ONE_POINT_CALIBRATION_OVERLAY_OPACITY_MAXIMUM_VALUE(),
                    constants.ONE_POINT_CALIBRATION_OVERLAY_OPACITY_DEFAULT_VALUE());
    _one_point_calibration_overlay_opacity_row_widget = _standardRow(
        tr_global(UIStrings::ONE_POINT_CALIBRATION_OVERLAY_OPACITY_LABEL()),
        _one_point_calibration_overlay_opacity_slider,
        tr_global(UIStrings::ONE_POINT_CALIBRATION_OVERLAY_OPACITY_TOOLTIP_TITLE()),
        tr_global(UIStrings::ONE_POINT_CALIBRATION_OVERLAY_OPACITY_TOOLTIP_DESCRIPTION()));
    _setRowType(_one_point_calibration_overlay_opacity_row_widget, RowBoxType::MIDDLE);
}

void TrackerSettingsWidget::_buildDetailedRowsTrackedEyesAndLayout()
{
    for (const DetailedRowText& text : DETAILED_ROWS) {
        auto* line_edit = new QLineEdit(this);
        // The reader takes ASCII digits and the point only, whatever the user's locale; exponents stay, as the
        // page writes them itself.
        auto* validator = new QDoubleValidator(this);
        validator->setLocale(valueFieldLocale());
        line_edit->setValidator(validator);
        line_edit->setText(QString::fromUtf8(text.initial_text));
        connect(line_edit, &QLineEdit::textEdited, this, &SettingsTabInnerWidget::settingsModified);
        const QString label = tr_global(QString::fromUtf8(text.label));
        const QString tooltip_title =
            text.tooltip_title != nullptr ? tr_global(QString::fromUtf8(text.tooltip_title)) : label;
        auto* row = new ToolTipCapableRowBoxWidget(label, line_edit, std::nullopt, nullptr, tooltip_title, QString(),
                                                   nullptr);
        _setRowType(row, RowBoxType::MIDDLE);
        connect(row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
                &SettingsTabInnerWidget::toolTipNeedsUpdate);
        this->*text.line_edit = line_edit;
        this->*text.row = row;
    }
    for (const DetailedRowText& text : DETAILED_ROWS)
        (this->*text.row)->setVisible(_show_detailed_filter_ui);

    _tracked_eyes_usage_ui_order = {TrackedEyesUsage::USE_LEFT_EYE_ONLY, TrackedEyesUsage::USE_BOTH_EYES,
                                    TrackedEyesUsage::USE_RIGHT_EYE_ONLY};
    const auto eye_texts = UIStrings::TRACKED_EYES_USAGE_TO_UI_STRING_MAP();
    QStringList eye_labels;
    for (TrackedEyesUsage usage : _tracked_eyes_usage_ui_order)
        eye_labels.append(tr_global(eye_texts.at(usage)));
    _tracked_eyes_usage_connected_switch = new ConnectedSwitch(eye_labels, this);
    connect(_tracked_eyes_usage_connected_switch, &ConnectedSwitch::selectedChanged, this,
            &SettingsTabInnerWidget::settingsModified);
    _tracked_eyes_usage_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::TRACKED_EYES_SETTING_TITLE()), _tracked_eyes_usage_connected_switch, std::nullopt, nullptr,
        tr_global(UIStrings::TRACKED_EYES_WIDGET_TOOLTIP_TITLE()),
        tr_global(UIStrings::TRACKED_EYES_WIDGET_TOOLTIP_DESCRIPTION()), nullptr);
    connect(_tracked_eyes_usage_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _setRowType(_tracked_eyes_usage_widget, RowBoxType::BOTTOM);

    _widget_eyes_indicator = new EyesIndicatorWidget(this);
    QFrame* calibrate_box_widget = _buildCalibrateWidgetSection(_localized_ui_strings);

    _eyes_and_calibrate_widget = new QFrame(this);
    auto* layout_eyes_and_calibrate = new QHBoxLayout();
    layout_eyes_and_calibrate->addWidget(_widget_eyes_indicator);
    layout_eyes_and_calibrate->addWidget(calibrate_box_widget);
    layout_eyes_and_calibrate->setContentsMargins(0, 0, 0, 0);
    layout_eyes_and_calibrate->setSpacing(0);
    _eyes_and_calibrate_widget->setLayout(layout_eyes_and_calibrate);
    _eyes_and_calibrate_widget->setObjectName(QStringLiteral("SettingsEyesAndCalibrateRegion"));

    auto* spacing_widget = new QWidget(this);
    spacing_widget->setObjectName(QStringLiteral("SettingsTabBottomSpacing"));

    auto* layout = new QVBoxLayout();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             _tab_title_widget,
             _quick_setup_widget,
             _current_game_connection_widget,
             _section_general,
             _eyes_and_calibrate_widget,
             _head_tracking_filtering_row_widget,
             _gaze_filtering_row_widget,
             _one_point_calibration_overlay_opacity_row_widget,
             _head_tracking_translation_beta_row_widget,
             _head_tracking_translation_fcmin_row_widget,
             _head_tracking_rotation_beta_row_widget,
             _head_tracking_rotation_fcmin_row_widget,
             // The override switch stands above the adaptive parameters it governs.
             _head_stability_override_row_widget,
             _head_rotation_adaptive_exponent_row_widget,
             _head_rotation_adaptive_importance_row_widget,
             _head_rotation_adaptive_normalization_speed_row_widget,
             _head_rotation_adaptive_max_cutoff_freq_hz_row_widget,
             _head_rotation_adaptive_deadzone_row_widget,
             _tracked_eyes_usage_widget,
             _section_input,
             _video_selection_and_preview,
             _camera_access_mode_row_widget,
             _video_format_row_widget,
             _mirror_video_row_widget,
             _network_connection_mode_row_widget,
             _ip_edit_row_widget,
             _camera_placement_input,
             _screen_camera_placement_frame_widget,
             _camera_tilt_widget,
         })
        layout->addWidget(widget);
    layout->addWidget(spacing_widget);
    layout->addStretch();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

std::vector<QLineEdit*> TrackerSettingsWidget::_detailedLineEdits() const
{
    std::vector<QLineEdit*> line_edits;
    for (const DetailedRowText& text : DETAILED_ROWS)
        line_edits.push_back(this->*text.line_edit);
    return line_edits;
}

std::vector<CustomTooltipWidget*> TrackerSettingsWidget::createCustomTooltips()
{
    return {_camera_tilt_widget->createCustomTooltipWidget(), new CameraPlacementLimitedSupportDisplayTooltipWidget(this),
            new CameraPlacementTooltipWidget(this)};
}

void TrackerSettingsWidget::scrollToInputSection()
{
    _scrollToWidget(_section_input);
}

void TrackerSettingsWidget::scrollToCameraPlacementSection()
{
    _scrollToWidget(_camera_placement_input);
}

void TrackerSettingsWidget::updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                                           const corvane::oculith::PersonModelInfo& head_model)
{
    _widget_eyes_indicator->updateTracking(head_pose_info, head_model);
    _last_head_pose = head_pose_info;
    ++_tracking_update_count;
}

void TrackerSettingsWidget::updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                                                const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts)
{
    _screen_camera_placement_widget->interactive_widget->updateScreensStatus(all_qt_screens,
                                                                             all_qt_screens_physical_2d_layouts);
}
