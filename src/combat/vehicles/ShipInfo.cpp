/*
 * Connects a built model to the vehicle that carries it. On the first frame it measures the model
 * and hands the size to the Ship on the root object; after that it keeps the model's animator
 * running, if there is one.
 */
#include "combat/vehicles/ShipInfo.h"

#include "combat/vehicles/Ship.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void ShipInfo::TrackEffectsData::Describe(TypeBuilder<TrackEffectsData>& type) {
    type.Field("TrackWidth", &TrackEffectsData::TrackWidth);
    type.Field("TrackOffsetX", &TrackEffectsData::TrackOffsetX);
    type.Field("TrackOffsetZ", &TrackEffectsData::TrackOffsetZ);
}

void ShipInfo::Describe(TypeBuilder<ShipInfo>& type) {
    type.Field("CameraPoint", &ShipInfo::CameraPoint);
    type.Field("HasSpecialRotationPoint", &ShipInfo::HasSpecialRotationPoint);
    type.Field("ObjectRotationPoint", &ShipInfo::ObjectRotationPoint);
    type.Field("MeshRenderer", &ShipInfo::MeshRenderer);
    type.Field("TrackEffects", &ShipInfo::TrackEffects);
    type.Field("Tracks", &ShipInfo::Tracks);
    type.Field("AdditionalTracks", &ShipInfo::AdditionalTracks);
    type.Field("TrackScrollSpeed", &ShipInfo::TrackScrollSpeed);
    type.Field("TrackRotationSpeed", &ShipInfo::TrackRotationSpeed);
}

// The search runs once and its result is kept, even when nothing was found. Without an animator
// this also clears isUpdate, which ends the work in OnFrame.
Ref<Animator> ShipInfo::Animator() {
    if (!animatorSought) {
        animatorSought = true;
        // The engine:: prefix is needed because Animator alone names this method inside the class.
        _animator = GetOwner().FindInChildren<engine::Animator>();
    }
    if (!_animator)
        isUpdate = false;
    return _animator;
}

void ShipInfo::OnFirstFrame() {
    // Set before the early return, so a model without a ship or a renderer is still animated.
    isUpdate = true;
    const Ref<Ship> ship = GetOwner().Root().Find<Ship>();
    if (!ship || !MeshRenderer)
        return;
    const Vec3 extents = MeshRenderer->WorldBounds().extents;
    // Extents are half sizes: 2, 1.5 and 4 make a ship size of 4.
    ship->SetShipSize(std::max({extents.x, extents.y, extents.z}));
}

void ShipInfo::OnFrame() {
    if (!isUpdate)
        return;
    if (const Ref<engine::Animator> animator = Animator())
        animator->SetFloat("AnimSpeed", 1);
}
