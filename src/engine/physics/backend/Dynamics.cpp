/*
 * Wraps Bullet's world for Simulation, which adds scenery and bodies, runs a step and then has the
 * contacts reported to a ContactQueue. Bodies are full members of the world, while scenery exists
 * only in the broad phase. Pairs are thinned out in three stages that the constructor installs:
 * PairFilter when two boxes overlap, TestPair before a pair is tested closely, and ShapesMeet for
 * each two child shapes of compounds.
 */
#include "engine/physics/backend/Dynamics.h"

#include "engine/physics/backend/ContactQueue.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine {

namespace {

/// Bodies this close count as touching, so that one resting on another does not meet it anew in every step.
constexpr float TouchingDistance = 0.04f;
constexpr int SolverIterations = 6;

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

// Gives null for an object without a user pointer; ColliderAt then takes the object's own shape
// for a collider.
BodyProxy* BodyOf(const btCollisionObject& object) {
    return static_cast<BodyProxy*>(object.getUserPointer());
}

/// A body's colliders may lie on different layers, so the layer matrix is asked again for each of them.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderProxy* first = ColliderProxy::Of(*a);
    const ColliderProxy* second = ColliderProxy::Of(*b);
    return !first || !second || first->meets.Has(second->layer);
}

bool IsCarriedOver(const btCollisionObject& object, const btCollisionObject& ground) {
    return BodyOf(object) && BodyOf(object)->carried &&
           ground.getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
}

// Runs Bullet's usual test, except between a carried body and terrain. There the pair's algorithm
// from earlier steps is destroyed, since the contact points it holds would otherwise go on pushing
// and being reported. With the pointer null, Bullet makes a new algorithm once the body is no
// longer carried.
void TestPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btCollisionObject& a = ObjectOf(*pair.m_pProxy0);
    const btCollisionObject& b = ObjectOf(*pair.m_pProxy1);
    if (!IsCarriedOver(a, b) && !IsCarriedOver(b, a))
        return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (btCollisionAlgorithm* stale = std::exchange(pair.m_algorithm, nullptr)) {
        stale->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(stale);
    }
}

ColliderProxy& ColliderAt(const btCollisionObject& object, const btVector3& point) {
    return BodyOf(object) ? BodyOf(object)->SolidNear(point) : *ColliderProxy::Of(*object.getCollisionShape());
}

}

// Asks only whether a's layers are in b's mask, not the reverse; Simulation's layer matrix holds
// each pair under both layers. A kinematic body and scenery never form a pair, so no contact
// between them is reported.
bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           !(ObjectOf(*a).isStaticOrKinematicObject() && ObjectOf(*b).isStaticOrKinematicObject());
}

Dynamics::Dynamics() {
    // Both callbacks are globals of Bullet, shared by all worlds in the process.
    gCompoundChildShapePairCallback = ShapesMeet;
    gCompoundCompoundChildShapePairCallback = ShapesMeet;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(TestPair);
    world.getSolverInfo().m_numIterations = SolverIterations;
}

void Dynamics::AddScenery(ColliderProxy& scenery) {
    // Only the broad phase learns of it: Bullet walks its list of objects several times in every step.
    btCollisionObject& object = scenery.object;
    // Bullet skips a pair when neither object is active. Marked as sleeping, scenery does not keep
    // a body that has come to rest on it in the tests.
    object.forceActivationState(ISLAND_SLEEPING);
    // The box is handed over once and not refreshed by the world's step, so scenery that moved has
    // to be removed and added again.
    object.setBroadphaseHandle(broadphase.createProxy(scenery.min, scenery.max, scenery.geometry->getShapeType(),
                                                      &object, LayerMask::Of(scenery.layer).bits, scenery.meets.bits,
                                                      &dispatcher));
}

void Dynamics::RemoveScenery(ColliderProxy& scenery) {
    // The handle is null when the scenery is not in the broad phase, which makes a second removal
    // harmless.
    if (btBroadphaseProxy* handle = scenery.object.getBroadphaseHandle())
        broadphase.destroyProxy(handle, &dispatcher);
    scenery.object.setBroadphaseHandle(nullptr);
}

void Dynamics::AddBody(BodyProxy& body) {
    // The flag lets callers add or remove a body without knowing whether it is in. The masks are
    // read only here, so changed layers take effect when the body is added again.
    if (!std::exchange(body.inWorld, true))
        world.addRigidBody(&body.rigid, body.layers.bits, body.meets.bits);
}

void Dynamics::RemoveBody(BodyProxy& body) {
    if (std::exchange(body.inWorld, false))
        world.removeRigidBody(&body.rigid);
}

void Dynamics::Step() {
    // With no substeps allowed, Bullet advances by exactly the time given, in one step and without
    // interpolation.
    world.stepSimulation(PhysicsStepSeconds, 0);
}

void Dynamics::ReportContacts(ContactQueue& queue) {
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        // The first touching point stands for the pair; the push is that of all its points.
        const btManifoldPoint* first = nullptr;
        float push = 0;
        for (int number = 0; number < manifold.getNumContacts(); ++number) {
            const btManifoldPoint& point = manifold.getContactPoint(number);
            if (point.getDistance() > TouchingDistance)
                continue;
            // Points at distances 0.06, 0.03 and 0.01 with impulses 0, 2 and 3 make the second one
            // first and give a push of 5.
            first = first ? first : &point;
            push += point.getAppliedImpulse();
        }
        if (!first)
            continue;
        // A manifold belongs to two whole objects, so the collider of a body with several is found
        // from the touching point.
        ColliderProxy& a = ColliderAt(*manifold.getBody0(), first->getPositionWorldOnA());
        ColliderProxy& b = ColliderAt(*manifold.getBody1(), first->getPositionWorldOnB());
        const Vec3 normal = FromBullet(first->m_normalWorldOnB);
        // Bullet's normal points from the second object to the first, so it is the way the first
        // is pushed; the second gets both normal and impulse reversed.
        if (a.body)
            queue.Touch(a, b, FromBullet(first->getPositionWorldOnB()), normal, normal * push);
        if (b.body)
            queue.Touch(b, a, FromBullet(first->getPositionWorldOnA()), -normal, -normal * push);
    }
}

}
