// The camera preview mailboxes and the preview device's failures.
#include <cstring>

#include "Hushlens/UIStrings.h"
#include "corvane/streaming/frame_decoding.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowHardwareFixture.h"

namespace orvel_test {
namespace {

constexpr char CAMERA_GUID[] = "PREVIEW-CAM";

DeviceConfig _camera(const std::string& guid = CAMERA_GUID)
{
    return make_device_config(guid);
}

struct PreviewOutcomeCase {
    const char* name;
    std::optional<std::string> camera_guid;   // none: the empty request
    bool backend_accepts_camera;              // the preview device can be set
    bool feed_opens;                          // the preview device starts
    bool feed_closing_fails;                  // the second device change (closing the feed) is refused
    bool phone_needs_configuration;
    bool enabled_afterwards;
    const char* message_afterwards;           // "" none, "unavailable", "phone"
};

class PreviewOutcomeTest : public HardwareMainWindowTest, public ::testing::WithParamInterface<PreviewOutcomeCase>
{
};

TEST_P(PreviewOutcomeTest, OneRequestEndsInTheWidgetsStateOfItsRow)
{
    const PreviewOutcomeCase& row = GetParam();
    make_hardware_window();
    show_both_camera_views();
    // A stop request finds the feed open and both previews running, so "unchanged" and "disabled" differ.
    const bool stop_request = !row.camera_guid || row.camera_guid->empty();
    if (stop_request) {
        ASSERT_TRUE(window->_backend_manager->request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, true));
    }
    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() })
        widgets->enableVideoPreview(true);
    fakes->connection_manager->set_independent_result = row.backend_accepts_camera;
    fakes->connection_manager->start_independent_result = row.feed_opens;
    if (row.feed_closing_fails) {
        auto changes = std::make_shared<int>(0);
        FakeConnectionManager* connection_manager = fakes->connection_manager;
        connection_manager->hook = [connection_manager, changes](const std::string& operation) {
            if (operation.rfind("set_independent_device", 0) == 0)
                connection_manager->set_independent_result = ++*changes < 2;
        };
    }
    std::optional<DeviceConfig> request;
    if (row.camera_guid)
        request = _camera(*row.camera_guid);

    window->_onCameraPreviewRequest(request);
    process_posted();

    QString expected_message;
    if (std::string(row.message_afterwards) == "unavailable")
        expected_message = tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_UNAVAILABLE_TEXT());
    else if (std::string(row.message_afterwards) == "phone")
        expected_message = tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_NETWORK_DEVICE_NEEDED_TEXT());
    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() }) {
        EXPECT_EQ(widgets->isVideoPreviewEnabled(), row.enabled_afterwards);
        EXPECT_EQ(widgets->videoPreviewMessage().value_or(""), expected_message);
    }
    const bool feed_open = window->_backend_manager->has_already_requested_data_for_consumer(
        BackendDataConsumer::VideoPreviewFeed);
    EXPECT_EQ(feed_open, row.camera_guid && !row.camera_guid->empty() && row.backend_accepts_camera && row.feed_opens
                             && !row.phone_needs_configuration);
    // The device goes to the backend as it is, also with an empty id.
    if (row.camera_guid && !row.phone_needs_configuration) {
        EXPECT_EQ(fakes->log.count("cm.set_independent_device(" + *row.camera_guid + ")"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PreviewOutcomeTest,
    ::testing::Values(
        PreviewOutcomeCase { "SuccessOpened", CAMERA_GUID, true, true, false, false, true, "" },
        PreviewOutcomeCase { "SuccessOpenFails", CAMERA_GUID, true, false, false, false, false, "unavailable" },
        PreviewOutcomeCase { "SuccessEmptyRequestClosed", std::nullopt, true, true, false, false, false, "" },
        PreviewOutcomeCase { "SuccessEmptyIdClosed", std::string(), true, true, false, false, false, "" },
        PreviewOutcomeCase { "SuccessCloseFails", std::nullopt, true, true, true, false, true, "" },
        PreviewOutcomeCase { "Unavailable", CAMERA_GUID, false, true, false, false, false, "unavailable" },
        PreviewOutcomeCase { "NeedsPhoneConfiguration", IOS_DEVICE_KZ_GUID, true, true, false, true, false, "phone" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HardwareMainWindowTest, ABurstOfRequestsCallsTheBackendOnceWithTheNewest)
{
    make_hardware_window();
    QSignalSpy wake_ups(window.get(), &MainWindow::_cameraPreviewRequestToProcess);
    const int dumped_before = log.count("MainWindow._onCameraPreviewRequest: dumping a pending request");
    window->_onCameraPreviewRequest(_camera("CAM-1"));
    window->_onCameraPreviewRequest(_camera("CAM-2"));
    window->_onCameraPreviewRequest(_camera("CAM-3"));
    // One wake-up per request (the widgets may add their own).
    EXPECT_EQ(wake_ups.count(), static_cast<int>(window->count("_onCameraPreviewRequest")));
    EXPECT_GE(wake_ups.count(), 3);
    EXPECT_EQ(log.count("MainWindow._onCameraPreviewRequest: dumping a pending request") - dumped_before, 2);

    process_posted();
    EXPECT_EQ(fakes->log.calls_of({ "cm.set_independent_device" }),
        (std::vector<std::string> { "cm.set_independent_device(CAM-3)" }));
    EXPECT_FALSE(window->_latest_camera_preview_request_valid);
}

TEST_F(HardwareMainWindowTest, RequestsWhileQuittingAreNeitherStoredNorProcessed)
{
    make_hardware_window();
    window->_onCameraPreviewRequest(_camera());
    window->_is_quitting = true;
    window->_onCameraPreviewRequest(_camera("LATE"));
    window->_processCameraPreviewRequest();
    window->_is_quitting = false;

    EXPECT_EQ(window->_latest_camera_preview_request_device->unique_id(), CAMERA_GUID);
    EXPECT_TRUE(fakes->log.calls_of({ "cm.set_independent_device" }).empty());
    EXPECT_FALSE(settings_camera_widgets()->isVideoPreviewEnabled());
}

TEST_F(HardwareMainWindowTest, TheNewestFrameIsKeptUnconvertedAndShownOnlyInVisibleWindows)
{
    make_hardware_window();
    window->_settingsDialog()->show();
    window->_quickSetup()->hide();
    process_posted();   // the preview stops the widgets ask for on showing
    ASSERT_TRUE(window->_settingsDialog()->isVisible());
    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() })
        widgets->enableVideoPreview(true);
    QSignalSpy wake_ups(window.get(), &MainWindow::_previewDeviceRgb24FrameAvailableToProcess);
    const DeviceFramePtr first = std::make_shared<const DeviceFrame>(make_frame());
    const DeviceFramePtr second = std::make_shared<const DeviceFrame>(make_frame());

    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    on_worker([&] {
        window->_onPreviewDeviceNewFrameCallback(first);
        window->_onPreviewDeviceNewFrameCallback(second);
    });
    Logger::ENABLE_DEBUG_FRAME_LOG = false;
    EXPECT_EQ(wake_ups.count(), 1);
    EXPECT_EQ(log.count("MainWindow._onPreviewDeviceNewFrameCallback: PreviewFrame was queued already"), 1);
    // The camera layer's own image, not a copy.
    EXPECT_EQ(window->_latest_preview_device_frame_image.get(), &second->get_texture_image2d());

    process_posted();
    EXPECT_EQ(window->_latest_preview_device_frame_image, nullptr);
    // The hidden wizard's preview got nothing.
    EXPECT_EQ(quick_setup_camera_widgets()->previewFrameCount(), 0);
    window->_settingsDialog()->hide();
}

// Each preview mailbox posts its wake-up after letting its lock go, so a receiver may take the mailbox at once.
TEST_F(HardwareMainWindowTest, PreviewWakeUpsArePostedWithTheirMailboxUnlocked)
{
    make_hardware_window();
    struct Mailbox {
        const char* name;
        void (MainWindow::*wake_up)();
        std::mutex* lock;
    };
    std::vector<std::string> wake_ups;
    for (const Mailbox& mailbox :
        { Mailbox { "request", &MainWindow::_cameraPreviewRequestToProcess, &window->_camera_preview_request_lock },
            Mailbox { "frame", &MainWindow::_previewDeviceRgb24FrameAvailableToProcess,
                &window->_preview_device_rgb_24_frame_lock } }) {
        QObject::connect(
            window.get(), mailbox.wake_up, window.get(),
            [&wake_ups, mailbox] {
                wake_ups.push_back(
                    std::string(mailbox.name) + (free_for_another_thread(*mailbox.lock) ? " free" : " held"));
            },
            Qt::DirectConnection);
    }
    const DeviceFramePtr frame = std::make_shared<const DeviceFrame>(make_frame());
    on_worker([&] {
        window->_onCameraPreviewRequest(_camera());
        window->_onPreviewDeviceNewFrameCallback(frame);
    });
    EXPECT_EQ(wake_ups, (std::vector<std::string> { "request free", "frame free" }));
    EXPECT_TRUE(window->_latest_camera_preview_request_valid);
    EXPECT_NE(window->_latest_preview_device_frame_image, nullptr);
    process_posted();
}

TEST_F(HardwareMainWindowTest, AFrameWithoutAnImageIsDropped)
{
    make_hardware_window();
    QSignalSpy wake_ups(window.get(), &MainWindow::_previewDeviceRgb24FrameAvailableToProcess);
    window->_onPreviewDeviceNewFrameCallback(std::make_shared<const DeviceFrame>(make_frame(false)));
    window->_onPreviewDeviceNewFrameCallback(DeviceFramePtr {});
    EXPECT_EQ(wake_ups.count(), 0);
    EXPECT_EQ(window->_latest_preview_device_frame_image, nullptr);
}

using corvane::oculith::DataOrientation;
using corvane::oculith_utils::PixelFormat;

// The scene in front of the camera, 16 x 8: its top-left corner red, its top-right corner green, the rest grey.
constexpr int SCENE_WIDTH = 16;
constexpr int SCENE_HEIGHT = 8;
const QColor MARK_TOP_LEFT(255, 0, 0);
const QColor MARK_TOP_RIGHT(0, 255, 0);
const QColor SCENE_REST(128, 128, 128);

Image2d _scene()
{
    Image2d scene = Image2d::create(SCENE_WIDTH, SCENE_HEIGHT, PixelFormat::R8G8B8_UINT);
    for (int y = 0; y < SCENE_HEIGHT; ++y) {
        for (int x = 0; x < SCENE_WIDTH; ++x) {
            QColor colour = SCENE_REST;
            if (y < 2 && x < 2)
                colour = MARK_TOP_LEFT;
            else if (y < 2 && x >= SCENE_WIDTH - 2)
                colour = MARK_TOP_RIGHT;
            std::uint8_t* pixel = scene.bytes.data() + (static_cast<std::size_t>(y) * SCENE_WIDTH + x) * 3;
            pixel[0] = static_cast<std::uint8_t>(colour.red());
            pixel[1] = static_cast<std::uint8_t>(colour.green());
            pixel[2] = static_cast<std::uint8_t>(colour.blue());
        }
    }
    return scene;
}

// What a camera mounted turned by `quarters` clockwise quarters sees of the picture.
Image2d _seen_turned(const Image2d& picture, int quarters)
{
    Image2d seen = picture;
    for (int turn = 0; turn < quarters; ++turn) {
        Image2d turned = Image2d::create(seen.height, seen.width, PixelFormat::R8G8B8_UINT);
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                const int to_x = seen.height - 1 - y;
                std::memcpy(turned.bytes.data() + (static_cast<std::size_t>(x) * turned.width + to_x) * 3,
                    seen.bytes.data() + (static_cast<std::size_t>(y) * seen.width + x) * 3, 3);
            }
        }
        seen = std::move(turned);
    }
    return seen;
}

