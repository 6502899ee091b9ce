#include "corvane/oculith/geometry.h"

namespace corvane::oculith {

Matrix3D identity_matrix3d()
{
    Matrix3D m;
    m.rows[0][0] = 1.0;
    m.rows[1][1] = 1.0;
    m.rows[2][2] = 1.0;
    return m;
}

Matrix3D transpose(const Matrix3D& m)
{
    Matrix3D t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.rows[c][r] = m.rows[r][c];
    return t;
}

Matrix3D get_rotation_matrix_in_x(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Matrix3D m;
    m.rows = {{{1.0, 0.0, 0.0}, {0.0, c, -s}, {0.0, s, c}}};
    return m;
}

Matrix3D get_rotation_matrix_in_y(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Matrix3D m;
    m.rows = {{{c, 0.0, s}, {0.0, 1.0, 0.0}, {-s, 0.0, c}}};
    return m;
}

Matrix3D get_rotation_matrix_in_z(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Matrix3D m;
    m.rows = {{{c, -s, 0.0}, {s, c, 0.0}, {0.0, 0.0, 1.0}}};
    return m;
}

Matrix3D operator*(const Matrix3D& a, const Matrix3D& b)
{
    Matrix3D p;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.rows[r][c] = a.rows[r][0] * b.rows[0][c] + a.rows[r][1] * b.rows[1][c] + a.rows[r][2] * b.rows[2][c];
    return p;
}

Vector3D operator*(const Matrix3D& m, const Vector3D& v)
{
    const auto row = [&](int r) { return m.rows[r][0] * v.x + m.rows[r][1] * v.y + m.rows[r][2] * v.z; };
    return {row(0), row(1), row(2)};
}

Vector3D operator+(const Vector3D& a, const Vector3D& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vector3D operator-(const Vector3D& a, const Vector3D& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3D operator-(const Vector3D& v)
{
    return {-v.x, -v.y, -v.z};
}

Vector3D operator*(double factor, const Vector3D& v)
{
    return {factor * v.x, factor * v.y, factor * v.z};
}

AffineTransform3D::AffineTransform3D()
    : rotation(identity_matrix3d())
{
}

AffineTransform3D::AffineTransform3D(const Matrix3D& rotation_, const Vector3D& translation_)
    : rotation(rotation_)
    , translation(translation_)
{
}


AffineTransform3D AffineTransform3D::inverse() const
{
    const Matrix3D inverse_rotation = transpose(rotation);
    return AffineTransform3D(inverse_rotation, -(inverse_rotation * translation));
}

Vector3D AffineTransform3D::apply(const Vector3D& point) const
{
    return rotation * point + translation;
}

AffineTransform3D operator*(const AffineTransform3D& a, const AffineTransform3D& b)
{
    return AffineTransform3D(a.rotation * b.rotation, a.rotation * b.translation + a.translation);
}

}   // namespace corvane::oculith
