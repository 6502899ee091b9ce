#pragma once
#include "corvane/oculith/geometry.h"
#include "corvane/oculith/tracking_types.h"

// Camera models of the camera layer. Plain values; header only.
namespace corvane::streaming {

enum class KzLensDistortionType : int
{
    KZ_RECTILINEAR_LENS_DISTORTION = 0,
    KZ_FISHEYE_LENS_DISTORTION = 1,
};

using KzOrientation = oculith::DataOrientation;

struct KzResolution
{
    int width = 0;
    int height = 0;

    bool operator==(const KzResolution&) const = default;
};

struct KzIntrinsics
{
    double fx = 0.0;
    double fy = 0.0;
    double cx = 0.0;
    double cy = 0.0;

    bool operator==(const KzIntrinsics&) const = default;
};

struct KzRectilinearDistortion
{
    double k1 = 0.0;
    double p1 = 0.0;
    double k2 = 0.0;
    double p2 = 0.0;
    double k3 = 0.0;

    bool operator==(const KzRectilinearDistortion&) const = default;
};

struct KzFisheyeDistortion
{
    double k1 = 0.0;
    double k2 = 0.0;
    double k3 = 0.0;
    double k4 = 0.0;

    bool operator==(const KzFisheyeDistortion&) const = default;
};

enum class KzBufferFormat : int
{
    KZ_BUFFER_FORMAT_RGB8 = 0,
    KZ_BUFFER_FORMAT_DEPTH32F = 1,
    KZ_BUFFER_FORMAT_GRAY8 = 2,
};

struct KzCamera
{
    KzResolution resolution;
    KzIntrinsics intrinsics;
    oculith::AffineTransform3D extrinsics;   // camera to world
    bool valid_extrinsics = false;
    KzLensDistortionType distortion_type = KzLensDistortionType::KZ_RECTILINEAR_LENS_DISTORTION;
    KzRectilinearDistortion rectilinear_distortion;   // all zero: no distortion
    KzFisheyeDistortion fisheye_distortion;
    double depth_resolution_in_meters = 0.0;
    KzBufferFormat buffer_format = KzBufferFormat::KZ_BUFFER_FORMAT_RGB8;

    bool operator==(const KzCamera&) const = default;
};

// The synthetic layer's pinhole model: fx = fy = 0.9 x width, principal point in the centre.
inline KzCamera make_synthetic_kz_camera(int width, int height)
{
    KzCamera camera;
    camera.resolution = {width, height};
    camera.intrinsics = {0.9 * width, 0.9 * width, (width - 1) / 2.0, (height - 1) / 2.0};
    return camera;
}

// Moves a camera pair so that the colour camera has `pose` in the world; the depth camera keeps its offset
// from the colour camera. `depth` may be null.
inline void move_kz_cameras_to_a_pose(KzCamera& color, KzCamera* depth, const oculith::AffineTransform3D& pose)
{
    if (depth != nullptr) {
        const oculith::AffineTransform3D offset = color.extrinsics.inverse() * depth->extrinsics;
        depth->extrinsics = pose * offset;
        depth->valid_extrinsics = true;
    }
    color.extrinsics = pose;
    color.valid_extrinsics = true;
}

}   // namespace corvane::streaming
