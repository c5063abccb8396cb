#pragma once

#include "engine/physics/backend/ColliderIndex.h"
#include "engine/physics/backend/ContactQueue.h"
#include "engine/physics/backend/Dynamics.h"

namespace engine {

/// Keeps the physical world in line with the components, and runs its steps. Colliders are read lazily, before the
/// next step or question, because an object is usually placed and given its layer after it was enabled.
class Simulation {
public:
    explicit Simulation(World& world);

    void AddBody(BodyProxy& body);
    void RemoveBody(BodyProxy& body);

    /// Has the collider read anew, whether or not it is in the simulation yet.
    void Update(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);

    /// Brings pending colliders in first.
    ColliderIndex& Index();
    const std::vector<ColliderProxy*>& Scenery();

    LayerMask LayersMeeting(int layer) const { return matrix.at(layer); }

    void Step();
    void ShowBodies(float blend);
    void CatchUp();

private:
    void AdmitPending();
    void Admit(ColliderProxy& collider);
    void Withdraw(ColliderProxy& collider);
    void FollowScenery(ColliderProxy& collider);
    void PatrolScenery();
    void Prepare(BodyProxy& body);
    void PlaceColliders(BodyProxy& body);
    void KeepAboveTerrain(BodyProxy& body);
    void Sweep(BodyProxy& shell);
    void CheckTrigger(ColliderProxy& trigger);

    std::array<LayerMask, LayerCount> matrix;
    Dynamics dynamics;
    ColliderIndex index;
    ContactQueue contacts;

    std::vector<BodyProxy*> bodies;
    std::vector<ColliderProxy*> pending;
    std::vector<ColliderProxy*> scenery;
    std::vector<ColliderProxy*> terrains;
    std::vector<ColliderProxy*> triggers;
    std::uint64_t nextSerial = 1;
    std::uint64_t stepCount = 0;
    size_t patrolled = 0;
};

}
