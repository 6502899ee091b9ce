#pragma once
#include <memory>
#include <optional>

#include <corvane/oculith_utils/engine_utils_types.h>
#include <corvane/oculith_utils/rgbd_processing.h>

#include "Corvane/Core/engine_utils/oculith_kz_stream.h"

using corvane::oculith_utils::CameraEnsemble;
using corvane::oculith_utils::DepthPointCloud;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

// An RGB-D frame given as plain image buffers in place of a camera-layer frame.
struct DeviceFrameNp
{
    Image2d texture_image_2d;
    std::optional<Image2d> depth_image_2d;

    const Image2d& get_texture_image2d() const { return texture_image_2d; }
    const std::optional<Image2d>& get_depth_image2d() const { return depth_image_2d; }
};

struct ProcessedFrameData
{
    Image2d texture;                                        // R8G8B8_UINT at the colour camera's resolution
    std::optional<Image2d> depth;                           // R32_SFLOAT at the depth camera's resolution
    std::shared_ptr<CameraEnsemble> rgbd_camera;            // the processor's post-correction ensemble
    std::shared_ptr<DepthPointCloud> point_cloud_generator;  // null without a depth camera
};

// Undistorts frames into fresh buffers, with the camera models that describe the result. No lock, no thread.
class OculithRGBDProcessor
{
public:
    explicit OculithRGBDProcessor(const DeviceDescription& device);
    virtual ~OculithRGBDProcessor() = default;

    std::shared_ptr<CameraEnsemble> get_camera_ensemble() const { return _camera_ensemble_post_correction; }

    template <typename Frame>
    std::optional<ProcessedFrameData> generate_processed_frame_data(const Frame& frame_data) const
    {
        if (!_processed_frame_data_generation_enabled)
            return std::nullopt;
        return _get_undistorted_frame_data(frame_data.get_texture_image2d(), frame_data.get_depth_image2d());
    }

    // The default colour camera of the phone tracker: 1920 x 1080, no distortion.
    static KzCamera default_remote_camera(const std::optional<AffineTransform3D>& extrinsics);

    const std::shared_ptr<CameraEnsemble>& _raw_correction_ensemble() const { return _camera_ensemble_for_raw_data_correction; }
    const corvane::oculith_utils::KzProcessorCreateInfo& _create_info() const { return _processor_create_info; }

protected:
    void _initialize_video_and_point_cloud_processing(const std::optional<KzCamera>& kz_color_camera,
                                                      const std::optional<KzCamera>& kz_depth_camera);
    ProcessedFrameData _get_undistorted_frame_data(const Image2d& texture, const std::optional<Image2d>& depth) const;

    std::shared_ptr<CameraEnsemble> _camera_ensemble_for_raw_data_correction;
    std::shared_ptr<CameraEnsemble> _camera_ensemble_post_correction;
    std::shared_ptr<DepthPointCloud> _depth_point_cloud_generator;
    corvane::oculith_utils::KzProcessorCreateInfo _processor_create_info;
    bool _processed_frame_data_generation_enabled = true;
};
