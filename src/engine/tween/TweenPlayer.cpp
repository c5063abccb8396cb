/*
 * Plays a tween between two values on a property that content names. The state is `position`, the
 * seconds played so far: PlayTo runs a linear tween over it, and Show turns it into a factor
 * through Timing and writes the mixed value. Ease and loops belong to Show alone, so playing
 * backward retraces the same motion from wherever it stands.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// One number fills all four parts; otherwise missing parts are 1 and those past the fourth are
// ignored. {2} gives (2, 2, 2, 2), and {3, 5} gives (3, 5, 1, 1).
Vec4 ToVector(const std::vector<float>& numbers) {
    Vec4 vector(numbers.size() == 1 ? numbers[0] : 1);
    std::copy_n(numbers.begin(), std::min<size_t>(numbers.size(), Vec4::length()), &vector[0]);
    return vector;
}

/// Calls `use` with the vector's first parts as a value of the type.
template <class Use>
void AsValueOf(const ValueType& type, Vec4 vector, Use use) {
    // Types are matched by address. The comma makes a match yield true, which ends the chain
    // below.
    const auto tryAs = [&](auto value) { return &type == &ValueTypeOf<decltype(value)>() && (use(&value), true); };
    if (!tryAs(vector.x) && !tryAs(Vec2(vector)) && !tryAs(Vec3(vector)) && !tryAs(vector) &&
        !tryAs(Color::FromVector(vector)))
        throw std::invalid_argument(type.Name() + " cannot be tweened");
}

}

void TweenPlayer::Describe(TypeBuilder<TweenPlayer>& type) {
    type.Field("Property", &TweenPlayer::Property);
    type.Field("From", &TweenPlayer::From);
    type.Field("To", &TweenPlayer::To);
    type.Field("Duration", &TweenPlayer::Duration);
    type.Field("Delay", &TweenPlayer::Delay);
    type.Field("Ease", &TweenPlayer::Ease);
    type.Field("Loops", &TweenPlayer::Loops);
    type.Field("LoopKind", &TweenPlayer::LoopKind);
    type.Field("RealTime", &TweenPlayer::RealTime);
    type.Field("AutoPlay", &TweenPlayer::AutoPlay);
    type.Method("PlayForward", &TweenPlayer::PlayForward);
    type.Method("PlayBackward", &TweenPlayer::PlayBackward);
    type.Method("Rewind", &TweenPlayer::Rewind);
    type.Method("Restart", &TweenPlayer::Restart);
}

void TweenPlayer::PlayForward() {
    // The delay applies only from the very start, not when resuming midway.
    const float delay = position == 0 ? Delay : 0;
    // An endless tween has no end to play to, so each loop moves the position on by Duration. From
    // 1 with a Duration of 2 it runs to 3, then 5; the player's own LoopKind is applied in Show.
    if (Loops == Forever)
        PlayTo(position + Duration).SetLoops(Forever, LoopKind::Incremental).SetDelay(delay);
    else
        PlayTo(FullDuration()).SetDelay(delay);
}

void TweenPlayer::PlayBackward() {
    PlayTo(0);
}

void TweenPlayer::Rewind() {
    StopTween(running);
    Show(0);
}

// Rewinding puts the position at 0, so the delay is waited for again.
void TweenPlayer::Restart() {
    Rewind();
    PlayForward();
}

void TweenPlayer::OnEnabled() {
    if (AutoPlay)
        Restart();
}

Tween& TweenPlayer::PlayTo(float end) {
    StopTween(running);
    // The length equals the distance, so the position moves one second per second either way:
    // going back from 1.5 takes 1.5 seconds.
    running = Tweens::Value(*this, position, end, std::abs(end - position), [this](float time) { Show(time); });
    if (RealTime)
        running->InRealTime();
    // Show applies the player's ease; any other ease here would bend the time a second time.
    return running->SetEase(Ease::Linear);
}

void TweenPlayer::Show(float time) {
    // The property is looked up once, at the first value shown, and the writer is kept from then
    // on.
    if (!write)
        Bind();
    position = time;
    // The factor may leave 0 to 1, with overshooting eases or incremental loops, and the mix then
    // goes past From or To.
    write(glm::mix(ToVector(From), ToVector(To), Timing().FactorAt(time)));
}

// Splits "Transform.LocalScale" at the first dot, finds the component named Transform, and prefers
// a one-parameter SetLocalScale to the field LocalScale, so that the setter's own work is done
// too.
void TweenPlayer::Bind() {
    const size_t dot = Property.find('.');
    const std::string name = Property.substr(dot + 1);
    for (const auto& component : GetOwner().Components()) {
        const TypeInfo& type = *component->GetTypeInfo();
        if (!type.IsNamed(Property.substr(0, dot)))
            continue;
        const Ref<Object> target = component.get();
        if (const MethodInfo* setter = type.FindMethod("Set" + name); setter && setter->parameters.size() == 1) {
            write = [target, setter](Vec4 vector) {
                AsValueOf(*setter->parameters[0], vector, [&](void* value) {
                    setter->Call(*target, std::array{Argument{setter->parameters[0], value}});
                });
            };
        } else if (const FieldInfo* field = type.FindField(name)) {
            write = [target, field](Vec4 vector) {
                AsValueOf(*field->type, vector, [&](void* value) { field->type->assign(field->In(&*target), value); });
            };
        }
    }
    if (!write)
        throw std::invalid_argument(fmt::format("the object has no '{}' to tween", Property));
}

}
