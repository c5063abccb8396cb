#pragma once

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/scene/System.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class Space { World, Local };
enum class Coordinate { X, Y, Z };

/// Starts and runs tweens: `Tweens::Scale(transform, Vec3(1), 0.5f).SetEase(Ease::OutBounce).InRealTime();`.
/// They count game time and ease with OutQuad unless told otherwise. Values are floats, vectors or colours.
class Tweens : public System {
public:
    explicit Tweens(World& world);

    static Tween& Move(Transform& target, Vec3 to, float seconds, Space space = Space::World);
    static Tween& Move(Transform& target, Coordinate coordinate, float to, float seconds, Space space = Space::World);
    static Tween& Scale(Transform& target, Vec3 to, float seconds);

    /// To these Euler angles, the short way round.
    static Tween& Rotate(Transform& target, Vec3 to, float seconds, Space space = Space::World);

    /// From the local Euler angles, each in 0..360, to these or by these, with every full turn on the way.
    static Tween& Spin(Transform& target, Vec3 to, float seconds);
    static Tween& SpinBy(Transform& target, Vec3 degrees, float seconds);

    /// Jolts the local position `vibrato` times a second, ever less, and ends where it began. Each jolt goes against
    /// the last, give or take `randomness` degrees.
    static Tween& Shake(Transform& target, float seconds, float strength, int vibrato, float randomness);

    /// Swells the scale by `punch` and lets it swing back; `elasticity` in 0..1 is how far it swings the other way.
    static Tween& PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity);

    /// Along a smooth curve from where the target is through the world points. With a look-ahead above 0 the target
    /// faces the place that lies this fraction of the path further on.
    static Tween& FollowPath(Transform& target, std::vector<Vec3> points, float seconds, float lookAhead = 0);

    /// A data member: `Tweens::Field(camera, &GameCamera::height, 15, 10)`.
    template <std::derived_from<Component> Target, class T, class Owner>
    static Tween& Field(Target& target, T Owner::*field, std::type_identity_t<T> to, float seconds) {
        return Between<T>(
            target, [&target, field] { return target.*field; }, [&target, field](T value) { target.*field = value; },
            to, seconds, {MemberBytes::Of(field)});
    }

    /// A getter and setter: `Tweens::Property(image, &Image::Fill, &Image::SetFill, 1, 0.5f)`.
    template <std::derived_from<Component> Target, class Getter, class Setter,
              class T = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>>
    static Tween& Property(Target& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
        return Between<T>(
            target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
            seconds, {MemberBytes::Of(set)});
    }

    /// A bare value, handed to `set` at every step for as long as the owner lives.
    template <class T, class Set>
    static Tween& Value(Component& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Between<T>(
            owner, [from] { return from; }, set, to, seconds);
    }

    /// The same from whatever `get` gives when the tween begins, as for a material's property.
    template <class T, class Get, class Set>
    static Tween& Between(Component& owner, Get get, Set set, T to, float seconds, Tween::Property property = {}) {
        const auto starter = [get, set, to]() -> Tween::Writer {
            return [from = T(get()), set, to](float factor) { set(Blend(from, to, factor)); };
        };
        return Start(owner, seconds, starter, property);
    }

    /// A delayed call that can count real time, and that StopAll stops.
    static Tween& CallAfter(Component& owner, float seconds, std::function<void()> call);

    static Tween& Start(Component& target, float seconds, Tween::Starter starter, Tween::Property property = {});

    /// Neither completes a tween.
    static void StopAllOf(Component& target);
    static void StopAll(World& world);

    void Run(Phase phase) override;

private:
    template <class T>
    static T Blend(T from, T to, float factor) {
        if constexpr (std::same_as<T, Color>)
            return Color::FromVector(Blend(from.ToVector(), to.ToVector(), factor));
        else
            return factor == 1 ? to : from + (to - from) * factor;
    }

    void Step(size_t index);

    const Clock& clock;
    Random random;
    std::vector<std::unique_ptr<Tween>> tweens;
};

}
