#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A path through the world that content lays out, and along which the object can be sent.
class TweenPath : public Component {
public:
    std::vector<Vec3> Waypoints;
    float Duration = 1;
    engine::Ease Ease = engine::Ease::Linear;

    /// Above 0 the object faces along the path; see Tweens::FollowPath.
    float LookAhead = 0;

    static void Describe(TypeBuilder<TweenPath>& type);

    void Play();

private:
    Ref<Tween> running;
};

}
