#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Curve.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

/// How a loop follows the one before: from the start again, back the way it came, or on from where that ended.
enum class LoopKind { Restart, Yoyo, Incremental };

constexpr int Forever = -1;

/// Maps a tween's time to how far its value has come.
struct TweenTiming {
    float seconds = 0;
    Ease ease = Ease::OutQuad;

    /// Takes the place of the ease when it has keys.
    Curve curve;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;

    /// All loops together; infinite for a tween that loops for ever.
    double TotalSeconds() const;
    float FactorAt(double elapsed) const;
};

/// One change over time, which Tweens starts. It survives its target's deactivation and ends with the target. Keep
/// it as a Ref, which reads as absent soon after it has ended.
class Tween : public Operation {
public:
    /// Sets the value for a factor: 0 is the start and 1 the end.
    using Writer = std::function<void(float factor)>;

    /// Reads the start value when the tween begins, after its delay.
    using Starter = std::function<Writer()>;

    /// What a tween writes to. Of two running tweens on one property only the newer writes.
    struct Property {
        MemberBytes member;
        unsigned parts = ~0u;
    };

    Tween(Object& target, float seconds, Starter starter, Property property);

    /// The default is OutQuad.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);

    /// Goes on while game time is stopped.
    Tween& InRealTime();
    Tween& SetLoops(int count, LoopKind kind = LoopKind::Restart);

    /// Each takes `{this, &X::Method}` or `{this, [this] {...}}`, and replaces an earlier one.
    Tween& OnStart(Action action);
    Tween& OnStep(Action action);
    Tween& OnComplete(Action action);

    /// Leaves the value where it is, and skips the completion.
    void Stop() { done = true; }
    bool IsDone() const override { return done || !target; }

private:
    friend class Tweens;

    /// False while the tween still waits for its delay.
    bool Advance(float seconds);
    void Apply();
    bool Overlaps(const Tween& other) const;

    Ref<Object> target;
    Starter starter;
    Writer writer;
    Property property;
    TweenTiming timing;
    TimeBase timeBase = TimeBase::Game;
    Action onStart;
    Action onStep;
    Action onComplete;
    double elapsed = 0;
    float delay = 0;
    bool begun = false;
    bool outdated = false;
    bool done = false;
};

/// True until the tween has completed or was stopped, its delay included.
inline bool IsPlaying(Ref<Tween> tween) {
    return tween && !tween->IsDone();
}

/// Stops the tween, if there is one, and clears the reference.
void StopTween(Ref<Tween>& tween);

/// Stops them all and empties the list.
void StopTweens(std::vector<Ref<Tween>>& tweens);

}
