#pragma once

#include "engine/behavior/movement/NavMovement.h"

namespace engine {

/// Goes to a target object, following it as it moves, or else to a point; succeeds on arrival.
class Seek : public NavMovement {
public:
    SharedObject target;
    SharedVector targetPosition;

    static void Describe(TypeBuilder<Seek>& type);

protected:
    void OnStarted() override;
    TaskStatus OnTick() override;

private:
    Vec3 Goal() const;
};

}
