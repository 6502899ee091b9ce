#pragma once
#include <memory>
#include <mutex>

#include "Common/Backend/backend_api_definitions.h"

// The writer that feeds the platform's virtual camera device.
class FrameQueueWriter
{
public:
    virtual ~FrameQueueWriter() = default;

    virtual bool has_active_readers() const = 0;
    virtual bool valid() const = 0;
    virtual void write_frame(const Image2d& image, double timestamp_sec) = 0;
    virtual void clear_all_frames() = 0;
};

// A platform's virtual-camera implementation: hands each virtual camera a writer of its own.
class VirtualCameraImplementation
{
public:
    virtual ~VirtualCameraImplementation() = default;

    virtual std::unique_ptr<FrameQueueWriter> createFrameQueueWriter() = 0;
};

// The virtual camera output. Without an installed implementation (this build has none) it stays idle.
class VirtualCamera
{
public:
    // Shared by all virtual cameras; written only by the variant loading, before any virtual camera exists.
    static std::shared_ptr<VirtualCameraImplementation> virtual_camera_implementation;

    // Asks the implementation for a writer and clears it; nothing without an implementation or with a writer.
    void start_streaming();
    bool is_streaming() const;

private:
    mutable std::mutex _lock;   // guards _writer
    std::unique_ptr<FrameQueueWriter> _writer;
};
