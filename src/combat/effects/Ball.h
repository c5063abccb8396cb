#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

/// A simple straight shot that bursts at the end of its range, or as soon as it enters a trigger.
class Ball : public engine::Component, public engine::ContactListener {
public:
    float speed = 200;
    float range = 400;
    engine::Ref<engine::SceneObject> ExploPtcl;

    static void Describe(engine::TypeBuilder<Ball>& type);

    void OnTriggerEntered(engine::Collider& other) override;

protected:
    void OnFrame() override;

private:
    void Burst();

    float dist = 0;
};
