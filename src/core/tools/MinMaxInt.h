#pragma once

#include "engine/content/TypeBuilder.h"

namespace Taldorin::Tools {

/// A range of whole numbers, such as the amounts that a reward may give, with interpolation over it.
struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    static void Describe(engine::TypeBuilder<MinMaxInt>& type);

    /// From Min to Max, the factor clamped to 0..1.
    float Lerp(float a) const;

    /// From Max to Min.
    float LerpInvert(float a) const;

    /// From Max towards Min in degrees, the short way round and without wrapping the result.
    float LerpAngle(float a) const;
};

}
