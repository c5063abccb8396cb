#pragma once

#include "engine/physics/backend/BodyProxy.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

class ContactQueue;

/// Bullet's world. It knows only what can push or be pushed: triggers and shells never enter it.
class Dynamics {
public:
    Dynamics();

    void AddScenery(ColliderProxy& scenery);
    void RemoveScenery(ColliderProxy& scenery);

    void AddBody(BodyProxy& body);
    void RemoveBody(BodyProxy& body);

    void Step();
    void ReportContacts(ContactQueue& queue);

private:
    /// Keeps only the pairs in which something can be moved.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}
