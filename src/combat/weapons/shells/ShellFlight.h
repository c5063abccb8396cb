#pragma once

#include "engine/tween/Tweens.h"

namespace engine {
class Body;
}

/// How the straight kinds of shell fly: at their speed along their nose, which slows to half over five seconds and
/// dips once they are a long way from where they were fired.
namespace ShellFlight {

constexpr float SlowDownSeconds = 5;
constexpr float DipDistanceSquared = 1000 * 1000;
constexpr float DipPerSecond = 2.5f;

template <class Shell>
engine::Ref<engine::Tween> SlowDown(Shell& shell, float Shell::*speed, float completeSpeed) {
    return engine::Tweens::Field(shell, speed, completeSpeed * 0.5f, SlowDownSeconds);
}

/// One physics step; without a start point the shell never dips.
void Fly(engine::Component& shell, engine::Ref<engine::Body> body, float speed,
         std::optional<engine::Vec3> startpos = std::nullopt);

}
