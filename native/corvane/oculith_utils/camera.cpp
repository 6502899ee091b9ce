#include "corvane/oculith_utils/camera.h"

#include <stdexcept>

namespace corvane::oculith_utils {

Intrinsics::Intrinsics(double fx_, double fy_, double cx_, double cy_)
    : fx(fx_)
    , fy(fy_)
    , cx(cx_)
    , cy(cy_)
{
}

PointSet2D::PointSet2D(std::size_t count)
    : _points(count)
{
}

PointSet2D PointSet2D::operator*(const oculith::Vector2D& factor) const
{
    PointSet2D scaled(*this);
    for (oculith::Vector2D& point : scaled._points) {
        point.x *= factor.x;
        point.y *= factor.y;
    }
    return scaled;
}

PointSet2D PointSet2D::operator+(const oculith::Vector2D& offset) const
{
    PointSet2D moved(*this);
    for (oculith::Vector2D& point : moved._points) {
        point.x += offset.x;
        point.y += offset.y;
    }
    return moved;
}

PointSet3D::PointSet3D(std::size_t count)
    : _points(count)
{
}

PointSet3D PointSet3D::operator+(const oculith::Vector3D& offset) const
{
    PointSet3D moved(*this);
    for (oculith::Vector3D& point : moved._points)
        point = point + offset;
    return moved;
}

Camera::Camera(const Size2D& size, const Intrinsics& intrinsics, const oculith::AffineTransform3D& transform)
    : _size(size)
    , _intrinsics(intrinsics)
    , _transform(transform)
{
}

PointSet2D Camera::project_3d_some_cs_points_into_2d(const PointSet3D& points, const oculith::Matrix3D& rotation,
                                                     const oculith::Vector3D& translation) const
{
    const oculith::AffineTransform3D reference_to_camera = _transform.inverse();
    PointSet2D projected(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const oculith::Vector3D in_reference = rotation * points[i] + translation;
        const oculith::Vector3D in_camera = reference_to_camera.apply(in_reference);
        // A point on or behind the image plane has no image; NaN fails this test as well.
        if (!(in_camera.z > 0.0))
            throw std::domain_error("Camera.project_3d_some_cs_points_into_2d: point not in front of the camera");
        projected[i].x = _intrinsics.fx * in_camera.x / in_camera.z + _intrinsics.cx;
        projected[i].y = _intrinsics.fy * in_camera.y / in_camera.z + _intrinsics.cy;
    }
    return projected;
}

}   // namespace corvane::oculith_utils
