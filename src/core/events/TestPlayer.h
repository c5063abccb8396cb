#pragma once

#include "engine/scene/Component.h"

/// Stands in for the player's vehicle in a test scene: it announces its object as the player, and answers nothing.
class TestPlayer : public engine::Component {
protected:
    void OnFirstFrame() override;
};
