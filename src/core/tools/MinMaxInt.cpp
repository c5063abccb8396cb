/*
 * Whole numbers become floats before any interpolation, and the angle version works out its own
 * shorter arc instead of using the engine's Lerp.
 */
#include "core/tools/MinMaxInt.h"

using namespace engine;

namespace Taldorin::Tools {

void MinMaxInt::Describe(TypeBuilder<MinMaxInt>& type) {
    type.Field("Min", &MinMaxInt::Min);
    type.Field("Max", &MinMaxInt::Max);
}

float MinMaxInt::Lerp(float a) const {
    return engine::Lerp(static_cast<float>(Min), static_cast<float>(Max), a);
}

float MinMaxInt::LerpInvert(float a) const {
    return engine::Lerp(static_cast<float>(Max), static_cast<float>(Min), a);
}

float MinMaxInt::LerpAngle(float a) const {
    // With Min 10 and Max 350 the difference of -340 repeats to 20, so a factor of 1 gives 370.
    float difference = Repeat(static_cast<float>(Min - Max), 360);
    if (difference > 180)
        difference -= 360;
    return static_cast<float>(Max) + difference * Clamp01(a);
}

}
