#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A tween that content sets up, and that can be played forwards and backwards any number of times.
class TweenPlayer : public Component {
public:
    /// A component of this object and one of its values, as "Transform.LocalScale". The value is set through the
    /// described method "SetLocalScale" when there is one, and else as a described field.
    std::string Property;

    /// One number for each part of the value, or one for all.
    std::vector<float> From;
    std::vector<float> To;

    float Duration = 1;
    float Delay = 0;
    engine::Ease Ease = engine::Ease::OutQuad;
    int Loops = 1;
    engine::LoopKind LoopKind = engine::LoopKind::Restart;
    bool RealTime = false;

    /// Restarts whenever the component is enabled.
    bool AutoPlay = false;

    static void Describe(TypeBuilder<TweenPlayer>& type);

    /// Both go on from where the tween is.
    void PlayForward();
    void PlayBackward();

    /// Stops, and shows the start value.
    void Rewind();
    void Restart();

    /// All loops together, without the delay.
    float FullDuration() const { return static_cast<float>(Timing().TotalSeconds()); }

protected:
    void OnEnabled() override;

private:
    TweenTiming Timing() const { return {Duration, Ease, {}, Loops, LoopKind}; }
    Tween& PlayTo(float end);
    void Show(float time);
    void Bind();

    Ref<Tween> running;
    std::function<void(Vec4)> write;
    float position = 0;
};

}
