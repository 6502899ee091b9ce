#include "Common/Backend/VirtualCamera.h"

#include <chrono>
#include <stdexcept>

#include <corvane/oculith_utils/rgbd_processing.h>

std::shared_ptr<VirtualCameraImplementation> VirtualCamera::virtual_camera_implementation;
std::mutex VirtualCamera::_lock;

namespace {

double _system_wall_clock()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}   // namespace

VirtualCamera::VirtualCamera(WallClock wall_clock)
    : _wall_clock(wall_clock ? std::move(wall_clock) : WallClock(_system_wall_clock))
{
}

bool VirtualCamera::has_active_readers() const
{
    std::lock_guard held(_lock);
    return _virtual_cam_sink && _virtual_cam_sink->has_active_readers();
}

void VirtualCamera::start_streaming()
{
    std::unique_lock held(_lock);
    const std::shared_ptr<VirtualCameraImplementation> implementation = virtual_camera_implementation;
    if (!implementation || _virtual_cam_sink)
        return;
    _virtual_cam_sink = implementation->createFrameQueueWriter();
    if (_virtual_cam_sink) {
        // Made with the first stream, not before: most users never stream, and the frame is 2.7 MB.
        if (_resized_frame_rgb24.bytes.empty())
            _resized_frame_rgb24
                = Image2d::create(FRAME_WIDTH, FRAME_HEIGHT, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
        // A fresh writer may still show what an earlier stream left in the device.
        _virtual_cam_sink->clear_all_frames();
        _clear_all_frames_nolock(held);
    }
}

void VirtualCamera::update_frame(const Image2d& frame)
{
    std::unique_lock held(_lock);
    if (!_virtual_cam_sink)
        throw std::logic_error("VirtualCamera.update_frame: not streaming");
    corvane::oculith_utils::resize_into_keeping_aspect(frame, _resized_frame_rgb24);
    const double now = _wall_clock();
    _virtual_cam_sink->write_frame(_resized_frame_rgb24, now);
    _frames_can_be_cleared = true;
}

void VirtualCamera::stop_streaming()
{
    std::unique_lock held(_lock);
    _clear_all_frames_nolock(held);
    _virtual_cam_sink.reset();
}

void VirtualCamera::clear_all_frames()
{
    std::unique_lock held(_lock);
    _clear_all_frames_nolock(held);
}

bool VirtualCamera::is_streaming() const
{
    std::lock_guard held(_lock);
    return _virtual_cam_sink != nullptr;
}

void VirtualCamera::_clear_all_frames_nolock(const std::unique_lock<std::mutex>&)
{
    if (!_frames_can_be_cleared)
        return;
    _virtual_cam_sink->clear_all_frames();
    _frames_can_be_cleared = false;
}
