/*
 * Mixes, fades and scales stereo frames in place, and steps a formula along them. Add grows the
 * signal before it writes, so a late start leaves silence in the gap.
 */
#include "bake/sounds/Signal.h"

namespace bake {

using namespace engine;

void Signal::Add(const Signal& other, float startSeconds, float gain) {
    const size_t start = FramesIn(startSeconds);
    frames.resize(std::max(frames.size(), start + other.frames.size()));
    for (size_t index = 0; index < other.frames.size(); ++index)
        frames[start + index] += other.frames[index] * gain;
}

void Signal::FadeOut(float seconds) {
    const size_t count = std::min(frames.size(), FramesIn(seconds));
    for (size_t index = 0; index < count; ++index)
        frames[frames.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(count);
}

void Signal::Normalize(float peak) {
    float largest = 0;
    for (const Vec2& frame : frames)
        largest = std::max({largest, std::abs(frame.x), std::abs(frame.y)});
    for (Vec2& frame : frames)
        frame *= Ratio(peak, largest);
}

Control::Control(const Node& written, float fallback, float rate, float note)
    : formula(written, fallback), rate(rate), note(note), value(formula.At({0, note})) {}

float Control::Next() {
    value += slope;
    // On every eighth frame the slope is aimed from the value reached to the formula's value eight
    // frames on, so rounding errors do not pile up. Frame 0 returns the constructor's value, as
    // the slope is still 0.
    if (frame % Interval == 0)
        slope = (formula.At({(frame + Interval) / rate, note}) - value) / Interval;
    ++frame;
    return value;
}

}
