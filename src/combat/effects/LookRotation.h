#pragma once

#include "engine/scene/Component.h"

/// Keeps its object turned toward the main camera, upright.
class LookRotation : public engine::Component {
protected:
    void OnFrame() override;
};
