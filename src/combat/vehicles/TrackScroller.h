#pragma once

#include "engine/scene/Component.h"

class ShipInfo;

namespace engine {
class MeshRenderer;
}

/// What the track animations of tanks and of tracked mechs share: the two tracks whose textures scroll, how fast,
/// and how far each has scrolled. The kinds decide what moves them.
class TrackScroller : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> LeftTrack;
    engine::Ref<engine::MeshRenderer> RightTrack;

    /// Texture scroll a second at full speed, and wheel spin in degrees for each unit of scroll.
    float ScrollSpeed = 1;
    float RotationSpeed = 700;

    /// The inner track's share of the motion in a moving turn, and the scroll of a turn on the spot.
    float CompensationSpeed = 0.5f;
    float OnSpotTurnSpeed = 0.15f;

    float leftOffset = 0;
    float rightOffset = 0;

protected:
    /// Takes the first two tracks of the model and their speeds; the caller has seen that there are two.
    void TakeTracks(const ShipInfo& info);

    bool initialized = false;
};
