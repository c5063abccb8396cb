#pragma once

#include "combat/weapons/IFireLoad.h"
#include "engine/scene/Component.h"

/// An aircraft's stick of free-falling bombs: Amount + 1 of them, one every Frequency seconds, then a reload.
class BombDrop : public engine::Component, public IFireLoad {
public:
    engine::Ref<engine::SceneObject> Bomb;
    int Amount = 5;
    float Frequency = 0.5f;
    float ReloadTime = 5;

    static void Describe(engine::TypeBuilder<BombDrop>& type);

    /// Ignored while firing or reloading; the bombs fall where the aircraft is, whatever the target.
    void Use(engine::Ref<engine::Transform> target) override;
    bool IsReloading() const override { return reloading; }
    bool IsFiring() const override { return isFiring; }

protected:
    virtual engine::Routine FireAway(engine::Ref<engine::Transform> target);
    engine::Routine Reload();

    bool reloading = false;
    bool isFiring = false;
};
