#pragma once

#include "engine/scene/Component.h"

/// Keeps its object facing the way the main camera faces, as a sprite in the world does.
class CameraFacingBillboard : public engine::Component {
protected:
    void OnFrame() override;
};
