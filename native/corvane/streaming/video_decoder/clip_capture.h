#pragma once
#include <string>

#include <opencv2/videoio.hpp>
#include <opencv2/videoio/registry.hpp>

namespace corvane::streaming {

// Opens a clip with OpenCV's readers: FFmpeg first, which plays the common files in-process, then the other
// backends that take a file name, in OpenCV's order. Never gPhoto2: it takes any name for a camera's, lists the USB
// cameras at every try, and its USB driver leaves what it allocated for that behind each time, so a clip that is
// retried every second would cost memory every second.
inline bool open_clip(cv::VideoCapture& video, const std::string& file)
{
    if (video.open(file, cv::CAP_FFMPEG))
        return true;
    for (const cv::VideoCaptureAPIs api : cv::videoio_registry::getStreamBackends()) {
        if (api != cv::CAP_FFMPEG && api != cv::CAP_GPHOTO2 && video.open(file, api))
            return true;
    }
    return false;
}

}   // namespace corvane::streaming
