#include "engine/physics/backend/ColliderIndex.h"

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/TerrainRays.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <bit>

namespace engine {

namespace {

/// A body's leaf is this much larger than its collider, so that most steps leave the tree as it is.
constexpr float LeafSlack = 1;

/// A tree is built again, balanced, before a question once it has had so many leaves added since it last was, and a
/// quarter of its leaves: a tree grown leaf by leaf, as a scene's scenery is, is many times deeper than it need be.
constexpr int UnbalancedInserts = 16;

/// Lists the colliders of the leaves that a walk through a tree reaches.
struct LeafCollector : btDbvt::ICollide {
    LeafCollector(std::vector<ColliderProxy*>& found, const BodyProxy* except) : found(found), except(except) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        if (!except || proxy->body != except)
            found.push_back(proxy);
    }

    std::vector<ColliderProxy*>& found;
    const BodyProxy* except;
};

/// How far along a cast a collider was met, and the surface there.
struct Meeting {
    float fraction = 1;
    btVector3 point;
    btVector3 normal;
};

/// Bullet's own test of a ray against a box is iterative, and so both slow and a little off.
bool RayMeetsBox(const ColliderProxy& box, const btVector3& from, const btVector3& to, Meeting& meeting) {
    const btVector3 start = box.Pose().invXform(from);
    const btVector3 travel = box.Pose().invXform(to) - start;
    float enter = 0;
    float leave = meeting.fraction;
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = box.shape.extents[axis];
        if (travel[axis] == 0) {
            if (std::abs(start[axis]) > extent)
                return false;
            continue;
        }
        const float side = Sign(travel[axis]);
        const float near = (-side * extent - start[axis]) / travel[axis];
        if (near > enter) {
            enter = near;
            normal.setZero();
            normal[axis] = -side;
        }
        leave = std::min(leave, (side * extent - start[axis]) / travel[axis]);
    }
    if (enter >= leave || normal.isZero())
        return false;
    meeting = {enter, from.lerp(to, enter), box.Pose().getBasis() * normal};
    return true;
}

bool RayMeets(ColliderProxy& proxy, const btVector3& from, const btVector3& to, Meeting& meeting) {
    if (proxy.shape.kind == Shape::Kind::Box)
        return RayMeetsBox(proxy, from, to, meeting);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    result.m_closestHitFraction = meeting.fraction;
    if (proxy.terrainRays) {
        proxy.terrainRays->Cast(proxy.Pose(), proxy.object, from, to, result);
    } else {
        const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
        btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &proxy.object,
                                        proxy.geometry.get(), proxy.Pose(), result);
    }
    if (result.hasHit())
        meeting = {result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
    return result.hasHit();
}

bool BallMeets(ColliderProxy& proxy, const btVector3& from, const btVector3& to, float radius, Meeting& meeting) {
    const btSphereShape ball(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from, to);
    result.m_closestHitFraction = meeting.fraction;
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::objectQuerySingle(&ball, btTransform(unturned, from), btTransform(unturned, to), &proxy.object,
                                        proxy.geometry.get(), proxy.Pose(), result, 0);
    if (!result.m_hitCollisionObject)
        return false;
    meeting = {result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
    return true;
}

bool ConvexShapesMeet(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                      const btTransform& poseB) {
    // The distance is measured between the shapes without their margins, which for a ball is its whole radius.
    btGjkEpaSolver2::sResults result;
    return !btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseA.getOrigin() - poseB.getOrigin(), result) ||
           result.distance <= a.getMargin() + b.getMargin();
}

bool ReachesInto(const btConvexShape& volume, const btTransform& pose, const ColliderProxy& other) {
    if (other.IsConvex())
        return ConvexShapesMeet(volume, pose, static_cast<const btConvexShape&>(*other.geometry), other.Pose());
    if (other.shape.kind == Shape::Kind::Terrain && other.DepthOf(pose.getOrigin()) > 0)
        return true;

    struct TriangleTest : btTriangleCallback {
        void processTriangle(btVector3* corners, int, int) override {
            met = met || ConvexShapesMeet(*volume, pose, btTriangleShape(corners[0], corners[1], corners[2]),
                                          btTransform::getIdentity());
        }

        const btConvexShape* volume = nullptr;
        btTransform pose;
        bool met = false;
    } test;
    test.volume = &volume;
    test.pose = other.Pose().inverseTimes(pose);
    btVector3 min;
    btVector3 max;
    volume.getAabb(test.pose, min, max);
    static_cast<const btConcaveShape&>(*other.geometry).processAllTriangles(&test, min, max);
    return test.met;
}

