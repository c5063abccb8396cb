#pragma once

#include "engine/scene/Transform.h"

/// The weapon of an airstrike aircraft, which the aircraft's behaviour tree uses.
class IFireLoad {
public:
    virtual void Use(engine::Ref<engine::Transform> target) = 0;
    virtual bool IsReloading() const = 0;
    virtual bool IsFiring() const = 0;

protected:
    ~IFireLoad() = default;
};
