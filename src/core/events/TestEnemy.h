#pragma once

#include "engine/scene/Component.h"

/// Stands in for an enemy in a test scene: setting `killMe` while it runs announces it killed and switches it off.
class TestEnemy : public engine::Component {
public:
    bool killMe = false;

    static void Describe(engine::TypeBuilder<TestEnemy>& type);

protected:
    void OnFrame() override;
};
