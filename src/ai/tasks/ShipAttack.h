#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"
#include "engine/scene/Layers.h"

class BehaviorEventListener;

/// Picks whom to attack, and orders the vehicle's guns to fire at it every tick: either the fixed `target`, or the
/// nearest of the candidates, which are the objects tagged `targetTag` (or, without a tag, those within
/// `magnitude` on `objectLayerMask`), gathered once.
class ShipAttack : public engine::ActionTask {
public:
    engine::LayerMask objectLayerMask;
    engine::SharedFloat magnitude{5};
    engine::SharedBool useTags{false};
    /// Also puts `target` among the candidates.
    engine::SharedBool useTagsAndTarget;
    engine::SharedText targetTag;
    engine::SharedObject target;
    engine::SharedObject returnedObject;

    static void Describe(engine::TypeBuilder<ShipAttack>& type);

protected:
    void OnCreated() override;
    engine::TaskStatus OnTick() override;

    /// The candidate to attack; absent when none is left.
    virtual engine::Ref<engine::SceneObject> Pick();

    float SquaredDistanceTo(const engine::SceneObject& object) const;

    std::vector<engine::Ref<engine::SceneObject>> objects;
    /// The candidates' squared distances at the last pick, in the candidates' order (absent ones skipped).
    std::vector<float> objectdistance;
    /// The squared distance of the last pick.
    float lastDistance = 0;
    engine::Ref<engine::SceneObject> attackTarget;

private:
    void Gather();

    engine::Ref<BehaviorEventListener> listener;
};
