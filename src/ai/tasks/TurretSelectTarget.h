#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"
#include "engine/behavior/movement/Sight.h"
#include "engine/scene/Layers.h"

/// Succeeds while a target is in sight: the primary one (by tag, by object or the nearest on a layer), or a nearer
/// one of the secondary objects. Vanished secondary objects are dropped from their list.
class TurretSelectTarget : public engine::ConditionalTask {
public:
    bool usePhysics2D = false;
    engine::SharedObject targetObject;
    engine::SharedObjects secondaryObjects;
    engine::SharedFloat ViewDistanceTarget{150};
    engine::SharedFloat ViewDistanceSecondary{150};
    engine::SharedText targetTag;
    engine::LayerMask objectLayerMask;
    engine::LayerMask ignoreLayerMask;
    engine::SharedFloat fieldOfViewAngle{90};
    engine::SharedFloat viewDistance{1000};
    engine::SharedVector offset;
    engine::SharedVector targetOffset;
    engine::SharedFloat angleOffset2D;
    engine::SharedObject returnedObject;
    engine::SharedObject returnedObjectSecondary;
    engine::SharedBool TargetInSight{false};

    static void Describe(engine::TypeBuilder<TurretSelectTarget>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    engine::SightQuery Sight() const;
    bool CheckSecondary(const engine::SceneObject& object);
};
