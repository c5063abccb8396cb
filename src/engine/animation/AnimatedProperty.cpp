/*
 * Binds an animation track to what it drives, then carries values to and from it as four numbers.
 * The constructor settles the binding or throws, so the other methods need no lookup by name.
 * Sample takes a value from the track, Blend mixes two, and Write converts the result to the bound
 * type and applies it. Read gives the present value in the same form, so it can be blended with
 * sampled ones.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

Vec4 Parts(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The constructor takes w first, while the four numbers keep it last.
Quat AsRotation(Vec4 parts) {
    return {parts.w, parts.x, parts.y, parts.z};
}

// Single values come from x alone. A flag needs a full 1, so 0.5 is false, while an int is
// rounded.
template <class T>
T Narrow(Vec4 value) {
    if constexpr (std::same_as<T, bool>)
        return value.x >= 1;
    else if constexpr (std::same_as<T, int>)
        return RoundToInt(value.x);
    else if constexpr (std::same_as<T, float>)
        return value.x;
    else if constexpr (std::same_as<T, Color>)
        return Color::FromVector(value);
    else
        return T(value);
}

template <class T>
Vec4 Widen(T value) {
    if constexpr (std::same_as<T, Color>)
        return value.ToVector();
    else if constexpr (std::same_as<T, Vec2>)
        return {value, 0, 0};
    else if constexpr (std::same_as<T, Vec3>)
        return {value, 0};
    else
        return Vec4(value);
}

/// Calls the function with a value of the described type; false when that is no type that can be animated.
template <class Function>
bool WithType(const ValueType* type, Function function) {
    // The sample only carries its type. The comma makes a match count as true whatever the
    // function returns, which also ends the chain below; a null type matches nothing.
    const auto attempt = [&]<class T>(T sample) { return type == &ValueTypeOf<T>() && (function(sample), true); };
    return attempt(0.0f) || attempt(Color()) || attempt(Vec2()) || attempt(Vec3()) || attempt(false) || attempt(0);
}

}

AnimatedProperty::AnimatedProperty(const SceneObject& root, const AnimationTrack& track)
    : object(root.FindChild(track.Target.empty() ? "." : track.Target)) {
    if (!object)
        throw std::invalid_argument(fmt::format("there is no '{}' to animate", track.Target));
    // Both rotation names share one kind, so IsSame sees them as one property; Sample tells them
    // apart by the track.
    if (track.Property == "position")
        kind = Kind::Position;
    else if (track.Property == "rotation" || track.Property == "quaternion")
        kind = Kind::Rotation;
    else if (track.Property == "scale")
        kind = Kind::Scale;
    else if (track.Property == "active")
        kind = Kind::Active;
    else
        BindMember(track.Property);
}

// Splits "Light.Range" into the component type "Light" and the member "Range". Without a dot, the
// whole text serves as both names.
void AnimatedProperty::BindMember(const std::string& property) {
    const size_t dot = property.find('.');
    for (const auto& candidate : object->Components()) {
        const TypeInfo& type = *candidate->GetTypeInfo();
        // The first component of the type is taken, even if it lacks the member and a later one
        // has it.
        if (component || !type.IsNamed(property.substr(0, dot)))
            continue;
        component = candidate.get();
        field = type.FindField(property.substr(dot + 1));
        setter = type.FindMethod(property.substr(dot + 1));
    }
    // A field wins over a setter of the same name. The empty function only asks whether the type
    // can be animated.
    const bool hasSetter = setter && setter->parameters.size() == 1;
    if (!WithType(field ? field->type : hasSetter ? setter->parameters[0] : nullptr, [](auto) {}))
        throw std::invalid_argument(fmt::format("'{}' has no {} to animate", object->Name(), property));
}

bool AnimatedProperty::IsSame(const AnimatedProperty& other) const {
    return object == other.object && kind == other.kind && component == other.component && field == other.field &&
           setter == other.setter;
}

Vec4 AnimatedProperty::Sample(const AnimationTrack& track, float time) const {
    const auto [before, after, factor] = track.Span(time);
    // A switch holds the earlier key's value until the next key's time.
    if (kind == Kind::Active)
        return before;
    // Degrees are blended as they stand, so that two keys can make a whole turn.
    if (kind == Kind::Rotation && track.Property == "rotation")
        return Parts(FromEuler(Lerp(before, after, factor)));
    return Blend(before, after, factor);
}

Vec4 AnimatedProperty::Blend(Vec4 from, Vec4 to, float factor) const {
    return kind == Kind::Rotation ? Parts(Lerp(AsRotation(from), AsRotation(to), factor)) : Lerp(from, to, factor);
}

Vec4 AnimatedProperty::Read() const {
    if (!object)
        return written;
    const Transform& transform = object->GetTransform();
    switch (kind) {
    case Kind::Position: return Widen(transform.LocalPosition());
    case Kind::Rotation: return Parts(transform.LocalRotation());
    case Kind::Scale: return Widen(transform.LocalScale());
    case Kind::Active: return Widen(object->IsActiveSelf());
    case Kind::Member: break;
    }
    // Stays the result for a setter, which cannot be read back: 1 in every part before the first
    // Write.
    Vec4 value = written;
    if (field && component)
        WithType(field->type, [&]<class T>(T) { value = Widen(*static_cast<T*>(field->In(component.Get()))); });
    return value;
}

void AnimatedProperty::Write(Vec4 value) {
    // Kept before any check, since Read falls back on it when the object is gone or a setter is
    // bound.
    written = value;
    if (!object)
        return;
    Transform& transform = object->GetTransform();
    switch (kind) {
    case Kind::Position: return transform.SetLocalPosition(value);
    case Kind::Rotation: return transform.SetLocalRotation(AsRotation(value));
    case Kind::Scale: return transform.SetLocalScale(value);
    case Kind::Active: return object->SetActive(Narrow<bool>(value));
    case Kind::Member: break;
    }
    // With no field bound, the constructor has made sure of a setter with exactly one parameter.
    if (field && component)
        WithType(field->type, [&]<class T>(T) { *static_cast<T*>(field->In(component.Get())) = Narrow<T>(value); });
    else if (component)
        WithType(setter->parameters[0], [&]<class T>(T argument) {
            argument = Narrow<T>(value);
            setter->Call(*component, std::array{ArgumentOf(argument)});
        });
}

}
