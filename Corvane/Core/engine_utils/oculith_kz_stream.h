#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <corvane/oculith/geometry.h>
#include <corvane/streaming/camera.h>
#include <corvane/streaming/streaming.h>

// The thin layer between the camera layer and the backend: the device descriptions a tracker works with,
// the process's one camera-layer context, driver display names and device creation.

// Device id under which the phone companion tracker app is listed among the camera devices.
inline constexpr char IOS_DEVICE_KZ_GUID[] = "4534B712-DECD-4671-A5BC-989FC89D2293";
// Device id of the network video device through which the phone's camera images arrive.
inline constexpr char NETWORK_DEVICE_KZ_GUID[] = "617D932C-57F7-4FBE-A8F2-F03641C0B8CD";

using corvane::oculith::AffineTransform3D;
using corvane::oculith::Matrix3D;
using corvane::oculith::Vector3D;
using corvane::streaming::Context;
using corvane::streaming::Device;
using corvane::streaming::DeviceDescriptor;
using corvane::streaming::DeviceSettings;
using corvane::streaming::Driver;
using corvane::streaming::KzCamera;
using corvane::streaming::KzLensDistortionType;
using corvane::streaming::KzOrientation;
using corvane::streaming::move_kz_cameras_to_a_pose;
using corvane::streaming::VideoDescriptor;

// The camera models of one local camera device, passed along with each of its frames.
struct KzCameras
{
    std::optional<KzCamera> texture_cam;
    std::optional<KzCamera> depth_cam;   // none for a device without depth

    bool operator==(const KzCameras&) const = default;
};

// Where the phone companion app listens. Every field is required.
struct NetworkTrackerConfig
{
    NetworkTrackerConfig(std::string hostname, int result_listener_port, int calibration_port, int video_streaming_port)
        : hostname(std::move(hostname))
        , result_listener_port(result_listener_port)
        , calibration_port(calibration_port)
        , video_streaming_port(video_streaming_port)
    {
    }

    std::string hostname;
    int result_listener_port;
    int calibration_port;
    int video_streaming_port;

    bool operator==(const NetworkTrackerConfig&) const = default;
};

using NetworkErrorHandler = std::function<void(const std::string& error)>;

// The remote phone tracker in the place of a camera device. Equality leaves the handler out.
struct DummyDeviceForRemoteTracker
{
    explicit DummyDeviceForRemoteTracker(NetworkTrackerConfig network_config,
                                         std::optional<AffineTransform3D> transform_from_texture_cam_cs_to_wcs = std::nullopt,
                                         NetworkErrorHandler network_error_handler = nullptr)
        : network_config(std::move(network_config))
        , transform_from_texture_cam_cs_to_wcs(std::move(transform_from_texture_cam_cs_to_wcs))
        , network_error_handler(std::move(network_error_handler))
    {
    }

    NetworkTrackerConfig network_config;
    std::optional<AffineTransform3D> transform_from_texture_cam_cs_to_wcs;
    NetworkErrorHandler network_error_handler;

    bool operator==(const DummyDeviceForRemoteTracker& other) const
    {
        return network_config == other.network_config
               && transform_from_texture_cam_cs_to_wcs == other.transform_from_texture_cam_cs_to_wcs;
    }
};

// The two device descriptions; the type tells local camera and remote phone apart.
using DeviceDescription = std::variant<KzCameras, DummyDeviceForRemoteTracker>;

// The 17 drivers with their display names, in table order.
const std::vector<std::pair<Driver, std::string>>& backend_to_device_name();
// The display name of a driver; one without a row falls back to its own member name, with a logged warning.
std::string backend_device_name(Driver driver);
const std::vector<std::string>& devices_with_color_or_infrared_texture();

// What loading the module fixes: the context and the listing taken at that moment.
struct KzStreamModule
{
    std::unique_ptr<Context> context;
    std::vector<DeviceDescriptor> devices_list;
    std::map<int, std::string> dataset_devices_dict;   // driver code -> display name, drivers present at load
};

// Builds the module state over a context; a failing listing throws.
KzStreamModule load_kz_stream_module(std::unique_ptr<Context> context);
// The process's module, loaded on first use (scenario from CORVANE_STREAMING_SCENARIO); a failure throws,
// and the next call tries again.
const KzStreamModule& kz_stream_module();
// Drops the process's module, so that the next use loads it again from the environment of that moment. For tests
// that run one after another in one process, each with a scenario of its own; nothing may hold the old context.
void _reset_kz_stream_module_for_testing();
// The process's one camera-layer context.
Context& ctx();

// A descriptor reaches the context unchanged; an integer is a driver code, device id 0 of that driver.
// Null when the layer cannot create the device; real errors throw (std::invalid_argument for a bad code).
std::shared_ptr<Device> create_device_from_source(const std::variant<DeviceDescriptor, int>& source_description = 0);
// The same on a given context (tests run the connection manager on contexts of their own).
std::shared_ptr<Device> create_device_from_source(Context& context,
                                                  const std::variant<DeviceDescriptor, int>& source_description);

// Places a colour and depth camera pair in the classic world frame: colour camera at (0, 0, 0.5) looking
// along -z, world y opposite to image y. `kz_depth_camera` may be null.
void move_kz_cameras_to_classic_R_pos_T_pos_wcs(KzCamera& kz_color_camera, KzCamera* kz_depth_camera);
