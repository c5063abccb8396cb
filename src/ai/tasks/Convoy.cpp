/*
 * Steers a whole group from one task: each tick it finds a point behind the leader and gives every
 * member with a transform its own destination. Losing the leader promotes the first entry of
 * setAgents, after which the group is set up again and both leader references are looked up anew.
 * The task fails when too few members remain or when its own object is the leader.
 */
#include "ai/tasks/Convoy.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void Convoy::Describe(TypeBuilder<Convoy>& type) {
    type.Base<NavGroupMovement>();
    type.Field("setAgents", &Convoy::setAgents);
    type.Field("neighborDistance", &Convoy::neighborDistance);
    type.Field("leaderBehindDistance", &Convoy::leaderBehindDistance);
    type.Field("separationDistance", &Convoy::separationDistance);
    type.Field("aheadDistance", &Convoy::aheadDistance);
    type.Field("leader", &Convoy::leader);
}

void Convoy::TakeAgents() {
    // The base class works on agents, so a change to setAgents takes effect only through this copy
    // and the set-up after it.
    agents.Set(setAgents.Get());
    SetUpAgents();
}

void Convoy::OnStarted() {
    TakeAgents();
    FindLeader();
}

void Convoy::FindLeader() {
    // Both references are cleared first, so an unset leader cannot leave those of the old one
    // behind.
    leaderTransform = nullptr;
    leaderAgent = nullptr;
    if (const Ref<SceneObject> head = leader.Get()) {
        leaderTransform = head->GetTransform();
        leaderAgent = head->FindInChildren<NavAgent>(Search::IncludeInactive);
    }
}

Vec3 Convoy::Separation(size_t index) const {
    const Ref<Transform> own = AgentTransform(index);
    if (!own)
        return Vec3(0);
    Vec3 sum(0);
    int count = 0;
    for (size_t other = 0; other < AgentCount(); ++other) {
        const Ref<Transform> each = AgentTransform(other);
        if (other == index || !each)
            continue;
        if (SquaredLength(each->Position() - own->Position()) < neighborDistance.Get()) {
            sum += each->Position() - own->Position();
            ++count;
        }
    }
    if (count == 0)
        return Vec3(0);
    // The average offset to the neighbours is turned round and scaled to a fixed length. One
    // neighbour a single unit along +x gives (1, 0, 0), which becomes (-2, 0, 0) at a
    // separationDistance of 2.
    return Normalized(-(sum / static_cast<float>(count))) * separationDistance.Get();
}

TaskStatus Convoy::OnTick() {
    if (!leaderTransform) {
        ObjectList remaining = setAgents.Get();
        // One member alone would lead nobody. From A, B and C, A becomes leader and B and C stay
        // in the list; the loss of A then leaves B leading C.
        if (remaining.size() <= 1)
            return TaskStatus::Failure;
        LogInfo("GetNewLeader");
        leader.Set(remaining.front());
        remaining.erase(remaining.begin());
        setAgents.Set(remaining);
        TakeAgents();
        FindLeader();
        // Orders to the regrouped members begin with the next tick.
        return TaskStatus::Running;
    }
    if (&leaderTransform->GetOwner() == &GetOwner())
        return TaskStatus::Failure;
    const Vec3 velocity = leaderAgent ? leaderAgent->Velocity() : Vec3(0);
    // The point lies against the direction of travel, not of facing: a leader driving along +z
    // with a distance of 2 is followed 2 units towards -z.
    const Vec3 behind = leaderTransform->Position() + Normalized(-velocity) * leaderBehindDistance.Get();
    for (size_t index = 0; index < AgentCount(); ++index) {
        const Ref<Transform> member = AgentTransform(index);
        if (!member)
            continue;
        // For unit vectors, a product below -0.5 means headings more than 120 degrees apart.
        const bool facing = Dot(leaderTransform->Forward(), member->Forward()) < -0.5f;
        if (facing && Distance(member->Position(), leaderTransform->Position()) < aheadDistance.Get())
            SetDestination(index, member->Position() + Normalized(member->Position() - leaderTransform->Position()) *
                                                           aheadDistance.Get());
        else
            SetDestination(index, behind + Separation(index));
    }
    return TaskStatus::Running;
}
