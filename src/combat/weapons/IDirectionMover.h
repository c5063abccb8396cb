#pragma once

#include "engine/math/Vector.h"

/// Something that drifts along a direction and falls, as a dropped bomb does.
class IDirectionMover {
public:
    virtual float GetSpeed() const = 0;
    virtual void SetSpeed(float value) = 0;
    virtual engine::Vec3 GetDirection() const = 0;
    virtual void SetDirection(engine::Vec3 value) = 0;
    virtual engine::Vec3 GetGravity() const = 0;
    virtual void SetGravity(engine::Vec3 value) = 0;

protected:
    ~IDirectionMover() = default;
};