// The frame the camera layer gives for a sensor whose picture comes mirrored, with the camera's mirror switched on.
Image2d _from_mirrored_sensor(const Image2d& seen)
{
    // The sensor's own mirror, as the BGR rows a decoder hands the layer.
    std::vector<std::uint8_t> bgr(seen.bytes.size());
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            const std::uint8_t* from = seen.bytes.data() + (static_cast<std::size_t>(y) * seen.width + x) * 3;
            std::uint8_t* to = bgr.data() + (static_cast<std::size_t>(y) * seen.width + (seen.width - 1 - x)) * 3;
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return corvane::streaming::image_from_bgr(bgr.data(), seen.width, seen.height,
        static_cast<std::size_t>(seen.width) * 3, true);
}

struct PreviewTurnCase {
    const char* name;
    DataOrientation orientation;   // how the camera is mounted, as its frames say
    bool mirrored_sensor;          // its picture comes mirrored and its mirror switch is on
};

void PrintTo(const PreviewTurnCase& row, std::ostream* out)
{
    *out << row.name;
}

class PreviewTurnTest : public HardwareMainWindowTest, public ::testing::WithParamInterface<PreviewTurnCase>
{
};

// Both previews show the scene as an upright camera would: the same picture the tracker is given.
TEST_P(PreviewTurnTest, ShowsTheSceneUprightWhateverTheCameraMounting)
{
    const PreviewTurnCase& row = GetParam();
    make_hardware_window();
    show_both_camera_views();
    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() })
        widgets->enableVideoPreview(true);
    Image2d texture = _seen_turned(_scene(), static_cast<int>(row.orientation));
    if (row.mirrored_sensor)
        texture = _from_mirrored_sensor(texture);
    const DeviceFramePtr frame = std::make_shared<const DeviceFrame>(
        std::move(texture), std::nullopt, 0.0, std::nullopt, std::nullopt, row.orientation);

    on_worker([&] { window->_onPreviewDeviceNewFrameCallback(frame); });
    process_posted();

    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() }) {
        const QImage shown = widgets->_video_preview_widget->_video_feed_label->pixmap().toImage();
        // As wide as the scene, not as the frame: twice its height.
        ASSERT_FALSE(shown.isNull());
        ASSERT_NEAR(shown.width(), 2 * shown.height(), 1);
        const int right = shown.width() - 1;
        const int bottom = shown.height() - 1;
        EXPECT_EQ(shown.pixelColor(0, 0).name(), MARK_TOP_LEFT.name());
        EXPECT_EQ(shown.pixelColor(right, 0).name(), MARK_TOP_RIGHT.name());
        EXPECT_EQ(shown.pixelColor(0, bottom).name(), SCENE_REST.name());
        EXPECT_EQ(shown.pixelColor(right, bottom).name(), SCENE_REST.name());
    }
}

