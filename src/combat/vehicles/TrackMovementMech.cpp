/*
 * Scrolls the tracks of a mech or unit, with no difference between left and right. The first frame
 * finds the tracks and looks up the parents for a navigation agent and a CharacterShip. After
 * that, each frame chooses forward, backward or still: the player's vehicle goes by the latest
 * input events, others by the agent's velocity. The speed itself does not matter, since the scroll
 * runs at the full ScrollSpeed or not at all.
 */
#include "combat/vehicles/TrackMovementMech.h"

#include "combat/vehicles/CharacterShip.h"
#include "combat/vehicles/ShipInfo.h"
#include "core/events/EventManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

/// Slower than this along its heading, a unit's tracks stand still.
constexpr float StillSpeed = 0.3f;

}

void TrackMovementMech::Describe(TypeBuilder<TrackMovementMech>& type) {
    type.Field("scrollDirection", &TrackMovementMech::scrollDirection);
    type.Field("ScrollSpeed", &TrackMovementMech::ScrollSpeed);
}

// Each event replaces the stored value, which holds until the next event, unlike the sums that
// PlayerShip keeps.
void TrackMovementMech::OnEnabled() {
    EventManager::OnThrottleInputChanged.Add(this, [this](float value) { throttleInput = value; });
    EventManager::OnBrakeInputChanged.Add(this, [this](float value) { brakeInput = value; });
    EventManager::OnSteeringInputChanged.Add(this, [this](float value) { steerInput = value; });
}

void TrackMovementMech::OnDisabled() {
    // The handlers are lambdas and cannot be named again, so they are removed by their owner.
    EventManager::OnThrottleInputChanged.RemoveAllOf(this);
    EventManager::OnBrakeInputChanged.RemoveAllOf(this);
    EventManager::OnSteeringInputChanged.RemoveAllOf(this);
}

void TrackMovementMech::OnFirstFrame() {
    const Ref<ShipInfo> info = GetOwner().Find<ShipInfo>();
    if (!info) {
        initialized = false;
        return;
    }
    if (info->Tracks.size() < 2)
        return;
    TakeTracks(*info);
    // The extra tracks count only as a pair; with just one listed, neither scrolls.
    aditionalTracks = info->AdditionalTracks.size() > 1;
    if (aditionalTracks) {
        LeftTrackAdditional = info->AdditionalTracks[0];
        RightTrackAdditional = info->AdditionalTracks[1];
    }
    initialized = true;
    _navMeshAgentController = GetOwner().FindInParents<NavAgent>();
    _characterShipController = GetOwner().FindInParents<CharacterShip>();
}

void TrackMovementMech::OnFrame() {
    if (!initialized)
        return;
    const float d = ScrollSpeed * DeltaTime();
    float change = 0;
    if (!_characterShipController || !_characterShipController->IsPlayerController()) {
        if (_navMeshAgentController) {
            // The dot product keeps only the motion along the heading, so sliding sideways does
            // not scroll. A result of 4 runs the tracks forward, -1 backward, and 0.2 leaves them
            // still.
            const float k = Dot(_navMeshAgentController->Velocity(), _navMeshAgentController->GetTransform().Forward());
            change = std::abs(k) < StillSpeed ? 0 : (k > 0 ? -d : d);
        }
    } else if (throttleInput > 0 || (brakeInput <= 0 && steerInput != 0)) {
        // Throttle wins when both pedals are pressed, and steering alone also runs the tracks
        // forward.
        change = -d;
    } else if (brakeInput > 0) {
        change = d;
    }
    leftOffset += change;
    rightOffset += change;
    Apply();
}

// Writes the offsets to the materials on the chosen texture axis. The bump map moves with the main
// texture, so that relief and colour stay together.
void TrackMovementMech::Apply() {
    const auto offset = [this](float value) {
        switch (scrollDirection) {
        case ScrollDirection::X: return Vec2(value, 0);
        case ScrollDirection::Y: return Vec2(0, value);
        }
        return Vec2(0);
    };
    // The list holds the addresses of the members, so the comparisons below tell which track it
    // is, not which renderer it refers to.
    for (const Ref<MeshRenderer>* track : {&LeftTrack, &RightTrack, &LeftTrackAdditional, &RightTrackAdditional}) {
        if (!*track || ((track == &LeftTrackAdditional || track == &RightTrackAdditional) && !aditionalTracks))
            continue;
        const float value = track == &LeftTrack || track == &LeftTrackAdditional ? leftOffset : rightOffset;
        (*track)->OwnMaterial().SetTextureOffset("_MainTex", offset(value));
        (*track)->OwnMaterial().SetTextureOffset("_BumpMap", offset(value));
    }
}
