#pragma once

#include "engine/scene/Component.h"

/// Tells the player, in a message window, when the save was found damaged and set aside, or when the disk refuses
/// to take it. Each problem is told once, on the first frame after the store met it.
class SaveProblemNotice : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SaveProblemNotice>& type);

protected:
    void OnFrame() override;
};
