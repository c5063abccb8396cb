/*
 * Starts animations of components and advances them frame by frame. The static functions pack a
 * motion into a starter and hand it to Start, which files the tween with the Tweens system of the
 * target's world. The starter reads the value to set out from when the tween begins, and returns
 * the writer that sets the value for a factor. Run steps the tweens in the order in which they
 * were started, and that order decides which of two overlapping tweens gives way.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr int MaxJolts = 1000;
constexpr int PathSamplesPerSpan = 16;

// World moves, local moves and paths share the local setter as their mark, because they all change
// the same position and so must count as overlapping. Bit n of `parts` stands for coordinate n.
Tween::Property PositionProperty(unsigned parts = ~0u) {
    return {MemberBytes::Of(&Transform::SetLocalPosition), parts};
}

Tween::Property RotationProperty() {
    return {MemberBytes::Of(&Transform::SetLocalRotation)};
}

Vec3 PositionIn(Space space, const Transform& transform) {
    return space == Space::World ? transform.Position() : transform.LocalPosition();
}

void SetPositionIn(Space space, Transform& transform, Vec3 position) {
    space == Space::World ? transform.SetPosition(position) : transform.SetLocalPosition(position);
}

// Counts legs, not offsets: 0.5 seconds at a vibrato of 10 give 5 legs, for which callers make 4
// offsets and Vibrate adds a zero at both ends. At least 2 legs leave one offset to swing to.
int JoltCount(float seconds, int vibrato) {
    return Clamp(TruncateToInt(seconds * static_cast<float>(vibrato)), 2, MaxJolts);
}

/// The point at a fraction of the way through a list of at least two, easing from each to the next.
Vec3 Along(const std::vector<Vec3>& points, float fraction, Ease ease = Ease::Linear) {
    const float place = Clamp01(fraction) * static_cast<float>(points.size() - 1);
    // At fraction 1 the limit keeps `index + 1` inside the list. With 5 points, a fraction of 0.6
    // gives place 2.4: index 2, and 0.4 of the way to point 3.
    const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
    return Lerp(points[index], points[index + 1], Eased(ease, place - static_cast<float>(index)));
}

/// Takes a value from where it is through offsets from there, and back.
Tween& Vibrate(Transform& target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
               std::vector<Vec3> offsets, float seconds) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto starter = [&target, get, set, offsets]() -> Tween::Writer {
        // The rest value is read once, as the tween begins. The last offset is zero, so factor 1
        // returns to it.
        return [&target, set, offsets, rest = (target.*get)()](float factor) {
            (target.*set)(rest + Along(offsets, factor, Ease::OutQuad));
        };
    };
    return Tweens::Start(target, seconds, starter, {MemberBytes::Of(set)}).SetEase(Ease::Linear);
}

/// A Catmull-Rom curve through the points, as many short lines.
std::vector<Vec3> Smoothed(std::vector<Vec3> points) {
    // The spline needs a neighbour beyond both ends, so one is mirrored through each. This takes
    // at least two points.
    points.insert(points.begin(), 2.0f * points[0] - points[1]);
    points.push_back(2.0f * points.back() - points[points.size() - 2]);
    std::vector<Vec3> curve{points[1]};
    for (size_t span = 1; span + 2 < points.size(); ++span) {
        const Vec3 before = points[span - 1], from = points[span], to = points[span + 1], after = points[span + 2];
        for (int sample = 1; sample <= PathSamplesPerSpan; ++sample) {
            const float time = static_cast<float>(sample) / PathSamplesPerSpan;
            const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
            const Vec3 cube = 3.0f * (from - to) + after - before;
            curve.push_back(from + 0.5f * time * (to - before + time * (square + time * cube)));
        }
    }
    return curve;
}

/// Maps a fraction of the line's length to a fraction of its points, so that it is travelled at an even speed.
Curve EvenPace(const std::vector<Vec3>& line) {
    // Keys pair the distance so far with the point's index, and are then scaled to end at 1. Legs
    // of length 3 and 1 give (0, 0), (0.75, 0.5) and (1, 1).
    Curve pace{{Vec2(0)}};
    for (size_t index = 1; index < line.size(); ++index)
        pace.keys.emplace_back(pace.keys.back().x + Distance(line[index - 1], line[index]), index);
    const Vec2 total = pace.keys.back();
    for (Vec2& key : pace.keys)
        key = {Ratio(key.x, total.x), key.y / total.y};
    return pace;
}

}

Tweens::Tweens(World& world) : clock(world.GetClock()), random(world.GetEnvironment().seed) {}

Tween& Tweens::Move(Transform& target, Vec3 to, float seconds, Space space) {
    return Between(
        target, [&target, space] { return PositionIn(space, target); },
        [&target, space](Vec3 position) { SetPositionIn(space, target, position); }, to, seconds, PositionProperty());
}

Tween& Tweens::Move(Transform& target, Coordinate coordinate, float to, float seconds, Space space) {
    const int part = static_cast<int>(coordinate);
    const auto get = [&target, space, part] { return PositionIn(space, target)[part]; };
    const auto set = [&target, space, part](float value) {
        // Reads the position afresh at every step, so that tweens of other coordinates can run
        // alongside.
        Vec3 position = PositionIn(space, target);
        position[part] = value;
        SetPositionIn(space, target, position);
    };
    return Between(target, get, set, to, seconds, PositionProperty(1u << part));
}

Tween& Tweens::Scale(Transform& target, Vec3 to, float seconds) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween& Tweens::Rotate(Transform& target, Vec3 to, float seconds, Space space) {
    const auto starter = [&target, space, end = FromEuler(to)]() -> Tween::Writer {
        const Quat from = space == Space::World ? target.Rotation() : target.LocalRotation();
        return [&target, space, from, end](float factor) {
            const Quat rotation = glm::normalize(glm::slerp(from, end, factor));
            space == Space::World ? target.SetRotation(rotation) : target.SetLocalRotation(rotation);
        };
    };
    return Start(target, seconds, starter, RotationProperty());
}

// Blends the angles as plain numbers, unlike Rotate, so 10 to 370 makes a full turn.
Tween& Tweens::Spin(Transform& target, Vec3 to, float seconds) {
    return Between(
        target, [&target] { return target.LocalEuler(); }, [&target](Vec3 degrees) { target.SetLocalEuler(degrees); },
        to, seconds, RotationProperty());
}

Tween& Tweens::SpinBy(Transform& target, Vec3 degrees, float seconds) {
    const auto starter = [&target, degrees]() -> Tween::Writer {
        return [&target, degrees, from = target.LocalEuler()](float factor) {
            target.SetLocalEuler(from + degrees * factor);
        };
    };
    return Start(target, seconds, starter, RotationProperty());
}

Tween& Tweens::Shake(Transform& target, float seconds, float strength, int vibrato, float randomness) {
    // The offsets are drawn at the call, while the resting position is read only when the tween
    // begins.
    Random& random = target.GetWorld().Get<Tweens>().random;
    const int count = JoltCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    float roll = random.Range(0.0f, 360.0f);
    for (int jolt = 0; jolt < count - 1; ++jolt) {
        roll += 180 + random.Range(-randomness, randomness);
        const float yaw = random.Range(-randomness, randomness);
        const float fade = 1 - static_cast<float>(jolt) / static_cast<float>(count);
        offsets.push_back(FromEuler({0, yaw, roll}) * Axis::Right * strength * fade);
    }
    return Vibrate(target, &Transform::LocalPosition, &Transform::SetLocalPosition, offsets, seconds);
}

Tween& Tweens::PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = JoltCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int jolt = 0; jolt < count - 1; ++jolt) {
        const float fade = 1 - static_cast<float>(jolt) / static_cast<float>(count);
        // A punch of 0.2 with an elasticity of 0.5 and 4 legs gives the offsets 0.2, -0.075 and
        // 0.1.
        offsets.push_back(punch * fade * (jolt % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Vibrate(target, &Transform::LocalScale, &Transform::SetLocalScale, offsets, seconds);
}

Tween& Tweens::FollowPath(Transform& target, std::vector<Vec3> points, float seconds, float lookAhead) {
    if (points.empty())
        throw std::invalid_argument("a path needs a point");
    const auto starter = [&target, points, lookAhead]() mutable -> Tween::Writer {
        // Smoothed needs two points, so a lone one gets the current position in front. A longer
        // path gets it only if it starts elsewhere, which avoids a first leg of no length.
        if (points.size() == 1 || !Approximately(points.front(), target.Position()))
            points.insert(points.begin(), target.Position());
        const std::vector<Vec3> line = Smoothed(points);
        return [&target, line, pace = EvenPace(line), lookAhead](float factor) {
            target.SetPosition(Along(line, pace.Evaluate(factor)));
            // At the end the point ahead would be the target's own place, which gives no
            // direction, so the last facing stays.
            if (lookAhead > 0 && factor < 1)
                target.LookAt(Along(line, pace.Evaluate(factor + lookAhead)));
        };
    };
    return Start(target, seconds, starter, PositionProperty());
}

// A tween without a writer, whose completion makes the call. StopAllOf on the owner drops the call
// too.
Tween& Tweens::CallAfter(Component& owner, float seconds, std::function<void()> call) {
    return Start(owner, seconds, nullptr).OnComplete({&owner, std::move(call)});
}

// The list holds pointers, so the returned reference survives the list's growth, until Run erases
// the finished tween.
Tween& Tweens::Start(Component& target, float seconds, Tween::Starter starter, Tween::Property property) {
    return *target.GetWorld().Get<Tweens>().tweens.emplace_back(
        std::make_unique<Tween>(target, seconds, std::move(starter), property));
}

// Matches the component that was given to Start, not other components of the same object.
void Tweens::StopAllOf(Component& target) {
    for (const auto& tween : target.GetWorld().Get<Tweens>().tweens)
        if (tween->target == &target)
            tween->Stop();
}

void Tweens::StopAll(World& world) {
    for (const auto& tween : world.Get<Tweens>().tweens)
        tween->Stop();
}

void Tweens::Run(Phase phase) {
    if (phase != Phase::Tweens)
        return;
    // Those that callbacks start meanwhile wait for the next frame.
    for (size_t index = 0, count = tweens.size(); index < count; ++index)
        Step(index);
    // Erased only after the loop, so that indices hold while stepping. The remaining tweens keep
    // their order, on which Step relies.
    std::erase_if(tweens, [](const auto& tween) { return tween->IsDone(); });
}

void Tweens::Step(size_t index) {
    Tween& tween = *tweens[index];
    if (tween.IsDone() || !tween.Advance(clock.Delta(tween.timeBase)))
        return;
    // Of an overlapping pair, the one started earlier is marked, whichever begins first. If tween
    // 2 begins while 0 runs, 0 is outdated; if 5 runs already, the late 2 is itself outdated.
    if (!tween.begun) {
        for (size_t other = 0; other < tweens.size(); ++other)
            if (tweens[other]->begun && !tweens[other]->done && tween.Overlaps(*tweens[other]))
                tweens[std::min(index, other)]->outdated = true;
    }
    // An exception ends this tween alone, and the others still get their step.
    try {
        tween.Apply();
    } catch (const std::exception& failure) {
        LogFailure(tween.target.Get(), failure);
        tween.Stop();
    }
}

}
