/*
 * Evaluates a curve by scanning for the first key later than the time, so keys must be in
 * ascending order.
 */
#include "engine/math/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
    for (size_t next = 1; next < keys.size(); ++next) {
        const Vec2 from = keys[next - 1];
        const Vec2 to = keys[next];
        if (time < to.x)
            return Lerp(from.y, to.y, InverseLerp(from.x, to.x, time));
    }
    return keys.empty() ? 0 : keys.back().y;
}

}
