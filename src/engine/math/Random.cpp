/*
 * Derives numbers, ranges and points from one 64-bit state. Each draw advances it, so an added or
 * reordered draw changes the results that follow.
 */
#include "engine/math/Random.h"

namespace engine {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float Random::Value() {
    constexpr int FloatBits = 24;
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> (64 - FloatBits)) / (1 << FloatBits);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // Widened first, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // With max below min it counts down: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}
