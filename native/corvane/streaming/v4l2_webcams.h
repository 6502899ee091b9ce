#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "corvane/streaming/device_impl.h"
#include "corvane/streaming/v4l2_camera.h"
#include "corvane/streaming/v4l2_system.h"

// The V4L2 webcam driver: lists the capture nodes in /dev, watches /dev for nodes that come and go while it
// runs, and opens listed nodes as cameras. Changes are reported on its watch thread.
namespace corvane::streaming {

class V4l2Webcams
{
public:
    // Plugged and unplugged descriptors of one change; never called with the driver's lock held.
    using ListChanged = std::function<void(const std::vector<DeviceDescriptor>& plugged,
                                           const std::vector<DeviceDescriptor>& unplugged)>;

    V4l2Webcams(std::shared_ptr<V4l2System> system, ListChanged on_change);
    ~V4l2Webcams();
    V4l2Webcams(const V4l2Webcams&) = delete;
    V4l2Webcams& operator=(const V4l2Webcams&) = delete;

    void start();   // lists the nodes now, then watches /dev
    void stop();    // harmless when stopped
    std::vector<DeviceDescriptor> list() const;
    std::optional<std::vector<std::string>> formats(const std::string& guid) const;   // none: not a listed node
    std::shared_ptr<DeviceImpl> create(const std::string& guid);   // null: not a listed node
    std::optional<std::string> first_guid() const;

    // The node's capture capability and format list; none when it is no camera the layer can read.
    static std::optional<V4l2Node> probe(V4l2System& system, const std::string& path, V4l2OnceLog& once_log);

private:
    void _rescan(bool report);
    void _watch(int watch_fd, int wake_fd);

    const std::shared_ptr<V4l2System> _system;
    const ListChanged _on_change;
    const std::shared_ptr<V4l2OnceLog> _once_log = std::make_shared<V4l2OnceLog>();
    mutable std::mutex _lock;   // guards everything below
    std::map<std::string, V4l2Node> _nodes;   // by path
    bool _running = false;
    int _wake_fd = -1;
    std::thread _watcher;
};

}   // namespace corvane::streaming
