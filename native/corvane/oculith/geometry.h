#pragma once
#include <array>
#include <cmath>

// Geometry value types of the tracking engine. Right-handed; rotations are row-major 3x3 matrices.
namespace corvane::oculith {

struct Vector2D
{
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Vector2D&) const = default;
};

struct Vector3D
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const Vector3D&) const = default;
};

// Three rows of three doubles; default-constructed it is all zeros.
struct Matrix3D
{
    std::array<std::array<double, 3>, 3> rows{};

    bool operator==(const Matrix3D&) const = default;
};

Matrix3D identity_matrix3d();
Matrix3D transpose(const Matrix3D& m);

// Right-handed rotations by an angle in radians: Rx turns y to (0, cos, sin), Ry turns z to (sin, 0, cos),
// Rz turns x to (cos, sin, 0).
Matrix3D get_rotation_matrix_in_x(double angle);
Matrix3D get_rotation_matrix_in_y(double angle);
Matrix3D get_rotation_matrix_in_z(double angle);

Matrix3D operator*(const Matrix3D& a, const Matrix3D& b);
Vector3D operator*(const Matrix3D& m, const Vector3D& v);
Vector3D operator+(const Vector3D& a, const Vector3D& b);
Vector3D operator-(const Vector3D& a, const Vector3D& b);
Vector3D operator-(const Vector3D& v);
Vector3D operator*(double factor, const Vector3D& v);

// A rigid pose: p_target = rotation * p_source + translation.
struct AffineTransform3D
{
    AffineTransform3D();   // identity rotation, zero translation
    AffineTransform3D(const Matrix3D& rotation, const Vector3D& translation);

    AffineTransform3D inverse() const;
    Vector3D apply(const Vector3D& point) const;

    Matrix3D rotation;
    Vector3D translation;

    bool operator==(const AffineTransform3D&) const = default;
};

// Composition: (a * b) applies b first, then a.
AffineTransform3D operator*(const AffineTransform3D& a, const AffineTransform3D& b);

}   // namespace corvane::oculith
