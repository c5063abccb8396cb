#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

/// A trigger volume, as of a bomb's blast, that deals the airstrike's damage to whatever enters it.
class InstantKillTrigger : public engine::Component, public engine::ContactListener {
public:
    float damage = 0;

    static void Describe(engine::TypeBuilder<InstantKillTrigger>& type);

    void OnTriggerEntered(engine::Collider& other) override;

protected:
    void OnFirstFrame() override;
};
