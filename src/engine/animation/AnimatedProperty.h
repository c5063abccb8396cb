#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class SceneObject;

/// What an animation track drives on one object: a part of its pose, its switch, or a component's field or setter.
/// Every value is four numbers, and a rotation's are those of its quaternion.
class AnimatedProperty {
public:
    /// Throws when the track's target or property is not there.
    AnimatedProperty(const SceneObject& root, const AnimationTrack& track);

    bool IsSame(const AnimatedProperty& other) const;

    Vec4 Sample(const AnimationTrack& track, float time) const;
    Vec4 Blend(Vec4 from, Vec4 to, float factor) const;

    /// A setter reads as what it was last given.
    Vec4 Read() const;
    void Write(Vec4 value);

private:
    enum class Kind { Position, Rotation, Scale, Active, Member };

    void BindMember(const std::string& property);

    Ref<SceneObject> object;
    Kind kind = Kind::Member;
    Ref<Object> component;
    const FieldInfo* field = nullptr;
    const MethodInfo* setter = nullptr;
    Vec4 written{1};
};

}
