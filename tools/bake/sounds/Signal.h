#pragma once

#include "bake/recipes/Formula.h"
#include "engine/math/Vector.h"

#include <vector>

namespace bake {

/// A stretch of stereo sound.
struct Signal {
    /// Frames to the second.
    float rate = 0;
    std::vector<engine::Vec2> frames;

    size_t FramesIn(float seconds) const {
        return static_cast<size_t>(std::max(0, engine::RoundToInt(seconds * rate)));
    }
    float Seconds() const { return static_cast<float>(frames.size()) / rate; }

    /// Mixes another signal in, growing to hold it.
    void Add(const Signal& other, float startSeconds, float gain = 1);

    void FadeOut(float seconds);

    /// Scales the signal so that its largest sample has this size. Silence stays as it is.
    void Normalize(float peak);
};

/// Follows a formula from frame to frame. The formula is only worked out now and then, and straight lines join the
/// results.
class Control {
public:
    Control(const engine::Node& written, float fallback, float rate, float note);

    float Next();

private:
    static constexpr int Interval = 8;

    Formula formula;
    double rate = 0;
    float note = 0;
    int frame = 0;
    float value = 0;
    float slope = 0;
};

}
