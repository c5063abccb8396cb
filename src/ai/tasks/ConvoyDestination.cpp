/*
 * Holds the truck back until its defenders are in place, then leaves the driving to the inherited
 * Follow. Posts are created with the task, each tick checks them against the global "Agents" list,
 * and a route, if used, keeps replacing the target with its next point. Once defenceReady is true
 * nothing here resets it, so losing a defender later does not halt the truck.
 */
#include "ai/tasks/ConvoyDestination.h"

#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// How near a defender must stand to its post, and the truck to a route point, squared.
constexpr float AtPointSquared = 50;

}

void ConvoyDestination::Describe(TypeBuilder<ConvoyDestination>& type) {
    type.Base<ConvoyFollow>();
    type.Field("useRouteToTarget", &ConvoyDestination::useRouteToTarget);
    type.Field("RouteToTarget", &ConvoyDestination::RouteToTarget);
    type.Field("IsAlone", &ConvoyDestination::IsAlone);
    type.Field("DefendPositions", &ConvoyDestination::DefendPositions);
    type.Field("DefencePositionsDistance", &ConvoyDestination::DefencePositionsDistance);
}

void ConvoyDestination::OnCreated() {
    ConvoyFollow::OnCreated();
    LayOutPosts();
}

void ConvoyDestination::LayOutPosts() {
    if (ArePositionsSet)
        return;
    ArePositionsSet = true;
    const float spread = DefencePositionsDistance.Get();
    // The posts hang under the root object and so move with the vehicle, but they are placed
    // around this object's own position.
    Transform& root = GetOwner().Root().GetTransform();
    const Vec3 centre = GetTransform().Position();
    ObjectList& posts = DefendPositions.Items();
    int number = 0;
    // With a spread of 10 and the truck at (100, 0, 50), the posts stand at (102, 0, 60), (102, 0,
    // 40) and (90, 0, 50). Their order counts, since CheckDefence pairs each post with the agent
    // at the same index.
    for (const Vec3& offset : {Vec3(2, 0, spread), Vec3(2, 0, -spread), Vec3(-spread, 0, 0)}) {
        SceneObject& post = GetWorld().CreateObject("DefencePosition" + std::to_string(++number), root);
        post.GetTransform().SetPosition(centre + offset);
        post.GetTransform().SetRotation(Quat(1, 0, 0, 0));
        posts.push_back(post);
    }
}

void ConvoyDestination::OnStarted() {
    ConvoyFollow::OnStarted();
    if (useRouteToTarget.Get())
        stopOnTaskEnd.Set(false);
    // A lone truck has nobody to wait for, so CheckDefence is not needed.
    if (IsAlone.Get())
        defenceReady = true;
}

void ConvoyDestination::CheckDefence() {
    const Variable agents = GetWorld().Get<BehaviorTrees>().GetGlobal("Agents");
    // No list or an empty one means that no defender has registered, and the truck goes on
    // waiting.
    if (!agents.AsObjects() || agents.AsObjects()->empty())
        return;
    agentsCopy = *agents.AsObjects();
    const ObjectList posts = DefendPositions.Get();
    agentsReady = 0;
    for (size_t index = 0; index < std::min(posts.size(), agentsCopy.size()); ++index)
        if (posts[index] && agentsCopy[index] &&
            SquaredLength(agentsCopy[index]->GetTransform().Position() - posts[index]->GetTransform().Position()) <
                AtPointSquared)
            ++agentsReady;
    // Every post must be manned: two agents for three posts give 2 at most, and the truck stays.
    if (agentsReady == posts.size())
        defenceReady = true;
}

void ConvoyDestination::FollowRoute() {
    const ObjectList route = RouteToTarget.Get();
    const auto count = static_cast<int>(route.size());
    // The loop passes all points already reached in one tick, so a truck standing at point 0 heads
    // for point 1. This also runs while it is still waiting for its defenders.
    while (currentRouteIndex < count && route[static_cast<size_t>(currentRouteIndex)] &&
           SquaredLength(GetTransform().Position() -
                         route[static_cast<size_t>(currentRouteIndex)]->GetTransform().Position()) < AtPointSquared)
        ++currentRouteIndex;
    // Past the last point the target is left as it is, so Follow can bring the truck to a stop
    // there.
    if (currentRouteIndex >= count || !defenceReady)
        return;
    const Ref<SceneObject> point = route[static_cast<size_t>(currentRouteIndex)];
    if (!point)
        return;
    target.Own(point);
    // Ordered directly, because Follow would send nothing for a point that lies less than
    // moveDistance from the previous one.
    SetDestination(point->GetTransform().Position());
}

TaskStatus ConvoyDestination::OnTick() {
    if (!IsAlone.Get() && !defenceReady)
        CheckDefence();
    if (useRouteToTarget.Get())
        FollowRoute();
    // This gate comes before Follow, which would otherwise set the truck moving at once.
    if (!defenceReady)
        return TaskStatus::Running;
    Follow();
    return TaskStatus::Running;
}
