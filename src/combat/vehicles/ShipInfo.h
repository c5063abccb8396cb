#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class MeshRenderer;
}

/// On the root of every vehicle model: the parts that the vehicle code looks for, such as the renderer that gives
/// the vehicle's size, the tracks, the camera's point and a mech's upper-body joint.
class ShipInfo : public engine::Component {
public:
    struct TrackEffectsData {
        float TrackWidth = 0;
        float TrackOffsetX = 0;
        float TrackOffsetZ = 0;

        static void Describe(engine::TypeBuilder<TrackEffectsData>& type);
    };

    /// The animator is driven every frame while this holds.
    bool isUpdate = false;

    /// The chase camera follows this rather than the vehicle's root.
    engine::Ref<engine::Transform> CameraPoint;

    /// A mech whose upper body turns at ObjectRotationPoint.
    bool HasSpecialRotationPoint = false;
    engine::Ref<engine::Transform> ObjectRotationPoint;

    /// Its bounds give the vehicle's size.
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    TrackEffectsData TrackEffects;

    /// The first two are the left and the right track.
    std::vector<engine::Ref<engine::MeshRenderer>> Tracks;
    std::vector<engine::Ref<engine::MeshRenderer>> AdditionalTracks;
    float TrackScrollSpeed = 5;
    float TrackRotationSpeed = 350;

    static void Describe(engine::TypeBuilder<ShipInfo>& type);

    /// The first animator of the model; absent when it has none.
    engine::Ref<engine::Animator> Animator();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Animator> _animator;
    bool animatorSought = false;
};
