#pragma once

#include "engine/scene/Component.h"

class Health;

/// Tells every running behaviour tree when its object dies, as the player's vehicle does with "OnPlayerDeath".
class NotifyEntityDeath : public engine::Component {
public:
    std::string Event = "OnPlayerDeath";

    static void Describe(engine::TypeBuilder<NotifyEntityDeath>& type);

    void Notify();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Ref<Health> health;
};
