#pragma once

#include "engine/behavior/movement/NavMovement.h"

class Health;

/// Circles its target at `CircleRadius`, a tenth of a turn at a time, changing direction every few steps: on each
/// arrival, at intervals, when the target moves off, or when the vehicle is hit.
class CircleAttack : public engine::NavMovement {
public:
    engine::SharedObject target;
    engine::SharedFloat CircleRadius{30};
    engine::SharedBool KeepCircling;
    engine::SharedBool CircleOnInterval;
    engine::SharedFloat Interval{5};
    engine::SharedBool NewPositionOnDamage;

    static void Describe(engine::TypeBuilder<CircleAttack>& type);

    /// The point on the circle at a fraction of a full turn.
    engine::Vec3 CirclePoint(float turn) const;
    float Angle() const { return angle; }
    void SetAngle();

protected:
    void OnStarted() override;
    engine::TaskStatus OnTick() override;
    void OnEnded() override;

private:
    void SetStartAngle();
    void NextAngle();
    void MoveToCircle();
    engine::Routine IntervalRoutine();
    engine::Vec3 TargetPosition() const;

    engine::Vec3 lastCirclePosition;
    bool hasMoved = false;
    float angle = 0;
    int moveToSide = 0;
    int timesAnglesChanged = 0;
    int changeSideOn = 3;
    engine::Vec3 lastTargetPosition;
    bool startAngle = true;
    engine::Ref<Health> objectHealth;
    float lastHealth = 0;
};
