/*
 * Keeps lists of bodies, scenery, terrains and triggers in line with the components, and advances
 * them step by step. A changed collider is withdrawn at once and waits in a pending list until the
 * next step or question, when Admit sorts it into a trigger, a part of a body or scenery. Ordinary
 * bodies are moved by Bullet and their colliders then placed in the index; swept ones stay out of
 * Bullet and are cast through that index. Contacts and trigger changes are gathered last and
 * delivered together.
 */
#include "engine/physics/backend/Simulation.h"

#include "engine/content/Library.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// How many scenery colliders are looked at in each step, to see whether they were moved.
constexpr size_t PatrolLength = 32;

/// Nothing crosses a trigger wider than this within a few steps, so such triggers take turns.
constexpr float WideTriggerRadius = 40;
constexpr std::uint64_t WideTriggerInterval = 5;

/// A body whose origin is deeper than this under a terrain is put back on it.
constexpr float BuriedDepth = 1.5f;

std::array<LayerMask, LayerCount> ReadMatrix(World& world) {
    std::array<LayerMask, LayerCount> matrix;
    const Node document = world.GetLibrary().Document("layers.yaml");
    const Node collisions = document["collisions"];
    for (const auto& [name, others] : collisions.Entries()) {
        const int layer = world.GetLayers().Read(others.MakeText(name));
        for (const Node& otherName : others.OneOrMany()) {
            const int other = world.GetLayers().Read(otherName);
            // Entered under both layers, so naming a pair on one side is enough and naming it
            // twice changes nothing.
            matrix.at(layer) = matrix.at(layer) | LayerMask::Of(other);
            matrix.at(other) = matrix.at(other) | LayerMask::Of(layer);
        }
    }
    return matrix;
}

}

Simulation::Simulation(World& world) : matrix(ReadMatrix(world)) {}

void Simulation::AddBody(BodyProxy& body) {
    // A fresh body is left out of ShowBodies until it has been through a step. The rebuild flag
    // makes the next Prepare build its shape and, unless it is swept, add it to Bullet.
    body.fresh = body.needsRebuild = true;
    body.JumpToTransform();
    body.sweptTo = body.Position();
    bodies.push_back(&body);
}

void Simulation::RemoveBody(BodyProxy& body) {
    dynamics.RemoveBody(body);
    std::erase(bodies, &body);
    body.contacts.clear();
    body.touching.clear();
}

// Can be called repeatedly before the next step: the collider leaves the simulation the first time
// and is queued only once. Its serial survives an update; zero means that it has none yet.
void Simulation::Update(ColliderProxy& collider) {
    Withdraw(collider);
    if (collider.serial == 0)
        collider.serial = nextSerial++;
    if (!std::exchange(collider.pending, true))
        pending.push_back(&collider);
}

void Simulation::Remove(ColliderProxy& collider) {
    Withdraw(collider);
    if (std::exchange(collider.pending, false))
        std::erase(pending, &collider);
    // A collider that comes back after this gets a new serial.
    collider.serial = 0;
    collider.inside.clear();
    collider.insideSerials.clear();
}

ColliderIndex& Simulation::Index() {
    AdmitPending();
    return index;
}

const std::vector<ColliderProxy*>& Simulation::Scenery() {
    CatchUp();
    return scenery;
}

void Simulation::Step() {
    ++stepCount;
    AdmitPending();
    PatrolScenery();
    for (BodyProxy* body : bodies) {
        Prepare(*body);
        body->BeginStep();
    }
    // Drives run only after every body has been prepared, and before Bullet's step, so what they
    // apply counts in this step.
    for (BodyProxy* body : bodies)
        if (body->drive && body->IsDynamic())
            Guarded(&body->component, body->drive);

    dynamics.Step();
    for (BodyProxy* body : bodies) {
        if (body->component.Swept)
            continue;
        KeepAboveTerrain(*body);
        PlaceColliders(*body);
    }
    // Shells come after all other bodies have been placed in the index, so they are cast against
    // where those stand at the end of this step.
    for (BodyProxy* body : bodies) {
        if (body->component.Swept)
            Sweep(*body);
        body->fresh = false;
    }

    dynamics.ReportContacts(contacts);
    for (ColliderProxy* trigger : triggers)
        CheckTrigger(*trigger);
    // Listeners are told only when the loops over bodies and triggers are over, so what they add
    // or remove cannot disturb those loops.
    contacts.Deliver();
}

