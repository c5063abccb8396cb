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

/// How much larger than asked the box of `GatherNearby` is, in metres, so that no rounding leaves out a collider that
/// a cast within the box would meet.
constexpr float NearbySlack = 0.05f;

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
    nearbyValid = false;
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
    nearbyValid = false;
    if (proxy.leaf)
        trees.at(proxy.layer).remove(std::exchange(proxy.leaf, nullptr));
}

/// A cast's line, and its direction as the walk of a tree needs it.
struct ColliderIndex::Line {
    Line(Vec3 start, Vec3 end, float radius)
        : from(ToBullet(start)), to(ToBullet(end)), length(Distance(start, end)), radius(radius) {
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = to[axis] == from[axis] ? BT_LARGE_FLOAT : length / (to[axis] - from[axis]);
            signs[axis] = inverse[axis] < 0;
        }
    }

    bool Usable() const { return length > VectorTolerance && std::isfinite(length); }

    /// Whether the line passes through the box, grown by the radius, as the walk of a tree tests each of its boxes.
    bool Passes(const btDbvtVolume& box) const {
        const btVector3 reach(radius, radius, radius);
        const btVector3 bounds[2] = {box.Mins() - reach, box.Maxs() - -reach};
        float enter = 1;
        return btRayAabb2(from, inverse, signs, bounds, enter, 0, length);
    }

    btVector3 from;
    btVector3 to;
    float length;
    float radius;
    btVector3 inverse;
    unsigned signs[3];
};

std::optional<Hit> ColliderIndex::Cast(Vec3 start, Vec3 end, float radius, Filter filter) {
    const Line line(start, end, radius);
    if (!line.Usable())
        return std::nullopt;
    // The walk reads the line from copies of its own, which the compiler can keep in registers.
    const btVector3 from = line.from;
    const btVector3 to = line.to;
    const btVector3 inverse = line.inverse;
    unsigned signs[3] = {line.signs[0], line.signs[1], line.signs[2]};
    const btVector3 reach(radius, radius, radius);
    found.clear();
    LeafCollector collector(found, filter.exceptBody);
    ForEachTree(filter.layers, [&](btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, line.length, -reach, reach, stack, collector);
    });
    return Nearest(line);
}

void ColliderIndex::GatherNearby(Vec3 min, Vec3 max, Filter filter) {
    nearbyMin = min - NearbySlack;
    nearbyMax = max + NearbySlack;
    Gather(ToBullet(nearbyMin), ToBullet(nearbyMax), filter);
    nearby = found;
    nearbyFilter = filter;
    nearbyValid = true;
}

std::optional<Hit> ColliderIndex::CastNearby(Vec3 start, Vec3 end) {
    const Vec3 low = glm::min(start, end);
    const Vec3 high = glm::max(start, end);
    if (!nearbyValid || glm::any(glm::lessThan(low, nearbyMin + NearbySlack / 2)) ||
        glm::any(glm::greaterThan(high, nearbyMax - NearbySlack / 2)))
        return Cast(start, end, 0, nearbyFilter);
    const Line line(start, end, 0);
    if (!line.Usable())
        return std::nullopt;
    // A leaf that the line passes lies in a box of the tree that it passes at every level above it, since each holds
    // the leaf's box: so these are the leaves that a walk of the trees would give, and in the same order.
    found.clear();
    for (ColliderProxy* proxy : nearby)
        if (line.Passes(proxy->leaf->volume))
            found.push_back(proxy);
    return Nearest(line);
}

std::optional<Hit> ColliderIndex::Nearest(const Line& line) {
    // The terrain last, so that its walk can stop at whatever nearer hit the others gave.
    terrainsFound.clear();
    std::erase_if(found, [&](ColliderProxy* proxy) {
        if (proxy->terrainRays)
            terrainsFound.push_back(proxy);
        return proxy->terrainRays != nullptr;
    });
    found.insert(found.end(), terrainsFound.begin(), terrainsFound.end());
    Meeting meeting;
    const ColliderProxy* nearest = nullptr;
    for (ColliderProxy* proxy : found) {
        if (HasExactDistance(*proxy) && proxy->DistanceTo(line.from) <= line.radius)
            continue;
        if (line.radius > 0 ? BallMeets(*proxy, line.from, line.to, line.radius, meeting)
                            : RayMeets(*proxy, line.from, line.to, meeting))
            nearest = proxy;
    }
    if (!nearest)
        return std::nullopt;
    return Hit{nearest->reference,
               nearest->body ? nearest->body->component.GetTransform() : nearest->collider.GetTransform(),
               FromBullet(meeting.point), Normalized(FromBullet(meeting.normal)), meeting.fraction * line.length};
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
            nearbyValid = false;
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
