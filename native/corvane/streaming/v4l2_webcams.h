#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "corvane/streaming/device_impl.h"
#include "corvane/streaming/v4l2_camera.h"
#include "corvane/streaming/v4l2_system.h"

// The V4L2 webcam driver: lists the capture nodes in /dev, watches /dev for nodes that come and go while it
// runs (and looks again now and then at nodes that may offer capture later), and opens listed nodes as cameras.
// Changes are reported on its watch thread.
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
    // How often nodes that may offer capture later are looked at again; from the watch's next wait on.
    void set_recheck_interval(std::chrono::milliseconds interval);

    // The node's capture capability and format list; none when it is no camera the layer can read.
    // `may_offer_later`: none now, but the node may get them without a change in /dev (a virtual camera whose
    // producer has not started).
    static std::optional<V4l2Node> probe(V4l2System& system, const std::string& path, V4l2OnceLog& once_log,
                                         bool* may_offer_later = nullptr);

private:
    void _rescan(bool report, bool waiting_only = false);   // waiting_only: probes only the nodes in `_waiting`
    void _watch(int watch_fd, int wake_fd);

    const std::shared_ptr<V4l2System> _system;
    const ListChanged _on_change;
    const std::shared_ptr<V4l2OnceLog> _once_log = std::make_shared<V4l2OnceLog>();
    mutable std::mutex _lock;   // guards everything below
    std::map<std::string, V4l2Node> _nodes;   // by path
    std::set<std::string> _waiting;   // paths left out that may offer capture later
    std::chrono::milliseconds _recheck_interval;
    bool _running = false;
    int _wake_fd = -1;
    std::thread _watcher;
};

}   // namespace corvane::streaming
