#pragma once

#include "engine/scene/Component.h"

/// Stands in for an ally in a test scene: setting `killMe` while it runs announces it killed and switches it off.
class TestAlly : public engine::Component {
public:
    bool killMe = false;

    static void Describe(engine::TypeBuilder<TestAlly>& type);

protected:
    void OnFrame() override;
};
