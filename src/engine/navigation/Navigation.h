#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"
#include "engine/scene/System.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class NavAgent;
class World;

/// How a navigation mesh is made from the scenery: what counts as ground, and the size of the agents that walk it.
struct NavBakeSettings {
    /// Scenery on these layers can be walked on; all other scenery on `ObstacleLayers` only blocks.
    LayerMask WalkableLayers;
    LayerMask ObstacleLayers = LayerMask::All();

    /// The area baked, centred on `Center`. A zero size takes in all the scenery.
    Vec3 Center;
    Vec3 Size{0};

    /// A 600 m field bakes in about 0.2 s at these sizes; halving the cells makes it five times slower.
    float CellSize = 1;
    float CellHeight = 0.5f;
    float AgentRadius = 1;
    float AgentHeight = 2;
    float MaxClimb = 0.6f;
    float MaxSlope = 45;
};

/// The walkable ground of the scenes, and the agents that find their way over it. There is one mesh at a time; a
/// new bake replaces it and places every agent on it anew. Once a frame, after the physics steps, the agents plan,
/// avoid each other and move, so that the frame steps read fresh velocities.
class Navigation : public System {
public:
    explicit Navigation(World& world);
    ~Navigation() override;

    /// Builds the mesh from the solid colliders without a body, as they stand at the call. The triangles are gathered
    /// at once and the tiles baked on other threads; whatever first needs the mesh (a query, an agent, a step with
    /// agents) waits for it. False, with a warning, when nothing is walkable; a bake that finds no ground wide enough
    /// for the agents warns when it is done and leaves no mesh.
    bool Bake(const NavBakeSettings& settings);
    /// Drops the mesh, or the bake under way.
    void Clear();
    bool HasMesh();

    /// Counts the bakes, so that a surface can tell whether the mesh is still the one that it baked.
    int Generation() const { return generation; }

    /// The nearest point of the mesh no further than `maxDistance`; nothing when there is none.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

    /// The corners of the shortest way over the mesh from one point to another, the last being the end or, when the
    /// end cannot be reached, the nearest point to it that can. Empty when either point is off the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    void Run(Phase phase) override;

    /// For NavAgent's own use.
    void Enlist(NavAgent& agent);
    void Withdraw(NavAgent& agent);
    bool RequestDestination(NavAgent& agent, Vec3 destination);
    void ResetDestination(NavAgent& agent);
    float RemainingDistance(const NavAgent& agent);
    bool IsPathPending(const NavAgent& agent);

private:
    struct Mesh;
    struct Baked;
    /// A bake under way on other threads.
    struct Pending;

    /// Waits for a bake under way, if any, and places the agents on its mesh.
    void Settle();

    /// The ground under a point of the mesh.
    Vec3 OnGround(Vec3 point) const;
    void Place(NavAgent& agent);
    void Unplace(NavAgent& agent);
    void Step(float seconds);

    World& world;
    std::unique_ptr<Mesh> mesh;
    std::unique_ptr<Pending> pending;
    std::vector<Ref<NavAgent>> agents;
    int generation = 0;
};

}
