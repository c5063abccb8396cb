#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

class Health;

/// Succeeds when the vehicle has just been hit, and for `searchTime` seconds afterwards names the attacker in
/// `returnedObject`, so that the tree can answer it.
class GotAttacked : public engine::ConditionalTask {
public:
    engine::SharedFloat searchTime{10};
    /// Forgets the attacker when the time is up.
    bool ResetReturnedObject = true;
    engine::SharedObject returnedObject;

    static void Describe(engine::TypeBuilder<GotAttacked>& type);

protected:
    engine::TaskStatus OnTick() override;

private:
    engine::Ref<Health> health;
    engine::Ref<engine::Transform> attacker;
    float lastHealth = 0;
    bool goTowardsAttacker = false;
    double attackTime = -1;
    /// The window after a hit starts at the first tick that knows the attacker; each new hit starts it again.
    bool canSetTime = true;
};
