/*
 * Bakes a tiled navigation mesh from the scenery with Recast and moves agents over it with a
 * Detour crowd. Bake gathers triangles on the calling thread and leaves the rest to a background
 * task; Settle waits for that task, takes over its mesh and places the enlisted agents. The public
 * calls that need the mesh settle first, so callers never see a half-made one. After physics, Run
 * steps the crowd: positions and settings go in, the crowd plans, and avoidance, velocities and
 * transforms are worked out here. An agent's crowd index is valid only for the present mesh and is
 * -1 otherwise.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/Log.h"
#include "engine/base/Parallel.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <Recast.h>

#include <chrono>
#include <future>
#include <malloc.h>
#include <numeric>

namespace engine {

namespace {

// The crowd's fixed room. When it is full, addAgent gives -1 and the agent stays enlisted but
// unplaced, to be tried again at the next step.
constexpr int MaxAgents = 256;
// Bounds the search of FindPath; a search that runs out of nodes gives a partial corridor.
constexpr int MaxSearchNodes = 4096;
// Set on polygons that can be walked on and required by the query filter, so a polygon without it
// is invisible to every search.
constexpr unsigned short WalkableFlag = 1;

/// How far above and below the mesh, and to the side of it, an agent's object may stand and still be placed.
constexpr float PlacementReach = 3;

/// The longest way that a path query follows, in polygons.
constexpr int MaxPathPolygons = 1024;

/// A move of the object longer than this in one frame is a jump to a new place, not a walk.
constexpr float JumpDistance = 8;

// A wanted velocity shorter than this is a standstill, for which no avoidance is sampled.
constexpr float CloseToZero = 1e-4f;

/// Destinations nearer each other than this, on one polygon, are the same.
constexpr float SameTarget = 0.01f;

// Turns a free function into a deleter type, so that the owning pointer need not store the
// function.
template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};

/// Recast and Detour make and free their objects with functions of their own.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

Vec3 ToVec(const float* point) {
    return {point[0], point[1], point[2]};
}

// The weights say how much a candidate velocity is penalised for straying from the desired one,
// for straying from the current one, for its choice of side and for an early collision. Collisions
// are looked for up to horizTime seconds ahead. The adaptive values shape the sampling pattern:
// its directions, its rings and how often it is refined.
dtObstacleAvoidanceParams AvoidanceParams() {
    dtObstacleAvoidanceParams params{};
    params.velBias = 0.5f;
    params.weightDesVel = 2;
    params.weightCurVel = 0.75f;
    params.weightSide = 0.75f;
    params.weightToi = 2.5f;
    params.horizTime = 2.5f;
    params.gridSize = 33;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 5;
    return params;
}

/// The bounds of the triangles, cut to the baked area when it has a size.
bool BakeBounds(const NavBakeSettings& settings, const std::vector<Vec3>& corners, float* low, float* high) {
    if (corners.empty())
        return false;
    Vec3 lowest = corners[0], highest = corners[0];
    for (const Vec3& corner : corners) {
        lowest = glm::min(lowest, corner);
        highest = glm::max(highest, corner);
    }
    if (settings.Size.x > 0 && settings.Size.z > 0) {
        const Vec3 half = settings.Size / 2.0f;
        lowest = glm::max(lowest, settings.Center - half);
        highest = glm::min(highest, settings.Center + half);
        if (settings.Size.y <= 0) {
            lowest.y = std::min(lowest.y, highest.y);
        }
    }
    // Cutting to the baked area can leave nothing, as when the area lies beside all the scenery;
    // the low side then passes the high side.
    if (highest.x <= lowest.x || highest.z <= lowest.z)
        return false;
    std::copy_n(&lowest.x, 3, low);
    std::copy_n(&highest.x, 3, high);
    // Level ground alone would give a box without height: ground at 0 gets the range 0 to 1.
    high[1] += 1;
    return true;
}

/// Cells along each side of a tile of the mesh.
constexpr int TileCells = 128;

/// More threads would bake little faster, and each keeps some memory.
constexpr unsigned MostBakers = 8;

/// The bits of a polygon's reference that tell its tile and its place in the tile; the rest tell it from older ones.
constexpr int PolygonRefBits = 22;

/// The triangles that a mesh is baked from, with which of them can be walked on.
struct BakeInput {
    // Three in a row for each triangle, those from walkable layers first.
    std::vector<Vec3> corners;
    // Indices into the corners. Bake numbers them 0, 1, 2 and so on, since no corners are shared.
    std::vector<int> triangles;
    // One for each triangle; RC_NULL_AREA marks what blocks but cannot be walked on.
    std::vector<unsigned char> areas;
};

/// The triangles that may reach into each tile, in their own order: a tile rasterises only these, and each tile's
/// heightfield is the same as from all of them, since the rasteriser skips a triangle outside its bounds.
std::vector<std::vector<int>> TrianglesByTile(const BakeInput& input, const rcConfig& config, glm::ivec2 tiles) {
    const float side = static_cast<float>(TileCells) * config.cs;
    // A border and a cell more than a tile reaches, so that rounding never leaves a triangle out.
    const float reach = static_cast<float>(config.borderSize + 1) * config.cs;
    std::vector<std::vector<int>> byTile(static_cast<size_t>(tiles.x * tiles.y));
    for (int triangle = 0; triangle * 3 < static_cast<int>(input.corners.size()); ++triangle) {
        const Vec3* corner = &input.corners[static_cast<size_t>(triangle) * 3];
        const Vec3 low = glm::min(glm::min(corner[0], corner[1]), corner[2]);
        const Vec3 high = glm::max(glm::max(corner[0], corner[1]), corner[2]);
        // The clamp puts what lies beyond the bounds into the outermost tiles, so the index never
        // leaves the grid.
        const auto tileOf = [&](float at, int axis, int count) {
            return std::clamp(static_cast<int>(std::floor((at - config.bmin[axis]) / side)), 0, count - 1);
        };
        // With cells of 0.3 and a border of 7, a tile is 38.4 wide and the reach is 2.4. A
        // triangle from 39 to 41 lies in tile 1, but 39 - 2.4 = 36.6 falls in tile 0, which needs
        // it for its border.
        const int firstX = tileOf(low.x - reach, 0, tiles.x), lastX = tileOf(high.x + reach, 0, tiles.x);
        const int firstZ = tileOf(low.z - reach, 2, tiles.y), lastZ = tileOf(high.z + reach, 2, tiles.y);
        for (int z = firstZ; z <= lastZ; ++z)
            for (int x = firstX; x <= lastX; ++x)
                byTile[static_cast<size_t>(z * tiles.x + x)].push_back(triangle);
    }
    return byTile;
}

/// One tile of a mesh in Detour's form; none where nothing can be walked on.
struct TileData {
    Owned<unsigned char, dtFree> data;
    int size = 0;
};

// Runs Recast's whole chain for one tile, from triangles over a heightfield, regions and contours
// to polygons, and packs the result for Detour. It changes only its own copy of the configuration
// and shares nothing writable, so tiles can be baked at the same time. A failed stage and a tile
// without polygons both give empty data.
TileData BakeTile(const BakeInput& input, const std::vector<int>& reaching, rcConfig config,
                  const NavBakeSettings& settings, glm::ivec2 tile) {
    // Each tile takes in a border of its neighbours, so that its edges meet theirs.
    const float reach = static_cast<float>(config.borderSize) * config.cs;
    const float side = static_cast<float>(TileCells) * config.cs;
    // Kept apart because the lines below overwrite bmin, while all four edges are measured from
    // the corner of the whole mesh.
    const float lowest[2] = {config.bmin[0], config.bmin[2]};
    // With cells of 0.3 and a border of 7, tile 1 runs from 38.4 - 2.1 = 36.3 to 76.8 + 2.1 =
    // 78.9. Those 42.6 units are exactly the 142 cells of config.width.
    config.bmin[0] = lowest[0] + static_cast<float>(tile.x) * side - reach;
    config.bmin[2] = lowest[1] + static_cast<float>(tile.y) * side - reach;
    config.bmax[0] = lowest[0] + static_cast<float>(tile.x + 1) * side + reach;
    config.bmax[2] = lowest[1] + static_cast<float>(tile.y + 1) * side + reach;

    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    triangles.reserve(reaching.size() * 3);
    areas.reserve(reaching.size());
    // Areas and index triples are appended together and must stay in step. The indices still point
    // into the full list of corners, which is shared by all tiles.
    for (const int triangle : reaching) {
        const auto first = input.triangles.begin() + triangle * 3;
        triangles.insert(triangles.end(), first, first + 3);
        areas.push_back(input.areas[static_cast<size_t>(triangle)]);
    }

    // False turns off Recast's logging and timing.
    rcContext context(false);
    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact{rcAllocCompactHeightfield()};
    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    Owned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    // The stages feed one another, and the chain stops at the first that fails. The three filters
    // return nothing, hence the comma expression ending in true. They must run on the solid
    // heightfield before it is compacted, and the erosion by the agent's radius must come before
    // the regions are built.
    const bool built =
        rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                            config.ch) &&
        rcRasterizeTriangles(&context, &input.corners[0].x, static_cast<int>(input.corners.size()), triangles.data(),
                             areas.data(), static_cast<int>(areas.size()), *solid, config.walkableClimb) &&
        (rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid),
         rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid),
         rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid), true) &&
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    if (!built || polygons->npolys == 0)
        return {};
    // Without a flag the query filter would reject the polygon, so no agent could be placed on it.
    for (int index = 0; index < polygons->npolys; ++index)
        polygons->flags[index] = polygons->areas[index] == RC_WALKABLE_AREA ? WalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These are in world units, unlike the counts of cells in the configuration.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.MaxClimb;
    // The tile's place in the grid; Detour's tile y runs along the world's z.
    params.tileX = tile.x;
    params.tileY = tile.y;
    // The bounds of the polygons rather than those of the configuration: Recast has already taken
    // the border off them.
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return {};
    // Detour allocated the data with its own allocator, so it has to go back through dtFree.
    return {Owned<unsigned char, dtFree>(data), size};
}

/// Bakes the tiles side by side, since each depends only on the triangles.
std::vector<TileData> BakeTiles(const BakeInput& input, const rcConfig& config, const NavBakeSettings& settings,
                                glm::ivec2 tiles) {
    const std::vector<std::vector<int>> reaching = TrianglesByTile(input, config, tiles);
    // Sized before the work starts: each task writes only the element of its own index, so no lock
    // is needed.
    std::vector<TileData> baked(reaching.size());
    ForEachSideBySide(baked.size(), MostBakers, [&](size_t index) {
        // Undoes the numbering z * tiles.x + x of TrianglesByTile: with 3 tiles across, index 5 is
        // x 2, z 1.
        baked[index] = BakeTile(input, reaching[index], config, settings,
                                {static_cast<int>(index) % tiles.x, static_cast<int>(index) / tiles.x});
    });
    // The helpers' working memory lies in their own heaps, which keep what was freed unless told.
    malloc_trim(0);
    return baked;
}

}

/// The baked mesh with its query, and the crowd that moves over it.
struct Navigation::Mesh {
    // Declared first and so destroyed last, because the query and the crowd keep pointers to it.
    Owned<dtNavMesh, dtFreeNavMesh> navMesh{dtAllocNavMesh()};
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query{dtAllocNavMeshQuery()};
    Owned<dtCrowd, dtFreeCrowd> crowd{dtAllocCrowd()};
    Owned<dtObstacleAvoidanceQuery, dtFreeObstacleAvoidanceQuery> avoidance{dtAllocObstacleAvoidanceQuery()};
    dtQueryFilter filter;
    float agentRadius = 1;
    // The layers on which OnGround looks for the ground, so that an obstacle is never taken for
    // it.
    LayerMask walkable;
    /// How far the mesh may lie from the ground that it was baked from.
    float heightError = 1;

    /// Puts the tiles together into a mesh with its query and crowd, on the baking thread.
    static Baked Make(std::vector<TileData> tiles, const rcConfig& config, const NavBakeSettings& settings);

    // The reach is half the size of the search box: a reach of 3 looks 3 units to either side.
    // Detour also reports success when the box holds no polygon, so the reference has to be
    // checked as well.
    std::optional<std::pair<dtPolyRef, Vec3>> Nearest(Vec3 point, Vec3 reach) const {
        dtPolyRef polygon = 0;
        Vec3 nearest;
        if (dtStatusFailed(query->findNearestPoly(&point.x, &reach.x, &filter, &polygon, &nearest.x)) || !polygon)
            return std::nullopt;
        return std::pair(polygon, nearest);
    }
};

/// What a bake gives: the mesh, or the reason why there is none.
struct Navigation::Baked {
    std::unique_ptr<Mesh> mesh;
    std::string problem;
};

// Exists from the start of a bake until Settle or Clear takes it away.
struct Navigation::Pending {
    std::future<Baked> result;
};

Navigation::Navigation(World& world) : world(world) {}

// Stands here because Mesh and Pending are complete types only in this file. Destroying a future
// from std::async waits for its task, so a bake under way ends first.
Navigation::~Navigation() = default;

// Returns true once the bake has started, not when it has succeeded; a later failure is logged by
// Settle. The old mesh is cleared at once, so it is gone even when this returns false. Physics is
// read only here, on the calling thread.
bool Navigation::Bake(const NavBakeSettings& settings) {
    Clear();
    Physics& physics = world.Get<Physics>();
    physics.CatchUp();
    BakeInput input;
    // Ground has to be in both masks to be walkable. Layers that are only obstacles are appended
    // after it, and walkableCorners marks where they begin.
    input.corners = physics.SceneryTriangles(settings.WalkableLayers & settings.ObstacleLayers);
    const size_t walkableCorners = input.corners.size();
    const std::vector<Vec3> obstacles = physics.SceneryTriangles(settings.ObstacleLayers & ~settings.WalkableLayers);
    input.corners.insert(input.corners.end(), obstacles.begin(), obstacles.end());

    rcConfig config{};
    if (walkableCorners == 0 || !BakeBounds(settings, input.corners, config.bmin, config.bmax)) {
        LogWarning("The navigation mesh has nothing to be baked from");
        return false;
    }
    config.cs = settings.CellSize;
    config.ch = settings.CellHeight;
    config.walkableSlopeAngle = settings.MaxSlope;
    // Height and radius round up and the climb rounds down, so that cells never promise more room
    // than there is. With a cell height of 0.3, an agent 2 high needs 7 cells, and a climb of 0.5
    // gives 1.
    config.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.MaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Region areas are in cells: patches under 64 are dropped, and regions under 400 are merged
    // into neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    config.tileSize = TileCells;
    // The erosion eats the radius in from the edge of the grid, and three more cells keep its
    // effects out of the tile itself.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.height = TileCells + 2 * config.borderSize;
    int width = 0, height = 0;
    // The size of the whole area in cells, used only to count tiles; the width and height in the
    // configuration are those of one tile with its borders.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &width, &height);

    input.triangles.resize(input.corners.size());
    std::iota(input.triangles.begin(), input.triangles.end(), 0);
    input.areas.assign(input.corners.size() / 3, RC_NULL_AREA);
    rcContext context(false);
    // Only the leading triangles are looked at, and those no steeper than the limit are marked.
    // Obstacles and steep ground keep RC_NULL_AREA.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, &input.corners[0].x,
                            static_cast<int>(input.corners.size()), input.triangles.data(),
                            static_cast<int>(walkableCorners / 3), input.areas.data());

    // The rest depends only on the triangles, so it goes on beside the loading of further scenes, and the mesh is
    // waited for wherever it is first needed.
    ++generation;
    // Rounded up, so that a part of a tile gets one too: 300 cells make (300 + 127) / 128 = 3
    // tiles.
    const glm::ivec2 tiles((width + TileCells - 1) / TileCells, (height + TileCells - 1) / TileCells);
    pending = std::make_unique<Pending>();
    // The task owns the triangles and has copies of everything else, so it touches neither this
    // object nor the world.
    pending->result = std::async(std::launch::async, [input = std::move(input), config, settings, tiles] {
        return Mesh::Make(BakeTiles(input, config, settings, tiles), config, settings);
    });
    return true;
}

Navigation::Baked Navigation::Mesh::Make(std::vector<TileData> tiles, const rcConfig& config,
                                         const NavBakeSettings& settings) {
    auto made = std::make_unique<Mesh>();
    dtNavMeshParams meshParams{};
    rcVcopy(meshParams.orig, config.bmin);
    meshParams.tileWidth = meshParams.tileHeight = static_cast<float>(TileCells) * config.cs;
    meshParams.maxTiles = static_cast<int>(tiles.size());
    // The fixed number of bits is shared between tiles and polygons. Ten tiles round up to 16 and
    // take 4 bits, which leaves 18, or 262144 polygons a tile. With 32-bit references 10 bits
    // remain for the salt, the fewest that Detour accepts.
    meshParams.maxPolys = 1 << (PolygonRefBits - dtIlog2(dtNextPow2(static_cast<unsigned>(tiles.size()))));
    if (dtStatusFailed(made->navMesh->init(&meshParams)))
        return {nullptr, "The navigation mesh has too many tiles"};
    bool walkable = false;
    // DT_TILE_FREE_DATA makes the mesh the owner of the data, but only when the tile was added.
    // The release therefore follows success, and a refused tile is still freed by its TileData.
    for (TileData& tile : tiles)
        if (tile.data &&
            dtStatusSucceed(made->navMesh->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
            tile.data.release(), walkable = true;
    if (!walkable)
        return {nullptr, "The navigation mesh could not be baked: no walkable ground is wide enough for the agents"};
    made->query->init(made->navMesh.get(), MaxSearchNodes);
    // The second value is the largest agent radius to expect, from which the crowd sizes its
    // search boxes and its grid of neighbours.
    made->crowd->init(MaxAgents, settings.AgentRadius * 4, made->navMesh.get());
    made->avoidance->init(DT_CROWDAGENT_MAX_NEIGHBOURS, 8);
    // The crowd's filter 0, which the agents use, becomes a copy of this one, so that agents and
    // FindPath agree on what can be walked on.
    made->filter.setIncludeFlags(WalkableFlag);
    made->agentRadius = settings.AgentRadius;
    made->walkable = settings.WalkableLayers;
    // With cells 0.2 high and a climb of 0.5 this is 0.9.
    made->heightError = settings.CellHeight * 2 + settings.MaxClimb;
    *made->crowd->getEditableFilter(0) = made->filter;
    return {std::move(made), ""};
}

// Blocks until a bake under way is done, and costs nothing when there is none. The problem is
// logged here rather than in the background task.
void Navigation::Settle() {
    if (!pending)
        return;
    // Pending is emptied before anything else, because placing an agent can request its
    // destination, which settles again and must then find nothing to wait for.
    Baked baked = std::exchange(pending, nullptr)->result.get();
    if (!baked.problem.empty())
        LogWarning("{}", baked.problem);
    mesh = std::move(baked.mesh);
    for (const Ref<NavAgent>& agent : agents)
        if (agent)
            Place(*agent);
}

// The agents stay enlisted and keep their destinations, so the next mesh places them and sends
// them on their way again.
void Navigation::Clear() {
    // A bake under way is waited for and thrown away.
    if (pending)
        std::exchange(pending, nullptr)->result.wait();
    // The indices belong to the crowd that is about to go, and would point into a different one
    // after the next bake.
    for (const Ref<NavAgent>& agent : agents)
        if (agent)
            agent->crowdIndex = -1;
    mesh.reset();
}

bool Navigation::HasMesh() {
    Settle();
    return static_cast<bool>(mesh);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    Settle();
    if (!mesh)
        return std::nullopt;
    const auto found = mesh->Nearest(point, Vec3(maxDistance));
    if (!found)
        return std::nullopt;
    const Vec3 onGround = OnGround(found->second);
    // The search box reaches further at its corners than along its axes: with a distance of 2, a
    // corner is about 3.5 away. The true distance is therefore checked, and to the ground rather
    // than to the mesh.
    return glm::distance(onGround, point) <= maxDistance ? std::optional(onGround) : std::nullopt;
}

// Gives the corners of the way, starting at the mesh point nearest to the start, or nothing when
// either end is too far from the mesh. The search finds a corridor of polygons first, and the
// straight path is then pulled tight through it.
std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    Settle();
    if (!mesh)
        return {};
    const Vec3 reach(PlacementReach, PlacementReach * 2, PlacementReach);
    const auto start = mesh->Nearest(from, reach);
    // The end may lie further from the mesh than the start, up to 12 units along each axis instead
    // of 3 across and 6 in height.
    const auto end = mesh->Nearest(to, Vec3(PlacementReach * 4, PlacementReach * 4, PlacementReach * 4));
    if (!start || !end)
        return {};
    std::vector<dtPolyRef> corridor(MaxPathPolygons);
    int corridorLength = 0;
    if (dtStatusFailed(mesh->query->findPath(start->first, end->first, &start->second.x, &end->second.x, &mesh->filter,
                                             corridor.data(), &corridorLength, MaxPathPolygons)) ||
        corridorLength == 0)
        return {};
    // A partial corridor ends short of the end; the way then leads to its last polygon's nearest point.
    Vec3 last = end->second;
    if (corridor[static_cast<size_t>(corridorLength) - 1] != end->first)
        mesh->query->closestPointOnPoly(corridor[static_cast<size_t>(corridorLength) - 1], &end->second.x, &last.x,
                                        nullptr);
    std::vector<float> corners(MaxPathPolygons * 3);
    int cornerCount = 0;
    if (dtStatusFailed(mesh->query->findStraightPath(&start->second.x, &last.x, corridor.data(), corridorLength,
                                                     corners.data(), nullptr, nullptr, &cornerCount, MaxPathPolygons)))
        return {};
    // The corners keep the height of the mesh; unlike SamplePosition, this does not drop them to
    // the ground.
    std::vector<Vec3> path;
    for (int corner = 0; corner < cornerCount; ++corner)
        path.push_back(ToVec(&corners[static_cast<size_t>(corner) * 3]));
    return path;
}

// Needs a mesh. With a height error of 0.9 the ray starts 0.9 above the point and ends 0.9 below
// it. When it hits nothing, the point comes back unchanged.
Vec3 Navigation::OnGround(Vec3 point) const {
    // The mesh is made of cells, and may float a cell above the ground.
    const Vec3 above = point + Axis::Up * mesh->heightError;
    const auto hit = world.Get<Physics>().CastRay({above, -Axis::Up}, mesh->heightError * 2, mesh->walkable);
    return hit ? hit->point : point;
}

// Settling comes first, since it places only agents already in the list; this one is placed at the
// end. Without a mesh it waits in the list until there is one. Enlisting twice does no harm: the
// list is searched first, and Place ignores an agent that has its index.
void Navigation::Enlist(NavAgent& agent) {
    Settle();
    agent.navigation = this;
    agent.lastPosition = agent.GetTransform().Position();
    if (std::find(agents.begin(), agents.end(), Ref<NavAgent>(&agent)) == agents.end())
        agents.emplace_back(&agent);
    Place(agent);
}

void Navigation::Withdraw(NavAgent& agent) {
    Settle();
    Unplace(agent);
    std::erase_if(agents, [&](const Ref<NavAgent>& each) { return !each || each.Get() == &agent; });
}

// Puts the agent into the crowd at the nearest point of the mesh and takes up a destination it
// still has. Does nothing for an agent already placed, so Step can call it every frame.
void Navigation::Place(NavAgent& agent) {
    if (!mesh || agent.crowdIndex >= 0)
        return;
    const Vec3 position = agent.GetTransform().Position();
    const auto found = mesh->Nearest(position, Vec3(PlacementReach));
    if (!found)
        return;
    dtCrowdAgentParams params{};
    params.radius = agent.Radius;
    params.height = agent.Height;
    params.maxSpeed = agent.Speed;
    params.collisionQueryRange = agent.Radius * 12;
    params.pathOptimizationRange = agent.Radius * 30;
    // The crowd's own obstacle avoidance and separation are not asked for, since Step samples the
    // avoidance itself.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Step reads this pointer from the neighbours of other agents, so an agent must be unplaced
    // before it is destroyed.
    params.userData = &agent;
    agent.crowdIndex = mesh->crowd->addAgent(&found->second.x, &params);
    if (agent.crowdIndex < 0) {
        LogWarning("{} finds no room among the navigation agents", agent.LogName());
        return;
    }
    agent.lastPosition = position;
    // A destination that this mesh cannot take is forgotten, and the agent then counts as arrived.
    if (agent.destination && !RequestDestination(agent, *agent.destination))
        agent.destination.reset();
}

// The destination is kept on purpose: after a jump, a new bake or enabling the agent again, Place
// requests it anew.
void Navigation::Unplace(NavAgent& agent) {
    if (mesh && agent.crowdIndex >= 0)
        mesh->crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
    agent.desiredVelocity = agent.velocity = Vec3();
}

bool Navigation::RequestDestination(NavAgent& agent, Vec3 destination) {
    Settle();
    if (!mesh || agent.crowdIndex < 0)
        return false;
    const auto found = mesh->Nearest(destination, Vec3(PlacementReach, PlacementReach * 2, PlacementReach));
    if (!found)
        return false;
    // Asking again for the way being sought or followed keeps it: a new request would throw away a long search
    // still under way, so that an agent told its destination every frame would never set off.
    const dtCrowdAgent& state = *mesh->crowd->getAgent(agent.crowdIndex);
    // After a reset or a failure the target still holds its old values, so only a live request may
    // be matched against it.
    if (state.targetState != DT_CROWDAGENT_TARGET_NONE && state.targetState != DT_CROWDAGENT_TARGET_FAILED &&
        state.targetRef == found->first && glm::distance(ToVec(state.targetPos), found->second) < SameTarget)
        return true;
    return mesh->crowd->requestMoveTarget(agent.crowdIndex, found->first, &found->second.x);
}

void Navigation::ResetDestination(NavAgent& agent) {
    Settle();
    if (mesh && agent.crowdIndex >= 0)
        mesh->crowd->resetMoveTarget(agent.crowdIndex);
}

bool Navigation::IsPathPending(const NavAgent& agent) {
    Settle();
    if (!mesh || agent.crowdIndex < 0)
        return false;
    // The states between a request and its answer; a failed search is not pending.
    const unsigned char state = mesh->crowd->getAgent(agent.crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// The length of the way still ahead, as far as the crowd knows it. Before the path is found it is
// the straight line to the target, and after a failed search it is 0, so that the agent counts as
// arrived.
float Navigation::RemainingDistance(const NavAgent& agent) {
    Settle();
    if (!mesh || agent.crowdIndex < 0)
        return 0;
    const dtCrowdAgent& state = *mesh->crowd->getAgent(agent.crowdIndex);
    if (state.targetState != DT_CROWDAGENT_TARGET_VALID)
        return state.targetState == DT_CROWDAGENT_TARGET_FAILED
                   ? 0
                   : glm::distance(ToVec(state.npos), ToVec(state.targetPos));
    Vec3 from = ToVec(state.npos);
    float distance = 0;
    for (int corner = 0; corner < state.ncorners; ++corner) {
        const Vec3 next = ToVec(&state.cornerVerts[corner * 3]);
        distance += glm::distance(from, next);
        from = next;
    }
    // The crowd keeps only the next few corners. If the last of them is not the end, the rest is
    // taken as a straight line, so the result may be shorter than the real way. Corners 3 and 4
    // units apart with the target 10 beyond give 17.
    const bool reachesEnd = state.ncorners > 0 && (state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!reachesEnd)
        distance += glm::distance(from, ToVec(state.corridor.getTarget()));
    return distance;
}

// Runs after physics, so that agents whose objects physics moves are followed to their places of
// this frame.
void Navigation::Run(Phase phase) {
    if (phase != Phase::AfterPhysics)
        return;
    // Without agents a step moves nothing, so a bake under way need not be waited for yet.
    if (pending && (!agents.empty() || pending->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
        Settle();
    if (mesh)
        Step(world.GetClock().Delta());
}

// Works in two passes round the crowd's update. The first gives the crowd every agent's settings,
// position and velocity; the second reads its plans and moves the objects. They cannot be merged,
// because avoidance needs the updated positions and velocities of the neighbours. Needs a mesh.
void Navigation::Step(float seconds) {
    // Goes first, because the loops below use every reference without checking it.
    std::erase_if(agents, [](const Ref<NavAgent>& agent) { return !agent; });
    // Catches agents that could not be placed before, such as one whose object has since come near
    // the mesh.
    for (const Ref<NavAgent>& agent : agents)
        Place(*agent);

    dtCrowd& crowd = *mesh->crowd;
    for (const Ref<NavAgent>& agent : agents) {
        if (agent->crowdIndex < 0)
            continue;
        dtCrowdAgent& state = *crowd.getEditableAgent(agent->crowdIndex);
        state.params.radius = agent->Radius;
        state.params.height = agent->Height;
        state.params.maxSpeed = agent->Speed;
        // The crowd only plans; the speed changes are worked out below, so that avoidance can heed priorities.
        state.params.maxAcceleration = 0;
        const Vec3 position = agent->GetTransform().Position();
        if (!agent->MovesObject) {
            // The velocity is measured from the object: 0.5 units in 0.02 seconds is 25 a second.
            // A frame of no length gives zero instead of a division by zero.
            agent->velocity = seconds > 0 ? (position - agent->lastPosition) / seconds : Vec3();
            if (glm::distance(position, agent->lastPosition) > JumpDistance) {
                // Unplacing also zeroes the velocity just measured, so that a jump does not pass
                // for speed.
                Unplace(*agent);
                Place(*agent);
                continue;
            }
            // Drags the agent's corridor along to where the object went. The corridor stays on the
            // mesh, so its position, not the object's, becomes the agent's.
            state.corridor.movePosition(&position.x, mesh->query.get(), &mesh->filter);
            dtVcopy(state.npos, state.corridor.getPos());
        } else if (glm::distance(position, OnGround(ToVec(state.npos))) > JumpDistance) {
            // The object was last set on the ground under this position, so so wide a gap means
            // that something else moved it. Smaller shifts are not followed: the second pass puts
            // the object back.
            Unplace(*agent);
            Place(*agent);
            continue;
        }
        agent->lastPosition = position;
        // With no acceleration allowed, the update moves the agent by just this velocity, the one
        // worked out in the previous step.
        dtVcopy(state.vel, &agent->velocity.x);
    }

    // Advances the path searches, moves the agents, and refreshes the neighbours, walls and
    // desired velocities that the second pass reads.
    crowd.update(seconds, nullptr);

    const dtObstacleAvoidanceParams params = AvoidanceParams();
    for (const Ref<NavAgent>& agent : agents) {
        if (agent->crowdIndex < 0)
            continue;
        dtCrowdAgent& state = *crowd.getEditableAgent(agent->crowdIndex);
        // An agent that is stopped, has arrived or is still waiting for its path wants to stand
        // still, and brakes by its acceleration below.
        const bool moving = agent->destination && !agent->stopped && !agent->HasArrived() && !agent->IsPathPending();
        Vec3 wanted = moving ? ToVec(state.dvel) : Vec3();
        if (moving && glm::length(wanted) > CloseToZero) {
            dtObstacleAvoidanceQuery& avoidance = *mesh->avoidance;
            // One query serves all agents, so the circles and walls of the previous one must go
            // first.
            avoidance.reset();
            for (int index = 0; index < state.nneis; ++index) {
                const dtCrowdAgent& other = *crowd.getAgent(state.neis[index].idx);
                const auto* owner = static_cast<const NavAgent*>(other.params.userData);
                // Lower numbers matter more: an agent of priority 50 steers round those of 30 and
                // 50 and ignores one of 70, which has to give way itself.
                if (!owner || owner->AvoidancePriority <= agent->AvoidancePriority)
                    avoidance.addCircle(other.npos, other.params.radius, other.vel, other.dvel);
            }
            for (int index = 0; index < state.boundary.getSegmentCount(); ++index) {
                const float* segment = state.boundary.getSegment(index);
                // Only walls that face the agent count; one seen from behind would push it the
                // wrong way.
                if (dtTriArea2D(state.npos, segment, segment + 3) >= 0)
                    avoidance.addSegment(segment, segment + 3);
            }
            Vec3 avoided;
            // Scores candidate velocities round the wanted one, up to the agent's top speed, and
            // narrows the pattern round the best.
            avoidance.sampleVelocityAdaptive(state.npos, state.params.radius, state.params.maxSpeed, &agent->velocity.x,
                                             &wanted.x, &avoided.x, &params);
            wanted = avoided;
        }
        // For an agent that does not move its object this is the whole result, for whatever moves
        // it to follow.
        agent->desiredVelocity = wanted;
        if (!agent->MovesObject)
            continue;

        // An acceleration of 20 over 0.02 seconds changes the velocity by at most 0.4. The crowd
        // gets the result at the next step.
        agent->velocity = MoveTowards(agent->velocity, wanted, agent->Acceleration * seconds);
        Transform& transform = agent->GetTransform();
        transform.SetPosition(OnGround(ToVec(state.npos)));
        agent->lastPosition = transform.Position();
        // Flat, with the world's z in y, so that slopes never tilt the object.
        const Vec2 heading(agent->velocity.x, agent->velocity.z);
        // At a crawl the direction is mostly noise, so the object keeps its facing.
        if (agent->TurnsObject && glm::length(heading) > 0.1f) {
            const Quat facing = LookRotation(Vec3(heading.x, 0, heading.y));
            // 120 degrees a second over 0.02 seconds turns it by at most 2.4 degrees.
            transform.SetRotation(RotateTowards(transform.Rotation(), facing, agent->AngularSpeed * seconds));
        }
    }
}

}
