/*
 * Puts its object at the target's x and z each frame, at height 0 and without smoothing. The
 * target comes from the described field or from the player registration event, which is heard only
 * while enabled.
 */
#include "combat/effects/WaterFallowSmooth.h"

#include "core/events/EventManager.h"

using namespace engine;

namespace {

void FollowFlat(Transform& own, const Transform& target) {
    const Vec3 at = target.Position();
    own.SetPosition({at.x, 0, at.z});
}

}

void WaterFallowSmooth::Describe(TypeBuilder<WaterFallowSmooth>& type) {
    type.Field("Target", &WaterFallowSmooth::Target);
}

void WaterFallowSmooth::OnEnabled() {
    EventManager::OnRegisterPlayer.Add(this, &WaterFallowSmooth::EventManager_OnRegisterPlayer);
}

void WaterFallowSmooth::OnDisabled() {
    EventManager::OnRegisterPlayer.Remove(this, &WaterFallowSmooth::EventManager_OnRegisterPlayer);
}

// Moves at once instead of waiting for the next frame. A null player clears the target, and the
// object stays where it is.
void WaterFallowSmooth::EventManager_OnRegisterPlayer(Ref<Transform> player) {
    Target = player;
    if (Target)
        FollowFlat(GetTransform(), *Target);
}

// Takes the target's height as well; OnFrame then sets it to 0.
void WaterFallowSmooth::OnFirstFrame() {
    if (Target)
        GetTransform().SetPosition(Target->Position());
}

void WaterFallowSmooth::OnFrame() {
    if (Target)
        FollowFlat(GetTransform(), *Target);
}
