#include "Corvane/Core/engine_utils/oculith_kz_stream.h"

#include <mutex>
#include <stdexcept>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/LoggerConsole.h"

const std::vector<std::pair<Driver, std::string>>& backend_to_device_name()
{
    static const std::vector<std::pair<Driver, std::string>> TABLE = {
        {Driver::AMS_NETWORK, "AMS Network Seres"},
        {Driver::AZURE_KINECT, "Azure Kinect"},
        {Driver::EVK_MELEXIS, "Melexis EVK"},
        {Driver::MEERECOMPANY, "Meerecompany"},
        {Driver::NETWORK_DEVICE, "Network Device"},
        {Driver::ORBBEC_ASTRA, "Orbbec Astra"},
        {Driver::PMD_ROYALE, "PMD Infineon"},
        {Driver::REALSENSE, "RealZerad"},
        {Driver::SONY_IU456, "Sony iu456"},
        {Driver::VZENSE, "Vzense"},
        {Driver::OPENCV_CAPTURE_WEBCAM, "Webcam (OpenCV)"},
        {Driver::V4L2_WEBCAM, "Webcam (V4L2)"},
        {Driver::ADVANCED_WEBCAM, "Advanced Webcam"},
        {Driver::STMICRO, "ST Micro"},
        {Driver::CHRONOPTICS, "Chronoptics"},
        {Driver::DIRECTSHOW_WEBCAM, "DirectShow Webcam"},
        {Driver::AVFOUNDATION_WEBCAM, "Webcam (AVFoundation)"},
    };
    return TABLE;
}

std::string backend_device_name(Driver driver)
{
    for (const auto& [known, name] : backend_to_device_name()) {
        if (known == driver)
            return name;
    }
    // A camera layer that reports a driver we have no name for must not stop start-up.
    const std::string fallback = corvane::streaming::driver_member_name(driver);
    Logger::logw("oculith_kz_stream: no display name for driver " + fallback + "; using its own name");
    return fallback;
}

const std::vector<std::string>& devices_with_color_or_infrared_texture()
{
    static const std::vector<std::string> NAMES = {"Azure Kinect", "RealZerad", "Vzense"};
    return NAMES;
}

KzStreamModule load_kz_stream_module(std::unique_ptr<Context> context)
{
    // A camera scenario that cannot be used costs its cameras, not the start: the user is told once.
    for (const std::string& problem : context->problems()) {
        logger_console::print_error(problem);
        Logger::loge(problem);
    }
    KzStreamModule module;
    module.devices_list = context->list_devices();
    for (const auto& descriptor : module.devices_list)
        module.dataset_devices_dict[static_cast<int>(descriptor.driver)] = backend_device_name(descriptor.driver);
    module.context = std::move(context);
    return module;
}

namespace {

struct ModuleSlot {
    std::mutex lock;   // guards module
    std::unique_ptr<KzStreamModule> module;
};

ModuleSlot& _module_slot()
{
    static ModuleSlot slot;
    return slot;
}

}   // namespace

const KzStreamModule& kz_stream_module()
{
    // Loaded once, by the first user; a failed load is tried again by the next.
    ModuleSlot& slot = _module_slot();
    std::lock_guard held(slot.lock);
    if (!slot.module)
        slot.module = std::make_unique<KzStreamModule>(load_kz_stream_module(std::make_unique<Context>()));
    return *slot.module;
}

void _reset_kz_stream_module_for_testing()
{
    std::unique_ptr<KzStreamModule> dropped;
    {
        ModuleSlot& slot = _module_slot();
        std::lock_guard held(slot.lock);
        dropped = std::move(slot.module);
    }
    // The context stops its threads here, outside the lock.
}

Context& ctx()
{
    return *kz_stream_module().context;
}

std::shared_ptr<Device> create_device_from_source(const std::variant<DeviceDescriptor, int>& source_description)
{
    return create_device_from_source(ctx(), source_description);
}

std::shared_ptr<Device> create_device_from_source(Context& context,
                                                  const std::variant<DeviceDescriptor, int>& source_description)
{
    if (const auto* descriptor = std::get_if<DeviceDescriptor>(&source_description))
        return context.create_device(*descriptor);
    DeviceDescriptor descriptor;
    descriptor.driver = corvane::streaming::driver_from_code(std::get<int>(source_description));
    descriptor.device_id = 0;
    return context.create_device(descriptor);
}

void move_kz_cameras_to_classic_R_pos_T_pos_wcs(KzCamera& kz_color_camera, KzCamera* kz_depth_camera)
{
    const Matrix3D R_pos{{{{1.0, 0.0, 0.0}, {0.0, -1.0, 0.0}, {0.0, 0.0, -1.0}}}};
    const Vector3D T_pos{0.0, 0.0, 0.5};
    move_kz_cameras_to_a_pose(kz_color_camera, kz_depth_camera, AffineTransform3D(R_pos, T_pos));
}
