#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimationState {
    std::string Name;

    /// Without one, the state plays the clip of its own name in the animator's model, if there is one.
    Ref<AnimationClip> Clip;
    bool Loop = false;

    /// The clip runs at this speed times the parameters named in `SpeedFrom`; backwards when that is negative.
    float Speed = 1;
    std::vector<std::string> SpeedFrom;

    static void Describe(TypeBuilder<AnimationState>& type);
};

/// A test of one parameter. Content writes `Dead`, `not Dead`, `Movement > 0.1` or `abs Movement < 0.1`.
struct AnimationCondition {
    std::string parameter;
    bool absolute = false;
    bool above = true;
    float threshold = 0.5f;

    static void Describe(TypeBuilder<AnimationCondition>& type);

    bool Holds(float value) const;
};

/// Taken when all its conditions hold; one without conditions is taken at the end of the clip.
struct AnimationTransition {
    /// Empty for any state but the one it leads to.
    std::string From;
    std::string To;
    std::vector<AnimationCondition> When;

    /// The seconds over which the old pose blends into the new.
    float Fade = 0;

    static void Describe(TypeBuilder<AnimationTransition>& type);
};

/// The states that an Animator moves between, starting in the first. Earlier transitions win over later ones.
class AnimationGraph : public Asset {
public:
    std::vector<AnimationState> States;
    std::vector<AnimationTransition> Transitions;

    static void Describe(TypeBuilder<AnimationGraph>& type);

    /// Throws for an unknown name.
    size_t IndexOf(std::string_view state) const;

    void OnLoaded() override;
};

}
