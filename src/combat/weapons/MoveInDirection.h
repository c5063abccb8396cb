#pragma once

#include "combat/weapons/IDirectionMover.h"
#include "engine/scene/Component.h"

/// Moves its object without a body: a forward drift that fades away, and a steady fall.
class MoveInDirection : public engine::Component, public IDirectionMover {
public:
    float Speed = 0;

    /// Units a second.
    engine::Vec3 Direction{0};
    engine::Vec3 Gravity{0};

    static void Describe(engine::TypeBuilder<MoveInDirection>& type);

    float GetSpeed() const override { return Speed; }
    void SetSpeed(float value) override { Speed = value; }
    engine::Vec3 GetDirection() const override { return Direction; }
    void SetDirection(engine::Vec3 value) override { Direction = value; }
    engine::Vec3 GetGravity() const override { return Gravity; }
    void SetGravity(engine::Vec3 value) override { Gravity = value; }

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};
