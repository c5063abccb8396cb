#include "engine/math/Scalar.h"

#include <glm/gtc/noise.hpp>

#include <limits>

namespace engine {

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    constexpr float ShortestTime = 1e-4f;
    const float stiffness = 2 / std::max(smoothTime, ShortestTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = from - to;
    const float push = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * push) * decay;
    return to + (offset + push) * decay;
}

float Repeat(float value, float length) {
    return Clamp(value - std::floor(Ratio(value, length)) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float factor) {
    return from + DeltaAngle(from, to) * Clamp01(factor);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

}
