#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Arithmetic on single numbers. Angles are in degrees, and nothing here yields NaN.
namespace engine {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegreesToRadians = Pi / 180;
constexpr float RadiansToDegrees = 180 / Pi;

/// Unlike std::clamp this accepts limits in the wrong order: the lower one wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// NaN becomes 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// The sign of 0 is 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// The quotient, or 0 for a zero divisor.
constexpr float Ratio(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

constexpr float Lerp(float from, float to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

constexpr float InverseLerp(float from, float to, float value) {
    return Clamp01(Ratio(value - from, to - from));
}

constexpr float SmoothStep(float from, float to, float factor) {
    const float t = Clamp01(factor);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep);

/// A critically damped spring towards the target; `velocity` carries its state from call to call.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// The value wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float factor);
float MoveTowardsAngle(float from, float to, float maxStep);

bool Approximately(float a, float b);

/// These saturate at the limits of int. Halves round to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Smooth noise in 0..1 with features about one unit across; the same for the same point.
float Noise(float x, float y);

}