void Simulation::ShowBodies(float blend) {
    for (BodyProxy* body : bodies) {
        if (body->fresh || body->component.IsKinematic())
            continue;
        body->ReadTransform();
        Guarded(&body->component, [&] { body->ShowAt(blend); });
    }
}

void Simulation::CatchUp() {
    AdmitPending();
    // Walks a copy, because following a moved collider withdraws it and reorders the list. Unlike
    // the patrol in Step, this looks at all scenery; the second AdmitPending brings the withdrawn
    // pieces back.
    for (ColliderProxy* collider : std::vector(scenery))
        FollowScenery(*collider);
    AdmitPending();
    for (BodyProxy* body : bodies) {
        Prepare(*body);
        if (!body->component.Swept)
            PlaceColliders(*body);
    }
}

void Simulation::AdmitPending() {
    for (ColliderProxy* collider : pending) {
        // Cleared before Admit, so that a collider turned away there can be queued again by a
        // later Update.
        collider->pending = false;
        Guarded(&collider->collider, [&] { Admit(*collider); });
    }
    pending.clear();
}

void Simulation::Admit(ColliderProxy& collider) {
    const Ref<Body> body = collider.collider.FindBody();
    if (!collider.BuildShape())
        return;
    // Thrown before the collider is marked present or put in a list, so a later Withdraw finds
    // nothing to undo.
    if (body && !collider.IsConvex())
        throw std::logic_error("a body's colliders must be convex");
    collider.present = true;
    collider.layer = collider.collider.GetOwner().Layer();
    collider.meets = matrix.at(collider.layer);
    collider.isTrigger = collider.collider.IsTrigger();
    collider.version = collider.collider.GetTransform().Version();
    collider.body = body ? &body->Proxy() : nullptr;
    collider.SetPose(collider.WorldPose());

    if (collider.isTrigger) {
        triggers.push_back(&collider);
    } else if (body) {
        // The body leaves Bullet before its set of colliders changes; Prepare rebuilds it and puts
        // it back.
        dynamics.RemoveBody(*collider.body);
        collider.inBody = collider.PoseUnder(body->GetTransform());
        collider.body->solids.push_back(&collider);
        collider.body->needsRebuild = true;
        // The colliders of swept bodies are not indexed, so casts and overlaps do not find shells.
        if (!body->Swept)
            index.Place(collider);
    } else {
        collider.slot = scenery.size();
        scenery.push_back(&collider);
        if (collider.shape.kind == Shape::Kind::Terrain)
            terrains.push_back(&collider);
        dynamics.AddScenery(collider);
        index.Place(collider);
    }
}

void Simulation::Withdraw(ColliderProxy& collider) {
    if (!std::exchange(collider.present, false))
        return;
    index.Remove(collider);
    // Uses the body noted by Admit rather than looking it up again, since the object may have been
    // moved under another one meanwhile.
    BodyProxy* body = std::exchange(collider.body, nullptr);
    if (collider.isTrigger) {
        std::erase(triggers, &collider);
    } else if (body) {
        dynamics.RemoveBody(*body);
        body->DropShape();
        std::erase(body->solids, &collider);
        body->needsRebuild = true;
    } else {
        dynamics.RemoveScenery(collider);
        // The last piece takes the freed slot, which avoids shifting the rest: withdrawing A from
        // A, B, C leaves C, B, with C's slot now 0. Every piece's slot must equal its place in the
        // list.
        scenery.back()->slot = collider.slot;
        scenery[collider.slot] = scenery.back();
        scenery.pop_back();
        std::erase(terrains, &collider);
    }
}

void Simulation::FollowScenery(ColliderProxy& collider) {
    if (collider.version != collider.collider.GetTransform().Version())
        Update(collider);
}

