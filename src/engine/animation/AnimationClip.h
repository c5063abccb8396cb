#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

namespace engine {

/// Content writes `[time, value]`, where the value is a number, a flag, a vector or a colour.
struct AnimationKey {
    float Time = 0;
    Vec4 Value{0};

    static void Describe(TypeBuilder<AnimationKey>& type);
};

/// The course of one property over a clip.
struct AnimationTrack {
    /// A path from the animator's object; empty for that object.
    std::string Target;

    /// "position", "rotation" (in degrees), "quaternion", "scale", "active", or a component's "Type.Field" or
    /// "Type.Method" with one parameter.
    std::string Property;
    std::vector<AnimationKey> Keys;

    /// Eases in and out of each key, where the default is a straight line.
    bool Smooth = false;

    static void Describe(TypeBuilder<AnimationTrack>& type);

    /// The keys before and after a time, and how far it lies between them. There must be a key.
    std::tuple<Vec4, Vec4, float> Span(float time) const;
};

/// Calls a method without arguments on the animator's object, or else on the nearest ancestor that has it.
struct AnimationEvent {
    float Time = 0;
    std::string Call;

    static void Describe(TypeBuilder<AnimationEvent>& type);
};

/// A piece of movement that an Animator plays.
class AnimationClip : public Asset {
public:
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    /// In seconds; never less than the time of the last key or event.
    float Length = 0;

    static void Describe(TypeBuilder<AnimationClip>& type);

    void OnLoaded() override;
};

}
