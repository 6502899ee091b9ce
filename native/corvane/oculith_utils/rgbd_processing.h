#pragma once
#include <memory>

#include "corvane/oculith_utils/engine_utils_types.h"
#include "corvane/streaming/camera.h"

// The engine utilities' RGB-D processing: camera ensembles with and without lens-distortion correction,
// the depth point-cloud generator and the image operations around them.
namespace corvane::oculith_utils {

struct KzProcessorCreateInfo
{
    streaming::KzCamera color_sensor_config;
    streaming::KzCamera depth_sensor_config;
    int depth_sensor_unavailable = 1;   // 0 once a depth sensor is configured
};

class EnsembleCamera
{
public:
    EnsembleCamera(streaming::KzCamera model, bool corrects_lens_distortion);

    Size2D resolution() const;
    const streaming::KzCamera& model() const { return _model; }
    bool corrects_lens_distortion() const { return _corrects_lens_distortion; }

    // Fills the existing target from the source: a copy, resampled to the nearest pixel when the sizes differ.
    // Returns false when the pixel formats differ or a buffer does not match its size.
    bool undistort_raw_data_or_copy_to_image(const Image2d& source, Image2d& target) const;

private:
    streaming::KzCamera _model;
    bool _corrects_lens_distortion;
};

class CameraEnsemble
{
public:
    explicit CameraEnsemble(const KzProcessorCreateInfo& create_info);

    std::shared_ptr<EnsembleCamera> texture_camera;
    std::shared_ptr<EnsembleCamera> depth_camera;   // null without a depth sensor

    // A separate copy whose cameras carry no lens-distortion correction.
    std::shared_ptr<CameraEnsemble> clone_without_lens_distortion_correction() const;

private:
    CameraEnsemble() = default;
};

class DepthPointCloud
{
public:
    DepthPointCloud(std::shared_ptr<EnsembleCamera> texture_camera, std::shared_ptr<EnsembleCamera> depth_camera);

    const std::shared_ptr<EnsembleCamera>& texture_camera() const { return _texture_camera; }
    const std::shared_ptr<EnsembleCamera>& depth_camera() const { return _depth_camera; }

private:
    std::shared_ptr<EnsembleCamera> _texture_camera;
    std::shared_ptr<EnsembleCamera> _depth_camera;
};

// Resizes into width x height keeping the aspect ratio: the picture centred, black bars around it, nearest pixel.
Image2d resize_keeping_aspect(const Image2d& source, int width, int height);
// The same into an existing buffer of any size and the source's format; allocates nothing. False when the
// formats differ or a buffer does not match its size (the target is then left as it was).
bool resize_into_keeping_aspect(const Image2d& source, Image2d& target);

}   // namespace corvane::oculith_utils
