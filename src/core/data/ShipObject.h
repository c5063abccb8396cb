#pragma once

#include "core/data/ShipDataObject.h"
#include "core/types/GameEnums.h"
#include "engine/scene/Transform.h"

/// The guns mounted in one kind of slot of a model: one gun at each location.
struct GunSlot {
    ::SlotType SlotType = ::SlotType::MainGunsA1;

    /// The player aims and fires these as the main gun; otherwise they fire by themselves.
    bool Controllable = false;
    std::vector<engine::Ref<engine::Transform>> Locations;
    std::vector<float> YRotation;

    /// The limits of each gun's yaw.
    std::vector<engine::Vec2> RotationLimit;

    /// The gun's names at each upgrade level.
    std::vector<std::string> UpgradeGunNames;

    static void Describe(engine::TypeBuilder<GunSlot>& type);
};

/// On the root of every vehicle model: its figures as the player's vehicle and as an enemy, and its gun slots.
class ShipObject : public engine::Component {
public:
    engine::Ref<ShipDataObject> ShipData;
    engine::Ref<ShipDataObject> EnemyData;
    std::vector<GunSlot> GunSlots;

    static void Describe(engine::TypeBuilder<ShipObject>& type);
};
