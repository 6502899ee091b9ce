#include "Hushlens/GUI/CameraConfigurationWidgets.h"

#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

const DeviceConfig DEFAULT_DEVICE("", "", false, "", false, NetworkConnectionMode::USB, "0.0.0.0");

struct SetColours {
    QColor bar{"#808080"};
    QColor checked{"#DD0333"};
    QColor handle{Qt::white};
    QColor gradient_checked{"#82021F"};
    QColor gradient{"#4D4D4D"};
    QString hyperlink{"blue"};
};

// The variant's colours; without a loaded table (a bare test or tool) the toggle's and the common table's.
SetColours _colours()
{
    SetColours colours;
    if (!Info::has_colors()) {
        Logger::logw("CameraConfigurationWidgets._colours: no colour table loaded; default colours kept");
        return colours;
    }
    const ColorTable& table = Info::Colors();
    colours.bar = QColor(table.AnimatedToggleBarColor());
    colours.checked = QColor(table.AnimatedToggleCheckedColor());
    colours.handle = QColor(table.AnimatedToggleHandleColor());
    colours.gradient_checked = QColor(table.AnimatedToggleGradientCheckedColor());
    colours.gradient = QColor(table.AnimatedToggleGradientColor());
    colours.hyperlink = table.VideoPreviewHyperlinkColor();
    return colours;
}

}   // namespace

CameraConfigurationWidgets::CameraConfigurationWidgets(QObject* parent, int video_preview_height)
    : CameraConfigurationWidgets(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, parent, video_preview_height)
{
}

CameraConfigurationWidgets::CameraConfigurationWidgets(QWidget* camera_selection_combo_parent,
                                                       QWidget* video_preview_parent,
                                                       QWidget* format_selection_combo_parent,
                                                       QWidget* camera_access_switch_parent,
                                                       QWidget* network_connection_switch_parent,
                                                       QWidget* ip_edit_parent, QObject* parent,
                                                       int video_preview_height)
    : QObject(parent)
    , _device(DEFAULT_DEVICE)
{
    qRegisterMetaType<std::optional<DeviceConfig>>("std::optional<DeviceConfig>");
    const SetColours colours = _colours();

    // Receivers of one signal run in connection order: selectedCameraChanged first, settingsModified last.
    _camera_combo = new CustomComboBox(camera_selection_combo_parent);
    connect(_camera_combo, &QComboBox::currentIndexChanged, this, &CameraConfigurationWidgets::selectedCameraChanged);
    connect(_camera_combo, &QComboBox::currentIndexChanged, this, &CameraConfigurationWidgets::_onSelectedCameraChanged);
    connect(_camera_combo, &QComboBox::currentIndexChanged, this, &CameraConfigurationWidgets::settingsModified);

    // The placeholders are filled after translation, so a translation keeps them.
    const QString setup_text = py_text::qformat(
        tr_global(UIStrings::VIDEO_PREVIEW_IOS_SETUP_TEXT()),
        {py_text::text_value(Info::ORVEL_IOS_SETUP_URL()), py_text::text_value(colours.hyperlink),
         py_text::text_value(Info::ORVEL_IOS_SETUP_URL())});
    _video_preview_widget = new VideoPreviewWidget(video_preview_parent, 528, video_preview_height, 250, 32,
                                                   tr_global(UIStrings::VIDEO_PREVIEW_CALL_TO_ACTION_TEXT()),
                                                   setup_text);
    connect(_video_preview_widget, &VideoPreviewWidget::centralButtonClicked, this,
            &CameraConfigurationWidgets::_onVideoPreviewCentralButtonClicked);

    _camera_access_mode = new ConnectedSwitch({tr_global(UIStrings::VIDEO_SELECTION_CAMERA_ACCESS_EXCLUSIVE()),
                                               tr_global(UIStrings::VIDEO_SELECTION_CAMERA_ACCESS_SHARED())},
                                              camera_access_switch_parent);
    connect(_camera_access_mode, &ConnectedSwitch::selectedChanged, this,
            &CameraConfigurationWidgets::_onCameraAccessModeChanged);
    connect(_camera_access_mode, &ConnectedSwitch::selectedChanged, this, &CameraConfigurationWidgets::settingsModified);

    _video_format_combo = new CustomComboBox(format_selection_combo_parent);
    connect(_video_format_combo, &QComboBox::currentIndexChanged, this,
            &CameraConfigurationWidgets::_onCameraFormatChanged);
    connect(_video_format_combo, &QComboBox::currentIndexChanged, this, &CameraConfigurationWidgets::settingsModified);

    _mirror_video_toggle = new LabeledAnimatedToggle(_camera_combo->parentWidget(), true, colours.bar, colours.checked,
                                                     colours.handle, colours.gradient_checked, colours.gradient,
                                                     QColor("#505050"), tr_global(UIStrings::ON()),
                                                     tr_global(UIStrings::OFF()));
    connect(_mirror_video_toggle, &LabeledAnimatedToggle::stateToggled, this,
            &CameraConfigurationWidgets::_onMirrorVideoToggled);
    connect(_mirror_video_toggle, &LabeledAnimatedToggle::stateToggled, this,
            &CameraConfigurationWidgets::settingsModified);

    // USB is not offered, although the default device carries it.
    _network_connection_modes_ui_order = {NetworkConnectionMode::Hotspot, NetworkConnectionMode::Manual};
    const std::map<NetworkConnectionMode, QString> mode_texts = UIStrings::NETWORK_CONNECTION_MODE_TO_UI_STRING_MAP();
    QStringList mode_choices;
    for (NetworkConnectionMode mode : _network_connection_modes_ui_order)
        mode_choices.append(tr_global(mode_texts.at(mode)));
    _network_connection_mode = new ComposedCombo(network_connection_switch_parent, mode_choices);
    // First, so the preview and the page already read the picked mode back.
    connect(_network_connection_mode->combo, &QComboBox::currentIndexChanged, this,
            [this] { _stored_connection_mode_unoffered = false; });
    connect(_network_connection_mode->combo, &QComboBox::currentIndexChanged, this,
            &CameraConfigurationWidgets::_onConnectionModeChanged);
    connect(_network_connection_mode->combo, &QComboBox::currentIndexChanged, this,
            &CameraConfigurationWidgets::settingsModified);
    _network_connection_mode->setObjectName("NetworkConnectionModeComposedCombo");

    _ip_edit_widget = new IPEditWidget(ip_edit_parent);
    connect(_ip_edit_widget, &IPEditWidget::valueChanged, this, &CameraConfigurationWidgets::_onIPAddressChanged);
    connect(_ip_edit_widget, &IPEditWidget::valueChanged, this, &CameraConfigurationWidgets::settingsModified);

    // Nobody is connected yet: its selectedCameraChanged reaches no one.
    setNetworkTrackerConnectionStatus(false);
}