bool HasExactDistance(const ColliderProxy& proxy) {
    return proxy.IsConvex() && proxy.shape.kind != Shape::Kind::Hull;
}

}

void ColliderIndex::Place(ColliderProxy& proxy) {
    btDbvt& tree = trees.at(proxy.layer);
    btDbvtVolume volume = btDbvtVolume::FromMM(proxy.min, proxy.max);
    if (proxy.leaf) {
        tree.update(proxy.leaf, volume, LeafSlack);
    } else {
        proxy.leaf = tree.insert(volume, &proxy);
        usedLayers = usedLayers | LayerMask::Of(proxy.layer);
        ++inserts[proxy.layer];
    }
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.leaf)
        trees.at(proxy.layer).remove(std::exchange(proxy.leaf, nullptr));
}

std::optional<Hit> ColliderIndex::Cast(Vec3 start, Vec3 end, float radius, Filter filter) {
    const float length = Distance(start, end);
    if (!(length > VectorTolerance) || !std::isfinite(length))
        return std::nullopt;

    const btVector3 from = ToBullet(start);
    const btVector3 to = ToBullet(end);
    const btVector3 reach(radius, radius, radius);
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = to[axis] == from[axis] ? BT_LARGE_FLOAT : length / (to[axis] - from[axis]);
        signs[axis] = inverse[axis] < 0;
    }
    found.clear();
    LeafCollector collector(found, filter.exceptBody);
    ForEachTree(filter.layers, [&](btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, -reach, reach, stack, collector);
    });

    // The terrain last, so that its walk can stop at whatever nearer hit the others gave.
    std::ranges::stable_partition(found, [](const ColliderProxy* proxy) { return !proxy->terrainRays; });
    Meeting meeting;
    const ColliderProxy* nearest = nullptr;
    for (ColliderProxy* proxy : found) {
        if (HasExactDistance(*proxy) && proxy->DistanceTo(from) <= radius)
            continue;
        if (radius > 0 ? BallMeets(*proxy, from, to, radius, meeting) : RayMeets(*proxy, from, to, meeting))
            nearest = proxy;
    }
    if (!nearest)
        return std::nullopt;
    return Hit{nearest->reference,
               nearest->body ? nearest->body->component.GetTransform() : nearest->collider.GetTransform(),
               FromBullet(meeting.point), Normalized(FromBullet(meeting.normal)), meeting.fraction * length};
}

const std::vector<ColliderProxy*>& ColliderIndex::Overlap(const ColliderProxy& volume, Filter filter) {
    if (volume.shape.kind == Shape::Kind::Sphere)
        return Overlap(FromBullet(volume.Pose().getOrigin()), volume.Radius(), filter);
    Gather(volume.min, volume.max, filter);
    std::erase_if(found, [&](const ColliderProxy* other) {
        return !volume.IsConvex() || !TestAabbAgainstAabb2(volume.min, volume.max, other->min, other->max) ||
               !ReachesInto(static_cast<const btConvexShape&>(*volume.geometry), volume.Pose(), *other);
    });
    SortFound();
    return found;
}

const std::vector<ColliderProxy*>& ColliderIndex::Overlap(Vec3 center, float radius, Filter filter) {
    Gather(ToBullet(center - radius), ToBullet(center + radius), filter);
    const btSphereShape ball(radius);
    const btTransform pose = ToBullet(center, Quat());
    std::erase_if(found, [&](const ColliderProxy* other) {
        return other->DistanceTo(pose.getOrigin()) > radius ||
               (!HasExactDistance(*other) && !ReachesInto(ball, pose, *other));
    });
    SortFound();
    return found;
}

template <class Visit>
void ColliderIndex::ForEachTree(LayerMask layers, Visit visit) {
    for (auto bits = static_cast<unsigned>((layers & usedLayers).bits); bits != 0; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        btDbvt& tree = trees[layer];
        if (inserts[layer] >= UnbalancedInserts && inserts[layer] * 4 >= tree.m_leaves) {
            tree.optimizeTopDown();
            inserts[layer] = 0;
        }
        visit(tree);
    }
}

void ColliderIndex::Gather(const btVector3& min, const btVector3& max, Filter filter) {
    found.clear();
    LeafCollector collector(found, filter.exceptBody);
    const btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    ForEachTree(filter.layers,
                [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, volume, stack, collector); });
}

void ColliderIndex::SortFound() {
    std::ranges::sort(found, {}, &ColliderProxy::serial);
}

}
