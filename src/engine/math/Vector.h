#pragma once

#include "engine/math/Scalar.h"

#include <glm/glm.hpp>

// Vectors in a left-handed space: x right, y up, z forward.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}

/// Vectors shorter than this count as zero.
constexpr float VectorTolerance = 1e-5f;

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}

template <int N>
float SquaredLength(Vec<N> vector) {
    return glm::dot(vector, vector);
}

template <int N>
float Length(Vec<N> vector) {
    return std::sqrt(SquaredLength(vector));
}

template <int N>
float Distance(Vec<N> a, Vec<N> b) {
    return Length(a - b);
}

/// Zero for a zero vector.
template <int N>
Vec<N> Normalized(Vec<N> vector) {
    const float length = Length(vector);
    return length > VectorTolerance ? vector / length : Vec<N>(0);
}

/// The game's equality of vectors; glm's operator== is exact.
template <int N>
bool Approximately(Vec<N> a, Vec<N> b) {
    return SquaredLength(a - b) < VectorTolerance * VectorTolerance;
}

template <int N>
Vec<N> Lerp(Vec<N> from, Vec<N> to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

template <int N>
Vec<N> ClampLength(Vec<N> vector, float maxLength) {
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

template <int N>
Vec<N> MoveTowards(Vec<N> from, Vec<N> to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

template <int N>
Vec<N> SmoothDamp(Vec<N> from, Vec<N> to, Vec<N>& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < N; ++axis)
        from[axis] = SmoothDamp(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
    return from;
}

/// The angle between two directions in 0..180; 0 when either is zero.
template <int N>
float Angle(Vec<N> a, Vec<N> b) {
    const float lengths = Length(a) * Length(b);
    return lengths > 0 ? std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * RadiansToDegrees : 0;
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// Positive when the turn about the axis is clockwise seen from its tip, as a right turn is about Axis::Up.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

inline Vec3 Project(Vec3 vector, Vec3 onto) {
    return onto * Ratio(Dot(vector, onto), SquaredLength(onto));
}

inline Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

/// The vector with its height removed.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}
