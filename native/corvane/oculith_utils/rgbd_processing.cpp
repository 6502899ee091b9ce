#include "corvane/oculith_utils/rgbd_processing.h"

#include <algorithm>
#include <cstring>

namespace corvane::oculith_utils {

namespace {

// Nearest-pixel copy of the source into the target rectangle (x0, y0, w, h) of the target.
void _resample_into(const Image2d& source, Image2d& target, int x0, int y0, int w, int h)
{
    const int bpp = bytes_per_pixel(source.pixel_format);
    for (int y = 0; y < h; ++y) {
        const int sy = std::min(source.height - 1, static_cast<int>(static_cast<long long>(y) * source.height / h));
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(source.width - 1, static_cast<int>(static_cast<long long>(x) * source.width / w));
            std::memcpy(target.bytes.data() + (static_cast<std::size_t>(y0 + y) * target.width + (x0 + x)) * bpp,
                        source.bytes.data() + (static_cast<std::size_t>(sy) * source.width + sx) * bpp, bpp);
        }
    }
}

}   // namespace

EnsembleCamera::EnsembleCamera(streaming::KzCamera model, bool corrects_lens_distortion)
    : _model(std::move(model)), _corrects_lens_distortion(corrects_lens_distortion)
{
}

Size2D EnsembleCamera::resolution() const
{
    return {_model.resolution.width, _model.resolution.height};
}

bool EnsembleCamera::undistort_raw_data_or_copy_to_image(const Image2d& source, Image2d& target) const
{
    if (source.pixel_format != target.pixel_format || !source.has_consistent_size() || !target.has_consistent_size())
        return false;
    if (source.width == target.width && source.height == target.height) {
        target.bytes = source.bytes;
        return true;
    }
    if (source.width == 0 || source.height == 0 || target.width == 0 || target.height == 0)
        return false;
    _resample_into(source, target, 0, 0, target.width, target.height);
    return true;
}

CameraEnsemble::CameraEnsemble(const KzProcessorCreateInfo& create_info)
    : texture_camera(std::make_shared<EnsembleCamera>(create_info.color_sensor_config, true))
    , depth_camera(create_info.depth_sensor_unavailable == 0
                       ? std::make_shared<EnsembleCamera>(create_info.depth_sensor_config, true)
                       : nullptr)
{
}

std::shared_ptr<CameraEnsemble> CameraEnsemble::clone_without_lens_distortion_correction() const
{
    std::shared_ptr<CameraEnsemble> clone(new CameraEnsemble());
    auto plain = [](const std::shared_ptr<EnsembleCamera>& camera) -> std::shared_ptr<EnsembleCamera> {
        if (!camera)
            return nullptr;
        auto model = camera->model();
        model.distortion_type = streaming::KzLensDistortionType::KZ_RECTILINEAR_LENS_DISTORTION;
        return std::make_shared<EnsembleCamera>(model, false);
    };
    clone->texture_camera = plain(texture_camera);
    clone->depth_camera = plain(depth_camera);
    return clone;
}

DepthPointCloud::DepthPointCloud(std::shared_ptr<EnsembleCamera> texture_camera,
                                 std::shared_ptr<EnsembleCamera> depth_camera)
    : _texture_camera(std::move(texture_camera)), _depth_camera(std::move(depth_camera))
{
}

Image2d resize_keeping_aspect(const Image2d& source, int width, int height)
{
    Image2d target = Image2d::create(width, height, source.pixel_format);
    resize_into_keeping_aspect(source, target);
    return target;
}

bool resize_into_keeping_aspect(const Image2d& source, Image2d& target)
{
    if (source.pixel_format != target.pixel_format || !source.has_consistent_size() || !target.has_consistent_size())
        return false;
    std::fill(target.bytes.begin(), target.bytes.end(), std::uint8_t{0});
    const int width = target.width;
    const int height = target.height;
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0)
        return true;
    // The largest size of the source's shape that fits.
    int w = width;
    int h = static_cast<int>(static_cast<long long>(source.height) * width / source.width);
    if (h > height) {
        h = height;
        w = static_cast<int>(static_cast<long long>(source.width) * height / source.height);
    }
    w = std::max(1, w);
    h = std::max(1, h);
    _resample_into(source, target, (width - w) / 2, (height - h) / 2, w, h);
    return true;
}

}   // namespace corvane::oculith_utils
