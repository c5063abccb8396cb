#include "engine/math/Scalar.h"

#include <glm/gtc/noise.hpp>

#include <limits>
#include <vector>

namespace engine {

namespace {

/// The lattice of gradient noise repeats after this many cells.
constexpr int NoisePeriod = 289;

/// The gradient at each corner of the lattice, worked out once as glm::perlin works it out at every call, so that
/// the noise is the same to the last bit at a quarter of the cost: the painting of a terrain reads it millions of
/// times.
class NoiseGradients {
public:
    NoiseGradients() {
        for (int row = 0; row < NoisePeriod; ++row)
            for (int column = 0; column < NoisePeriod; ++column) {
                const glm::vec4 hash = glm::detail::permute(
                    glm::detail::permute(glm::vec4(static_cast<float>(column))) + glm::vec4(static_cast<float>(row)));
                const glm::vec4 x = 2.0f * glm::fract(hash / 41.0f) - 1.0f;
                const glm::vec2 gradient(x.x - std::floor(x.x + 0.5f), std::abs(x.x) - 0.5f);
                gradients[static_cast<size_t>(row * NoisePeriod + column)] =
                    gradient * glm::detail::taylorInvSqrt(glm::dot(gradient, gradient));
            }
    }

    /// At a corner given as whole numbers in 0..288.
    glm::vec2 At(float column, float row) const {
        return gradients[static_cast<size_t>(static_cast<int>(row) * NoisePeriod + static_cast<int>(column))];
    }

private:
    std::vector<glm::vec2> gradients = std::vector<glm::vec2>(NoisePeriod * NoisePeriod);
};

/// std::floor to the last bit, sign of zero included, without the call into the maths library that std::floor is
/// here, in the noise's inner loop.
float Floor(float value) {
    constexpr float FirstWhole = 8388608; // 2^23: from here on every float is a whole number
    if (!(std::abs(value) < FirstWhole))
        return std::floor(value);
    const auto whole = static_cast<float>(static_cast<int>(value));
    return whole == value ? value : whole > value ? whole - 1 : whole;
}

/// glm::mod(value, 289) and glm::fract, worked out as glm does them.
float ModPeriod(float value) {
    constexpr auto Period = static_cast<float>(NoisePeriod);
    return value - Period * Floor(value / Period);
}

float Fraction(float value) {
    return value - Floor(value);
}

/// Classic gradient noise, as glm::perlin gives it for a point of the plane.
float Perlin(glm::vec2 point) {
    static const NoiseGradients gradients;
    const float column = Floor(point.x), row = Floor(point.y);
    const glm::vec4 corners(ModPeriod(column + 0.0f), ModPeriod(row + 0.0f), ModPeriod(column + 1.0f),
                            ModPeriod(row + 1.0f));
    const glm::vec4 from(Fraction(point.x) - 0.0f, Fraction(point.y) - 0.0f, Fraction(point.x) - 1.0f,
                         Fraction(point.y) - 1.0f);
    const float n00 = glm::dot(gradients.At(corners.x, corners.y), glm::vec2(from.x, from.y));
    const float n10 = glm::dot(gradients.At(corners.z, corners.y), glm::vec2(from.z, from.y));
    const float n01 = glm::dot(gradients.At(corners.x, corners.w), glm::vec2(from.x, from.w));
    const float n11 = glm::dot(gradients.At(corners.z, corners.w), glm::vec2(from.z, from.w));
    const glm::vec2 fade = glm::detail::fade(glm::vec2(from.x, from.y));
    const glm::vec2 acrossX = glm::mix(glm::vec2(n00, n01), glm::vec2(n10, n11), fade.x);
    return 2.3f * glm::mix(acrossX.x, acrossX.y, fade.y);
}

}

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
    return Clamp01(0.5f + 0.5f * Perlin(glm::vec2(x, y)));
}

}
