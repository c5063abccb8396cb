#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A small random source that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();

    /// In 0..1.
    float Value();

    float Range(float min, float max);

    /// From min up to but not including max; min when the two are equal.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// Throws for an empty list.
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
    }

private:
    std::uint64_t state;
};

}