void Simulation::PatrolScenery() {
    // Goes on where the step before stopped, so 100 pieces are covered in about four steps of 32.
    // A moved piece leaves the list during the loop, hence the check for empty and the size read
    // anew each time.
    for (size_t count = std::min(PatrolLength, scenery.size()); count > 0 && !scenery.empty(); --count)
        FollowScenery(*scenery[++patrolled % scenery.size()]);
    AdmitPending();
}

void Simulation::Prepare(BodyProxy& body) {
    body.ReadTransform();
    if (body.needsRebuild) {
        dynamics.RemoveBody(body);
        body.Rebuild();
        if (!body.component.Swept)
            dynamics.AddBody(body);
    }
    body.FollowColliders();
}

void Simulation::PlaceColliders(BodyProxy& body) {
    const btTransform pose = body.Pose();
    for (ColliderProxy* solid : body.solids) {
        solid->SetPose(pose * solid->inBody);
        index.Place(*solid);
    }
}

void Simulation::KeepAboveTerrain(BodyProxy& body) {
    for (const ColliderProxy* terrain : terrains) {
        if (!body.IsDynamic() || !body.meets.Has(terrain->layer))
            continue;
        // An origin that has no depth under this terrain counts as 0. One that is 1 deep is left
        // to Bullet, while one that is 2 deep is raised by 2.
        const float depth = terrain->DepthOf(body.Pose().getOrigin()).value_or(0);
        if (depth > BuriedDepth) {
            body.SetPosition(body.Position() + Axis::Up * depth);
            body.component.SetVelocity(Flat(body.component.Velocity()));
        }
    }
}

// Does for a shell what Bullet does for other bodies. Gravity is added to the velocity first and
// the new velocity then moves it. Only the first collider is cast, as a ball of its radius;
// without colliders the shell moves unhindered.
void Simulation::Sweep(BodyProxy& shell) {
    const Vec3 from = shell.sweptTo;
    Vec3 to = shell.Position();
    if (!shell.component.IsKinematic()) {
        shell.rigid.setLinearVelocity(shell.rigid.getLinearVelocity() + shell.rigid.getGravity() * PhysicsStepSeconds);
        to += shell.component.Velocity() * PhysicsStepSeconds;
    }

    if (!shell.solids.empty()) {
        ColliderProxy& ball = *shell.solids.front();
        // A cast passes over what it starts in, and a muzzle may well be inside a wall or a tank.
        const auto& around = index.Overlap(from, ball.Radius(), {ball.meets});
        if (!around.empty()) {
            // There is no surface to take a normal from here, so it points back along the path,
            // and the shell stays where the sweep began.
            contacts.Touch(ball, *around.front(), from, Normalized(from - to));
            to = from;
        } else if (const std::optional<Hit> hit = index.Cast(from, to, ball.Radius(), {ball.meets})) {
            contacts.Touch(ball, hit->collider->Proxy(), hit->point, hit->normal);
            to = MoveTowards(from, to, hit->distance);
        }
    }
    // The next sweep begins here, so the path has no gaps, even when a kinematic shell is
    // repositioned between steps.
    shell.sweptTo = to;
    shell.SetPosition(to);
    // Shown at its end point at once, before Deliver tells the listeners, rather than at the next
    // ShowBodies.
    if (!shell.touching.empty())
        shell.ShowAt(1);
}

void Simulation::CheckTrigger(ColliderProxy& trigger) {
    // The serial spreads wide triggers over the steps: one with serial 7 is checked at steps 3, 8
    // and 13, one with serial 8 at steps 2, 7 and 12.
    if (trigger.Radius() > WideTriggerRadius && (stepCount + trigger.serial) % WideTriggerInterval != 0)
        return;
    if (trigger.scale != trigger.collider.GetTransform().WorldScale())
        trigger.BuildShape();
    // The pose is computed anew at each check, so triggers need no patrol. One on a body follows
    // the simulated pose, not the transform that is shown.
    trigger.SetPose(trigger.body ? trigger.body->Pose() * trigger.PoseUnder(trigger.body->component.GetTransform())
                                 : trigger.WorldPose());
    contacts.SetInside(trigger, index.Overlap(trigger, {trigger.meets, trigger.body}));
}

}
