#pragma once

#include "core/types/GameEnums.h"
#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

class CharacterShip;
class EnemyFireable;

/// The base of the tasks that work the weapon groups of the tree's vehicle: those of `SlotType`, or all of them.
class GunTask : public engine::ActionTask {
public:
    bool AllGuns = false;
    ::SlotType SlotType = ::SlotType::MainGunsA1;
    engine::SharedObject Target;

    static void Describe(engine::TypeBuilder<GunTask>& type);

protected:
    void OnCreated() override;

    /// The matching groups in the vehicle's order; empty without a vehicle.
    std::vector<engine::Ref<EnemyFireable>> Groups() const;

    engine::Ref<CharacterShip> vehicle;
};
