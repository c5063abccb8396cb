/*
 * Builds, measures and blends rotations, with angles in degrees outside and radians inside.
 * Turning one direction towards another combines Angle, for how far, with TurnAxis, for about
 * what; FromToRotation and the vector RotateTowards both rest on this pair. Degenerate input such
 * as zero or parallel vectors is caught before it can yield an undefined axis.
 */
#include "engine/math/Rotation.h"

namespace engine {

namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    const Vec3 level = ProjectOnPlane(Axis::Up, direction);
    return SquaredLength(level) > VectorTolerance ? Normalized(level) : Axis::Right;
}

// Parallel and opposite directions have no cross product. A half turn may go about any
// perpendicular, and a turn of 0 does not care.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    return axis == Vec3(0) ? AnyPerpendicular(from) : axis;
}

float WrappedDegrees(float radians) {
    // Rounding noise just below zero must read as 0, not as 360.
    constexpr float Noise = 1e-4f;
    const float degrees = radians * RadiansToDegrees;
    // -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0f);
}

}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

// Must undo the order of FromEuler. Pitch is measured within -90..90 before wrapping, so a pitch
// of 100 comes back as pitch 80 with yaw and roll 180.
Vec3 ToEuler(Quat rotation) {
    constexpr float GimbalLock = 1e-4f;
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const float level = std::hypot(basis[2].x, basis[2].z);
    const float pitch = WrappedDegrees(std::atan2(-basis[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
    // turn.
    if (level < GimbalLock)
        return {pitch, WrappedDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    return {pitch, WrappedDegrees(std::atan2(basis[2].x, basis[2].z)),
            WrappedDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // `up` lies along the view or is zero and cannot fix the roll.
    if (x == Vec3(0))
        return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), TurnAxis(from, to));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w keeps the angle
    // in 0..180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Quat Lerp(Quat from, Quat to, float factor) {
    const float t = Clamp01(factor);
    // Flipping the sign of `to` when the dot product is negative gives the short way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, Ratio(maxDegrees, angle));
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    return AngleAxis(std::min(Angle(from, to), maxDegrees), TurnAxis(from, to)) * from;
}

Vec3 Slerp(Vec3 from, Vec3 to, float factor) {
    // A vector near zero has no direction to turn.
    if (Approximately(from, Vec3(0)) || Approximately(to, Vec3(0)))
        return Lerp(from, to, factor);
    // From length 2 to length 4 at 90 degrees, a factor of 0.5 turns 45 degrees and gives length
    // 3.
    const Vec3 direction = RotateTowards(Normalized(from), to, Angle(from, to) * Clamp01(factor));
    return direction * Lerp(Length(from), Length(to), factor);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the basis columns applies scale before rotation, and position last.
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

}
