#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

// Rotations in degrees. Positive yaw turns right, positive pitch is nose down. `a * b` applies b first.
namespace engine {

/// The identity when default-constructed.
using Quat = glm::quat;

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation whose z axis points along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

float Angle(Quat a, Quat b);

/// Both take the short way round and clamp the factor.
Quat Lerp(Quat from, Quat to, float factor);
Quat Slerp(Quat from, Quat to, float factor);

Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Turns a vector towards another's direction, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

/// Interpolates direction and length separately.
Vec3 Slerp(Vec3 from, Vec3 to, float factor);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}
