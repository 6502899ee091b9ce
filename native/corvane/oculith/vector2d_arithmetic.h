#pragma once
#include "corvane/oculith/geometry.h"

// Component-wise arithmetic of the engine's plane vectors.
namespace corvane::oculith {

inline Vector2D operator-(const Vector2D& a, const Vector2D& b)
{
    return Vector2D{a.x - b.x, a.y - b.y};
}

inline Vector2D operator+(const Vector2D& a, const Vector2D& b)
{
    return Vector2D{a.x + b.x, a.y + b.y};
}

inline Vector2D operator/(const Vector2D& v, double divisor)
{
    return Vector2D{v.x / divisor, v.y / divisor};
}

inline Vector2D operator*(double factor, const Vector2D& v)
{
    return Vector2D{factor * v.x, factor * v.y};
}

inline Vector2D& operator+=(Vector2D& v, const Vector2D& other)
{
    v.x += other.x;
    v.y += other.y;
    return v;
}

inline Vector2D& operator/=(Vector2D& v, int count)
{
    v.x /= count;
    v.y /= count;
    return v;
}

}   // namespace corvane::oculith
