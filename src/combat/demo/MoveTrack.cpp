/*
 * Steps through the track's pictures while the gear is forward or backward, at most one a frame,
 * and works out from the speed when the next is due. MoveTank sets the speed and gear.
 */
#include "combat/demo/MoveTrack.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

/// A picture step covers this many centimetres of track.
constexpr float StepLength = 4;

}

void MoveTrack::Describe(TypeBuilder<MoveTrack>& type) {
    type.Field("trackTexturs", &MoveTrack::trackTexturs);
    type.Field("speed", &MoveTrack::speed);
    type.Field("GearStatus", &MoveTrack::GearStatus);
}

void MoveTrack::OnFrame() {
    if (GearStatus != Forward && GearStatus != Backward)
        return;
    speed = std::max(speed, 1.0f);
    const float now = static_cast<float>(GetClock().Time());
    if (now <= moveTick || trackTexturs.empty())
        return;
    const int count = static_cast<int>(trackTexturs.size());
    // Adding count keeps the index from going negative: with 4 pictures, one step back from 0
    // gives (0 - 1 + 4) % 4 = 3.
    currentTTIdx = (currentTTIdx + (GearStatus == Forward ? 1 : -1) + count) % count;
    if (const Ref<MeshRenderer> renderer = GetOwner().Find<MeshRenderer>())
        renderer->OwnMaterial().SetTexture("_MainTex", trackTexturs[static_cast<size_t>(currentTTIdx)]);
    // Converts to centimetres a second: 36 km/h is 1000 cm/s, so a step lasts 0.004 s. The floor
    // of 1 set above keeps the divisor from being zero.
    moveTick = now + StepLength / (speed * 1000 / 3600 * 100);
}
