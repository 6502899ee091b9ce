#include "Corvane/Core/engine_utils/oculith_rgbd_processor.h"

OculithRGBDProcessor::OculithRGBDProcessor(const DeviceDescription& device)
{
    if (const auto* remote = std::get_if<DummyDeviceForRemoteTracker>(&device)) {
        _initialize_video_and_point_cloud_processing(default_remote_camera(remote->transform_from_texture_cam_cs_to_wcs),
                                                     std::nullopt);
        return;
    }
    const auto& cameras = std::get<KzCameras>(device);
    _initialize_video_and_point_cloud_processing(cameras.texture_cam, cameras.depth_cam);
}

KzCamera OculithRGBDProcessor::default_remote_camera(const std::optional<AffineTransform3D>& extrinsics)
{
    KzCamera camera;
    camera.resolution.width = 1920;
    camera.resolution.height = 1080;
    camera.intrinsics.fx = 1635.87;
    camera.intrinsics.fy = 1635.87;
    camera.intrinsics.cx = 959.5;
    camera.intrinsics.cy = 539.5;
    camera.extrinsics = extrinsics.value_or(AffineTransform3D());
    camera.valid_extrinsics = true;
    camera.distortion_type = KzLensDistortionType::KZ_RECTILINEAR_LENS_DISTORTION;
    return camera;
}

void OculithRGBDProcessor::_initialize_video_and_point_cloud_processing(const std::optional<KzCamera>& kz_color_camera,
                                                                        const std::optional<KzCamera>& kz_depth_camera)
{
    corvane::oculith_utils::KzProcessorCreateInfo create_info;
    if (kz_depth_camera) {
        create_info.depth_sensor_config = *kz_depth_camera;
        create_info.depth_sensor_unavailable = 0;
    }
    if (kz_color_camera)
        create_info.color_sensor_config = *kz_color_camera;
    _processor_create_info = create_info;
    _camera_ensemble_for_raw_data_correction = std::make_shared<CameraEnsemble>(create_info);
    _camera_ensemble_post_correction = _camera_ensemble_for_raw_data_correction->clone_without_lens_distortion_correction();
    if (kz_depth_camera)
        _depth_point_cloud_generator = std::make_shared<DepthPointCloud>(_camera_ensemble_post_correction->texture_camera,
                                                                         _camera_ensemble_post_correction->depth_camera);
}

ProcessedFrameData OculithRGBDProcessor::_get_undistorted_frame_data(const Image2d& texture,
                                                                     const std::optional<Image2d>& depth) const
{
    const auto& raw = *_camera_ensemble_for_raw_data_correction;
    const auto color_size = raw.texture_camera->resolution();
    Image2d color_target = Image2d::create(color_size.width, color_size.height, PixelFormat::R8G8B8_UINT);
    raw.texture_camera->undistort_raw_data_or_copy_to_image(texture, color_target);
    std::optional<Image2d> depth_target;
    if (depth) {
        // The set-up may have had no depth camera; the frame decides, as the engine utilities would.
        const auto& depth_camera = raw.depth_camera ? raw.depth_camera : raw.texture_camera;
        const auto depth_size = depth_camera->resolution();
        depth_target = Image2d::create(depth_size.width, depth_size.height, PixelFormat::R32_SFLOAT);
        depth_camera->undistort_raw_data_or_copy_to_image(*depth, *depth_target);
    }
    return {std::move(color_target), std::move(depth_target), _camera_ensemble_post_correction,
            _depth_point_cloud_generator};
}
