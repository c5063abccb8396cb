/*
 * Stamps each line with its end on the unscaled clock and sweeps out the expired ones in the input
 * phase.
 */
#include "engine/render/DebugLines.h"

#include "engine/scene/Clock.h"

namespace engine {

void DebugLines::Add(Vec3 from, Vec3 to, Color color, float seconds) {
    if (!Enabled)
        return;
    lines.push_back({from, to, color, clock.UnscaledTime() + std::max(seconds, 0.0f)});
}

void DebugLines::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    const double now = clock.UnscaledTime();
    // A line that ends exactly now still stays.
    std::erase_if(lines, [now](const Line& line) { return line.until < now; });
}

}
