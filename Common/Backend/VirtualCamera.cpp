#include "Common/Backend/VirtualCamera.h"

std::shared_ptr<VirtualCameraImplementation> VirtualCamera::virtual_camera_implementation;

void VirtualCamera::start_streaming()
{
    std::lock_guard held(_lock);
    const std::shared_ptr<VirtualCameraImplementation> implementation = virtual_camera_implementation;
    if (!implementation || _writer)
        return;
    _writer = implementation->createFrameQueueWriter();
    if (_writer)
        _writer->clear_all_frames();
}

bool VirtualCamera::is_streaming() const
{
    std::lock_guard held(_lock);
    return _writer != nullptr;
}
