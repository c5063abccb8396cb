#pragma once

#include "engine/content/Node.h"
#include "engine/math/Vector.h"

// Readers of a recipe's values. Each number may be arithmetic, and a missing value gives the fallback.
namespace bake {

float Number(const engine::Node& written);
float Number(const engine::Node& written, float fallback);

/// A whole number within the limits.
int Count(const engine::Node& written, int fallback, int least, int most);

bool Flag(const engine::Node& written, bool fallback = false);

/// A list of at least `least` numbers, the fallback supplying the rest; or one number for all parts.
template <int N>
engine::Vec<N> Numbers(const engine::Node& written, engine::Vec<N> fallback = {}, size_t least = N) {
    if (!written.IsList())
        return written ? engine::Vec<N>(Number(written)) : fallback;
    const engine::Node::List& items = written.Items();
    if (items.size() < least || items.size() > N)
        written.Fail("expected " + std::to_string(N) + " numbers");
    for (size_t index = 0; index < items.size(); ++index)
        fallback[static_cast<int>(index)] = Number(items[index]);
    return fallback;
}

/// A list of at least `least` points.
template <int N>
std::vector<engine::Vec<N>> Points(const engine::Node& written, size_t least) {
    std::vector<engine::Vec<N>> points;
    for (const engine::Node& item : written.Items())
        points.push_back(Numbers<N>(item));
    if (points.size() < least)
        written.Fail("expected at least " + std::to_string(least) + " points");
    return points;
}

/// The position of the value among the choices; 0 when it is missing.
size_t Choice(const engine::Node& written, std::initializer_list<std::string_view> choices);

/// "#rrggbb" as red, green and blue in 0..1.
engine::Vec3 Rgb(const engine::Node& written);

}
