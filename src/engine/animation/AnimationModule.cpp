/*
 * Advances the animators that have joined the roster, in the animation phase only, and registers
 * that system and the animation types with a world.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace engine {

void Animators::Run(Phase phase) {
    if (phase != Phase::Animation)
        return;
    Running.Tidy();
    Running.ForEach([](Animator& animator) { Guarded(&animator, [&] { animator.Advance(); }); });
}

void InstallAnimation(World& world) {
    world.Add<Animators>();
    world.Types().Add<AnimationClip, AnimationGraph, Animator>();
}

}
