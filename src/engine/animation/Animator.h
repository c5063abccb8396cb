#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {

class Model;

/// Plays the states of a graph on its object and the object's descendants. It starts anew in the first state each
/// time it is enabled, and whatever a state does not animate goes back to how the animator found it.
class Animator : public Component {
public:
    Ref<AnimationGraph> Graph;

    /// Supplies the clips of states that name none.
    Ref<Model> Clips;
    TimeBase Time = TimeBase::Game;
    float Speed = 1;

    /// Whether clips may move the animator's own object, as opposed to its descendants.
    bool MovesOwnObject = true;

    static void Describe(TypeBuilder<Animator>& type);

    /// Any name is a parameter, and 0 until it is set. A trigger is a flag that the transition which uses it clears.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetTrigger(const std::string& name);
    float GetFloat(std::string_view name) const;

    /// Starts a state from its beginning, also when it is the present one. Throws for an unknown name.
    void Play(const std::string& state);

    /// Empty without a graph.
    std::string_view CurrentState() const;

    /// Moves on by one frame; the animation system calls this.
    void Advance();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    struct Channel {
        AnimatedProperty property;
        bool isOwnPosition = false;
        Vec4 rest;
        Vec4 fadeFrom;
        /// By state; null where the state leaves the property at rest.
        std::vector<const AnimationTrack*> tracks;
    };

    void Bind();
    void BindTrack(const AnimationTrack& track, size_t owningState);
    void Enter(size_t next, float fadeSeconds);
    void TakeTransition();
    bool IsOpen(const AnimationTransition& transition) const;
    void ApplyPose();
    void CallEvents(const AnimationClip& clip, float from, float to);

    std::map<std::string, Parameter, std::less<>> parameters;
    std::vector<Ref<AnimationClip>> clips;
    std::vector<Channel> channels;
    size_t state = 0;
    float clipTime = 0;
    float fadeLeft = 0;
    float fadeLength = 0;
    bool entered = false;
    bool reachedEnd = false;
    size_t seat = 0;
};

}
