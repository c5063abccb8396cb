#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

/// Animates one track of the keyboard demo tank by stepping through a list of pictures, faster with the speed.
class MoveTrack : public engine::Component {
public:
    /// Stopped, forward or backward.
    static constexpr int Stopped = 0;
    static constexpr int Forward = 1;
    static constexpr int Backward = 2;

    int currentTTIdx = 0;
    std::vector<engine::Ref<engine::Texture>> trackTexturs;

    /// Kilometres an hour.
    float speed = 40;

    /// The game time of the next change of picture.
    float moveTick = 0.1f;
    int GearStatus = Stopped;

    static void Describe(engine::TypeBuilder<MoveTrack>& type);

protected:
    void OnFrame() override;
};
