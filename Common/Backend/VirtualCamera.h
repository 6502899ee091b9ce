#pragma once
#include <functional>
#include <memory>
#include <mutex>

#include "Common/Backend/backend_api_definitions.h"

// The writer that feeds the platform's virtual camera device. The defaults do nothing: this platform has none.
class FrameQueueWriter
{
public:
    virtual ~FrameQueueWriter() = default;

    virtual bool has_active_readers() const { return false; }
    virtual bool valid() const { return false; }
    // Takes the pixels into the device's queue before it returns: the caller reuses the buffer.
    virtual void write_frame(const Image2d& /*img*/, double /*timestmap*/) {}
    virtual void clear_all_frames() {}
};

// A platform's virtual-camera implementation: hands each virtual camera a writer of its own. Creating the
// writer starts the device's stream, releasing it ends it. The default makes none.
class VirtualCameraImplementation
{
public:
    virtual ~VirtualCameraImplementation() = default;

    virtual std::unique_ptr<FrameQueueWriter> createFrameQueueWriter() { return nullptr; }
};

// The virtual camera output: every frame brought to 1280 x 720 RGB, stamped with the wall clock and written.
// Without an installed implementation (this build has none) it stays inert. Any thread; the one static lock
// is innermost: taken after the connection manager's on the frame path, never around another lock.
class VirtualCamera
{
public:
    using WallClock = std::function<double()>;   // seconds since the Unix epoch

    // Shared by all virtual cameras; written only by the variant loading, before any virtual camera exists.
    static std::shared_ptr<VirtualCameraImplementation> virtual_camera_implementation;

    explicit VirtualCamera(WallClock wall_clock = nullptr);

    bool has_active_readers() const;
    // Asks the implementation for a writer and clears it; nothing without an implementation or with a writer.
    void start_streaming();
    // Throws std::logic_error without a writer; the writer's errors pass on.
    void update_frame(const Image2d& frame);
    void stop_streaming();
    void clear_all_frames();
    bool is_streaming() const;

    static constexpr int FRAME_WIDTH = 1280;
    static constexpr int FRAME_HEIGHT = 720;

private:
    void _clear_all_frames_nolock(const std::unique_lock<std::mutex>& held);

    static std::mutex _lock;   // shared by all instances; guards every member below
    WallClock _wall_clock;
    Image2d _resized_frame_rgb24;   // made with the first writer
    std::unique_ptr<FrameQueueWriter> _virtual_cam_sink;
    bool _frames_can_be_cleared = false;
};
