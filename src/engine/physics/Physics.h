#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/System.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace engine {

class Simulation;

constexpr float GravityAcceleration = 14;

/// Far enough for a ray to cross any scene.
constexpr float UnlimitedDistance = 10000;

/// Where a ray or a swept ball met a collider.
struct Hit {
    Ref<Collider> collider;

    /// The transform of the collider's body, or the collider's own when it has none.
    Ref<Transform> transform;

    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Steps the bodies and answers questions about the solid colliders. Questions never see triggers or shells, and
/// find a body where the last step left it.
class Physics : public System {
public:
    explicit Physics(World& world);
    ~Physics() override;

    /// The nearest hit. A collider that the ray starts in is passed over.
    std::optional<Hit> CastRay(const Ray& ray, float distance, LayerMask layers = LayerMask::All());
    std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());
    std::optional<Hit> CastSphere(const Ray& ray, float radius, float distance, LayerMask layers = LayerMask::All());

    /// The colliders that reach into a ball, oldest first.
    std::vector<Ref<Collider>> Overlap(Vec3 center, float radius, LayerMask layers = LayerMask::All());

    /// The layers that meet this one, from `collisions` in layers.yaml.
    LayerMask LayersMeeting(int layer) const;

    /// The surfaces of the solid colliders without a body, in world space: three corners for each triangle, which
    /// faces along Cross(b - a, c - a). Balls and capsules are given as prisms.
    std::vector<Vec3> SceneryTriangles(LayerMask layers = LayerMask::All());

    /// Lets questions see at once what was moved since the last step. It looks at every collider.
    void CatchUp();

    void Run(Phase phase) override;

    /// For the physics module's own use.
    Simulation& GetSimulation() const { return *simulation; }

private:
    const Clock& clock;
    std::unique_ptr<Simulation> simulation;
};

}