INSTANTIATE_TEST_SUITE_P(Mountings, PreviewTurnTest,
    ::testing::Values(PreviewTurnCase { "Upright", DataOrientation::NORMAL, false },
        PreviewTurnCase { "Turned90", DataOrientation::ROTATED_90, false },
        PreviewTurnCase { "UpsideDown", DataOrientation::ROTATED_180, false },
        PreviewTurnCase { "Turned270", DataOrientation::ROTATED_270, false },
        PreviewTurnCase { "MirroredOnItsSide", DataOrientation::ROTATED_90, true }),
    [](const auto& info) { return std::string(info.param.name); });

struct PreviewFailureCase {
    const char* name;
    DeviceFailureType failure_type;
    QString (*message)();   // none: a disconnection, left to its own handler
};

class PreviewFailureTest : public HardwareMainWindowTest, public ::testing::WithParamInterface<PreviewFailureCase>
{
};

TEST_P(PreviewFailureTest, ARuntimeFailureShowsItsTextAndClosesTheFeed)
{
    make_hardware_window();
    show_both_camera_views();
    ASSERT_TRUE(window->_backend_manager->request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, true));
    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() })
        widgets->enableVideoPreview(true);

    window->_onPreviewDeviceRuntimeConfigurationFailure(
        make_device_info(Driver::V4L2_WEBCAM, CAMERA_GUID), GetParam().failure_type);

    const bool feed_open
        = window->_backend_manager->has_already_requested_data_for_consumer(BackendDataConsumer::VideoPreviewFeed);
    if (GetParam().message == nullptr) {
        EXPECT_EQ(log.count("Device for video preview has been disconnected."), 1);
        EXPECT_TRUE(feed_open);
        EXPECT_TRUE(settings_camera_widgets()->isVideoPreviewEnabled());
        return;
    }
    EXPECT_FALSE(feed_open);
    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() }) {
        EXPECT_FALSE(widgets->isVideoPreviewEnabled());
        EXPECT_EQ(widgets->videoPreviewMessage().value_or(""), tr_global(GetParam().message()));
    }
    EXPECT_EQ(log.count(std::string("MainWindow._onPreviewDeviceRuntimeConfigurationFailure: end for ") + CAMERA_GUID),
        1);
}

