#pragma once

#include "combat/vehicles/TrackScroller.h"

class CharacterShip;

namespace engine {
class MeshRenderer;
class NavAgent;
}

/// Scrolls the tracks of a tracked mech, or of a unit that its navigation agent moves, both alike: by the player's
/// input on the player's vehicle, by the agent's speed along its heading on a unit.
class TrackMovementMech : public TrackScroller {
public:
    /// The texture axis that scrolls.
    enum class ScrollDirection { X, Y };

    engine::Ref<engine::MeshRenderer> LeftTrackAdditional;
    engine::Ref<engine::MeshRenderer> RightTrackAdditional;
    ScrollDirection scrollDirection = ScrollDirection::X;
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

    bool aditionalTracks = false;
    engine::Ref<engine::NavAgent> _navMeshAgentController;
    engine::Ref<CharacterShip> _characterShipController;
};
