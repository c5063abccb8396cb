#pragma once

#include "ai/tasks/SightFields.h"
#include "engine/behavior/Task.h"

/// Succeeds while a target is in sight: the primary one (by tag, by object or the nearest on a layer), or a nearer
/// one of the secondary objects. Vanished secondary objects are dropped from their list.
class TurretSelectTarget : public engine::ConditionalTask, public SightFields {
public:
    bool usePhysics2D = false;
    engine::SharedObject targetObject;
    engine::SharedObjects secondaryObjects;
    engine::SharedFloat ViewDistanceTarget{150};
    engine::SharedFloat ViewDistanceSecondary{150};
    engine::SharedText targetTag;
    engine::LayerMask objectLayerMask;
    engine::SharedFloat angleOffset2D;
    engine::SharedObject returnedObject;
    engine::SharedObject returnedObjectSecondary;
    engine::SharedBool TargetInSight{false};

    TurretSelectTarget() : SightFields(90, 1000) {}

    static void Describe(engine::TypeBuilder<TurretSelectTarget>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    engine::SightQuery Sight() const;
    bool CheckSecondary(const engine::SceneObject& object);
};