INSTANTIATE_TEST_SUITE_P(Types, PreviewFailureTest,
    ::testing::Values(PreviewFailureCase { "Disconnection", DeviceFailureType::DISCONNECTION, nullptr },
        PreviewFailureCase { "UnsupportedFormat", DeviceFailureType::UNSUPPORTED_FORMAT,
            &UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_MISCONFIGURED_BY_ANOTHER_APP_TEXT },
        PreviewFailureCase { "StreamError", DeviceFailureType::STREAM_ERROR,
            &UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_STREAM_ERROR_TEXT },
        PreviewFailureCase { "AnotherValue", static_cast<DeviceFailureType>(7),
            &UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_ALREADY_IN_USE_TEXT }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HardwareMainWindowTest, UnpluggingThePreviewDeviceStopsBothPreviewsWithoutAMessage)
{
    make_hardware_window();
    ASSERT_TRUE(window->_backend_manager->request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, true));
    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() })
        widgets->enableVideoPreview(true);

    window->_onPreviewDeviceDisconnection(make_device_info(Driver::V4L2_WEBCAM, CAMERA_GUID));

    for (CameraConfigurationWidgets* widgets : { settings_camera_widgets(), quick_setup_camera_widgets() }) {
        EXPECT_FALSE(widgets->isVideoPreviewEnabled());
        EXPECT_FALSE(widgets->videoPreviewMessage().has_value());
    }
    EXPECT_FALSE(
        window->_backend_manager->has_already_requested_data_for_consumer(BackendDataConsumer::VideoPreviewFeed));
}

}   // namespace
}   // namespace orvel_test
