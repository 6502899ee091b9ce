#pragma once
#include <optional>
#include <string>
#include <vector>

#include "corvane/oculith/geometry.h"
#include "corvane/streaming/camera.h"
#include "corvane/streaming/devices.h"

// What stands behind a Device handle: one created device of one driver. Internal to the layer.
namespace corvane::streaming {

class Device;
class DeviceListener;
struct DeviceSettings;

class DeviceImpl
{
public:
    virtual ~DeviceImpl() = default;

    virtual DeviceDescriptor descriptor() const = 0;
    virtual void apply_settings(const DeviceSettings& settings) = 0;
    virtual DeviceSettings settings() const = 0;
    virtual void set_transform(const oculith::AffineTransform3D& transform) = 0;
    virtual void add_listener(DeviceListener* listener) = 0;
    // Returns when no call to the listener is under way, unless called from that very call.
    virtual void remove_listener(DeviceListener* listener) = 0;
    virtual bool connect() = 0;
    virtual bool start(Device* owner) = 0;
    virtual void disconnect() = 0;   // never joins from the device's own thread
    virtual bool connected() const = 0;
    virtual bool streaming() const = 0;
    virtual std::optional<KzCamera> texture_camera() const = 0;   // none until connected
    virtual std::optional<KzCamera> depth_camera() const = 0;     // none until connected, or without depth
    virtual std::vector<std::string> formats() const = 0;

    Device* owner = nullptr;   // set by the Device handle that wraps this device
};

}   // namespace corvane::streaming
