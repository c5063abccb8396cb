#pragma once

#include "engine/scene/Component.h"

class CharacterShip;

namespace engine {
class MeshRenderer;
class NavAgent;
}

/// Scrolls the tracks of a tracked mech, or of a unit that its navigation agent moves, both alike: by the player's
/// input on the player's vehicle, by the agent's speed along its heading on a unit.
class TrackMovementMech : public engine::Component {
public:
    /// The texture axis that scrolls.
    enum class ScrollDirection { X, Y };

    engine::Ref<engine::MeshRenderer> LeftTrack;
    engine::Ref<engine::MeshRenderer> RightTrack;
    engine::Ref<engine::MeshRenderer> LeftTrackAdditional;
    engine::Ref<engine::MeshRenderer> RightTrackAdditional;
    ScrollDirection scrollDirection = ScrollDirection::X;
    float ScrollSpeed = 1;
    float RotationSpeed = 700;
    float CompensationSpeed = 0.5f;
    float OnSpotTurnSpeed = 0.15f;
    float leftOffset = 0;
    float rightOffset = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;

    static void Describe(engine::TypeBuilder<TrackMovementMech>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Apply();

    bool initialized = false;
    bool aditionalTracks = false;
    engine::Ref<engine::NavAgent> _navMeshAgentController;
    engine::Ref<CharacterShip> _characterShipController;
};
