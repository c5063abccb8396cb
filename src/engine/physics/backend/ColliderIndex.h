#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/backend/ColliderProxy.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>

namespace engine {

/// The solid colliders sorted by place. Each layer has a tree of its own, so that a wide trigger that looks for
/// vehicles never visits the scenery.
class ColliderIndex {
public:
    /// Which colliders a question is about.
    struct Filter {
        LayerMask layers;
        const BodyProxy* exceptBody = nullptr;
    };

    /// Adds the collider, or follows its move.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Casts a ball, or a ray when the radius is 0. Colliders that hold the start are passed over.
    std::optional<Hit> Cast(Vec3 from, Vec3 to, float radius, Filter filter);

    /// For several short rays that lie within one box, such as a vehicle's wheels: walks the trees for the box once,
    /// and then casts each ray at what it found, with the answer that `Cast` gives. A ray that leaves the box, or a
    /// change to the colliders, is cast as usual.
    void GatherNearby(Vec3 min, Vec3 max, Filter filter);
    std::optional<Hit> CastNearby(Vec3 from, Vec3 to);

    /// The colliders that reach into a convex one, oldest first. The list lasts until the next question.
    const std::vector<ColliderProxy*>& Overlap(const ColliderProxy& volume, Filter filter);
    const std::vector<ColliderProxy*>& Overlap(Vec3 center, float radius, Filter filter);

private:
    struct Line;

    std::optional<Hit> Nearest(const Line& line);
    template <class Visit>
    void ForEachTree(LayerMask layers, Visit visit);
    void Gather(const btVector3& min, const btVector3& max, Filter filter);
    void SortFound();

    std::array<btDbvt, LayerCount> trees;
    /// Leaves added to each tree since it was last balanced.
    std::array<int, LayerCount> inserts{};
    LayerMask usedLayers;
    btAlignedObjectArray<const btDbvtNode*> stack;
    std::vector<ColliderProxy*> found;
    std::vector<ColliderProxy*> nearby;
    Vec3 nearbyMin{0};
    Vec3 nearbyMax{0};
    Filter nearbyFilter;
    /// Whether `nearby` still holds what a walk would give: any change to a tree ends that.
    bool nearbyValid = false;
    /// The terrains among what a cast found, which are tried last.
    std::vector<ColliderProxy*> terrainsFound;
};

}
