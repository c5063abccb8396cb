/*
 * Looks in the convoy's tree for the list of posts until it has one, then takes the post that
 * matches its own root object's place in Agents. That post becomes the target of the inherited
 * Follow, which does the driving from then on.
 */
#include "ai/tasks/ConvoyDefence.h"

#include "core/events/EventManager.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// Squared, so 5 units.
constexpr float AtPostSquared = 25;

}

void ConvoyDefence::Describe(TypeBuilder<ConvoyDefence>& type) {
    type.Base<ConvoyFollow>();
    type.Field("ConvoyToBeDefended", &ConvoyDefence::ConvoyToBeDefended);
    type.Field("DefencivePositions", &ConvoyDefence::DefencivePositions);
    type.Field("Agents", &ConvoyDefence::Agents);
}

void ConvoyDefence::TakePost() {
    const ObjectList agents = Agents.Get();
    const Ref<SceneObject> own = GetOwner().Root();
    // Staying at -1 means this vehicle is not in Agents. Such a defender gets no post, nor does a
    // fourth one, index 3, when there are three posts.
    agentIndex = -1;
    for (size_t index = 0; index < agents.size(); ++index)
        if (agents[index] == own)
            agentIndex = static_cast<int>(index);
    const ObjectList posts = DefencivePositions.Get();
    if (agentIndex < 0 || static_cast<size_t>(agentIndex) >= posts.size())
        return;
    assingedPosition = posts[static_cast<size_t>(agentIndex)];
    target.Own(assingedPosition);
    // A made-up old position, off by moveDistance + 1 on each axis, makes the coming Follow send
    // an order. With a moveDistance of 2 it lies about 5.2 units away.
    lastTargetPosition = assingedPosition->GetTransform().Position() + Vec3(1) * (moveDistance.Get() + 1);
    moveToStartPosition = true;
}

TaskStatus ConvoyDefence::OnTick() {
    // Tried again each tick while the list is empty; once it is filled, the post is not chosen
    // again.
    if (DefencivePositions.Get().empty()) {
        if (const Ref<SceneObject> convoy = ConvoyToBeDefended.Get()) {
            if (const Ref<BehaviorTree> tree = convoy->FindInChildren<BehaviorTree>()) {
                // The list lives in the variable, which must outlive the look at it.
                const Variable posts = tree->GetVariable("DefencivePositions");
                if (posts.AsObjects())
                    DefencivePositions.Set(*posts.AsObjects());
            }
            TakePost();
        }
    }
    if (moveToStartPosition && assingedPosition &&
        SquaredLength(GetTransform().Position() - assingedPosition->GetTransform().Position()) < AtPostSquared) {
        Stop();
        hasMoved = true;
        moveToStartPosition = false;
    }
    Follow();
    return TaskStatus::Running;
}

void ConvoyDefence::OnEnded() {
    ConvoyFollow::OnEnded();
    // Sent whenever the task ends, even if the vehicle is still alive.
    EventManager::AgentKilled(GetTransform());
}
