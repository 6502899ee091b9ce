// Page "camera-widgets": one camera widget set placed as the tracker page places it, fed two webcams and the phone
// app, with no stored settings.
#include <QVBoxLayout>

#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Common/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"

namespace {

std::unique_ptr<QWidget> _cameraWidgetsPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    // The variant's colours, as the application loads them at start.
    if (!Info::has_colors())
        Info::initialize_colors_module(variant_tandel::StylesheetColors(), CommonStyleSheetColors());
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle("Gallery: camera-widgets");
    auto* set = new CameraConfigurationWidgets(window.get());
    auto* layout = new QVBoxLayout(window.get());
    auto* box = new FramedBoxWidget(tr_global(UIStrings::VIDEO_INPUT_TITTLE()), set->_video_preview_widget,
                                    set->_camera_combo);
    box->setObjectName("VideoSelectionFramedBox");
    box->setConfigurationNeededFeedback(false);
    layout->addWidget(box);
    const auto row = [&](const QString& title, QWidget* widget, RowBoxType type) {
        auto* r = new RowBoxWidget(title, widget);
        r->setRowType(toInt(type));
        layout->addWidget(r);
    };
    row(tr_global(UIStrings::VIDEO_SELECTION_ACCESS_TOOLTIP_TITLE()), set->_camera_access_mode, RowBoxType::TOP);
    row(tr_global(UIStrings::VIDEO_SELECTION_RESOLUTION_AND_FRAMERATE_TOOLTIP_TITLE()), set->_video_format_combo,
        RowBoxType::MIDDLE);
    row(tr_global(UIStrings::MIRROR_VIDEO_LABEL()), set->_mirror_video_toggle, RowBoxType::BOTTOM);
    row(tr_global(UIStrings::NETWORK_CONNECTION_MODE()), set->_network_connection_mode, RowBoxType::TOP);
    row(tr_global(UIStrings::NETWORK_DEVICE_IP_ADDRESS()), set->_ip_edit_widget, RowBoxType::BOTTOM);
    layout->addStretch();
    set->updateCamerasList({CameraDescription("SYN-WEBCAM-0001", "Synthetic Webcam", {"640x480@30", "1280x720@30",
                                                                                       "1280x720@60"}),
                            CameraDescription("SYN-WEBCAM-0002", "Second Webcam", {"1920x1080@30"}),
                            CameraDescription(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {})});
    return window;
}

GalleryPageRegistration _registration("camera-widgets", _cameraWidgetsPage);

}   // namespace
