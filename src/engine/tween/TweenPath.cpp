/*
 * Offers a waypoint path to content and sends the object's transform along it.
 */
#include "engine/tween/TweenPath.h"

#include "engine/tween/Tweens.h"

namespace engine {

void TweenPath::Describe(TypeBuilder<TweenPath>& type) {
    type.Field("Waypoints", &TweenPath::Waypoints);
    type.Field("Duration", &TweenPath::Duration);
    type.Field("Ease", &TweenPath::Ease);
    type.Field("LookAhead", &TweenPath::LookAhead);
    type.Method("Play", &TweenPath::Play);
}

void TweenPath::Play() {
    // Stops the earlier run first, so that this path's tweens never compete for the transform.
    StopTween(running);
    running = Tweens::FollowPath(GetTransform(), Waypoints, Duration, LookAhead).SetEase(Ease);
}

}
