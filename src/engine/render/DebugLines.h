#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/System.h"

#include <vector>

namespace engine {

class Clock;

/// Lines in the world for developers to see where things are: boxes that casts swept, forces, paths. They are drawn
/// over every camera's picture, hidden by what stands before them, and only when switched on, which the setting
/// `debug.lines` does; while off, adding one costs nothing and shows nothing.
class DebugLines : public System {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        /// On the unscaled clock, so that a paused game still shows what it drew.
        double until = 0;
    };

    bool Enabled = false;

    explicit DebugLines(const Clock& clock) : clock(clock) {}

    /// A line of no duration is drawn in the next picture only; others stay for that many seconds.
    void Add(Vec3 from, Vec3 to, Color color, float seconds = 0);

    const std::vector<Line>& Lines() const { return lines; }

    /// Drops the lines whose time is over, at the start of a frame.
    void Run(Phase phase) override;

private:
    const Clock& clock;
    std::vector<Line> lines;
};

}
