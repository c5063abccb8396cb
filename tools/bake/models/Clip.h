#pragma once

#include "bake/models/Assembly.h"

namespace bake {

/// An animation sampled at even steps. Joints move by formulas of the clip's progress, and legs are then bent so that
/// their feet stand still or walk.
struct Clip {
    struct Event {
        float time = 0;
        std::string call;
    };

    std::string name;
    std::vector<float> times;

    /// For each joint that moves, its pose within its parent at each time.
    std::map<size_t, std::vector<Pose>> poses;
    std::vector<Event> events;
};

/// The `clips` of a model's recipe. All of them move the same joints, so that they can be blended.
std::vector<Clip> BuildClips(const engine::Node& recipe, const Assembly& assembly);

/// The pose of a joint within its parent when no clip plays.
Pose RestPose(const Assembly& assembly, size_t joint);

}
