/*
 * Keeps one tween's time and writes its value. Advance adds a frame's seconds and reports whether
 * the delay has passed; Apply then obtains the writer on its first call, writes the current factor
 * and runs the callbacks. A callback may stop the tween or end its target, so Apply asks IsDone
 * again before each further step.
 */
#include "engine/tween/Tween.h"

#include <limits>

namespace engine {

namespace {

/// Frames add up with rounding errors, which must not cost a tween one more frame.
constexpr double TimeTolerance = 1e-6;

}

// A loop count below 1, other than Forever, plays once, and a negative length counts as 0.
double TweenTiming::TotalSeconds() const {
    return loops == Forever ? std::numeric_limits<double>::infinity()
                            : std::max(loops, 1) * std::max(0.0, double{seconds});
}

float TweenTiming::FactorAt(double elapsed) const {
    // These values stand for the finished tween: the last loop at its end, not the start of one
    // more. Three incremental loops thus finish at 1 + 2 = 3, and two yoyo loops back at 0.
    double loop = std::max(loops, 1) - 1;
    float progress = 1;
    if (seconds > 0 && elapsed < TotalSeconds() - TimeTolerance) {
        loop = std::floor(elapsed / seconds);
        progress = static_cast<float>(elapsed / seconds - loop);
    }
    if (loopKind == LoopKind::Yoyo && std::fmod(loop, 2) == 1)
        progress = 1 - progress;
    const float factor = curve.keys.empty() ? Eased(ease, progress) : curve.Evaluate(progress);
    return loopKind == LoopKind::Incremental ? factor + static_cast<float>(loop) : factor;
}

Tween::Tween(Object& target, float seconds, Starter starter, Property property)
    : target(target), starter(std::move(starter)), property(property), timing{seconds} {}

// The curve is cleared because one with keys would override the ease.
Tween& Tween::SetEase(Ease ease) {
    timing.ease = ease;
    timing.curve = {};
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    timing.curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::InRealTime() {
    timeBase = TimeBase::Real;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopKind kind) {
    timing.loops = count;
    timing.loopKind = kind;
    return *this;
}

Tween& Tween::OnStart(Action action) {
    onStart = std::move(action);
    return *this;
}

Tween& Tween::OnStep(Action action) {
    onStep = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    onComplete = std::move(action);
    return *this;
}

// Elapsed time includes the delay. A step of 0 seconds returns false, even after the delay.
bool Tween::Advance(float seconds) {
    elapsed += seconds;
    return seconds > 0 && elapsed >= delay - TimeTolerance;
}

void Tween::Apply() {
    if (!std::exchange(begun, true)) {
        onStart();
        // The starter runs after the callback, so the start value it reads includes what the
        // callback changed.
        if (starter && !IsDone())
            writer = starter();
    }
    const double played = std::max(0.0, elapsed - delay);
    // An outdated tween no longer writes, but still runs its callbacks and completes.
    if (writer && !outdated && !IsDone())
        writer(timing.FactorAt(played));
    if (!IsDone())
        onStep();
    if (!IsDone() && played >= timing.TotalSeconds() - TimeTolerance) {
        // Set before the callback, which therefore already sees the tween as done.
        done = true;
        onComplete();
    }
}

// Parts are a bit mask: 1 and 2 can run side by side, 3 and 2 overlap. A tween with an empty
// member overlaps nothing.
bool Tween::Overlaps(const Tween& other) const {
    return target == other.target && property.member != MemberBytes{} && property.member == other.property.member &&
           (property.parts & other.property.parts) != 0;
}

void StopTween(Ref<Tween>& tween) {
    if (tween)
        tween->Stop();
    tween = nullptr;
}

void StopTweens(std::vector<Ref<Tween>>& tweens) {
    for (Ref<Tween>& tween : tweens)
        StopTween(tween);
    tweens.clear();
}

}
