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

    /// The colliders that reach into a convex one, oldest first. The list lasts until the next question.
    const std::vector<ColliderProxy*>& Overlap(const ColliderProxy& volume, Filter filter);
    const std::vector<ColliderProxy*>& Overlap(Vec3 center, float radius, Filter filter);

private:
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
};

}
