/*
 * Estimates how open a point is by sending 20 rays into the hemisphere over it and averaging how
 * far they get. The constructor breaks the assembly into triangles, grouped by piece and with a
 * box round each group, and lays out the ray directions once. Openness then turns those directions
 * to the normal, and looks at a group's triangles only if the ray meets its box.
 */
#include "bake/models/Occlusion.h"

namespace bake {

using namespace engine;

namespace {

constexpr int RayCount = 20;
constexpr float GoldenAngle = 2.39996f;
constexpr float SurfaceGap = 0.005f;

/// What a ray counts for when it starts inside another shape, where it says nothing of the part that shows.
constexpr float BuriedOpenness = 0.55f;

// Cuts the stretch 0..length down to the part between the box's two planes on each axis; a hit
// needs some of it to remain. A box reaching from 2 to 4 along the ray is missed at length 1.5,
// because `leave` is then smaller than `enter`.
bool Crosses(const Bounds& bounds, Vec3 origin, Vec3 direction, float length) {
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
        const float inverse = 1 / (direction[axis] == 0 ? VectorTolerance : direction[axis]);
        const float middle = (bounds.center[axis] - origin[axis]) * inverse;
        const float half = bounds.extents[axis] * std::abs(inverse);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave;
}

}

Occlusion::Occlusion(const Assembly& assembly, float reach, bool hasGround) : reach(reach), hasGround(hasGround) {
    for (const Piece& piece : assembly.Pieces()) {
        Cluster& cluster = clusters.emplace_back(Cluster{piece.solid.Bounds()});
        for (const Face& face : piece.solid.faces) {
            const std::vector<size_t> indices = face.Triangulate();
            for (size_t first = 0; first < indices.size(); first += 3) {
                const Vec3 corner = face.corners[indices[first]];
                cluster.triangles.push_back(
                    {corner, face.corners[indices[first + 1]] - corner, face.corners[indices[first + 2]] - corner});
            }
        }
    }
    // A spiral over the hemisphere round z, denser where light counts for more.
    for (int ray = 0; ray < RayCount; ++ray) {
        // Runs from 0.025 to 0.975. The square roots of `share` and `1 - share` make each
        // direction one unit long and crowd the rays towards the normal.
        const float share = (static_cast<float>(ray) + 0.5f) / RayCount;
        const float angle = GoldenAngle * static_cast<float>(ray);
        directions.emplace_back(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(share), std::sqrt(1 - share));
    }
}

float Occlusion::Openness(Vec3 point, Vec3 normal) const {
    // Lifts the start off the surface, so that rays do not hit the face they leave from.
    const Vec3 origin = point + normal * SurfaceGap;
    std::vector<const Cluster*> near;
    for (const Cluster& cluster : clusters)
        if (Distance(cluster.bounds.ClosestPoint(origin), origin) < reach)
            near.push_back(&cluster);

    const Quat frame = FromToRotation(Axis::Forward, normal);
    float sum = 0;
    for (const Vec3& spread : directions) {
        const Vec3 direction = frame * spread;
        Hit hit{reach};
        // The ground ends a ray like a shape would: from a height of 1 with a slope of -0.5 it is
        // 2 away. A start below the ground gives 0.
        if (hasGround && direction.y < 0)
            hit.distance = Clamp(origin.y / -direction.y, 0, reach);
        for (const Cluster* cluster : near)
            if (Crosses(cluster->bounds, origin, direction, hit.distance))
                Trace(*cluster, origin, direction, hit);
        sum += hit.isFromInside ? BuriedOpenness : Ratio(hit.distance, reach);
    }
    return sum / RayCount;
}

// Solves for the hit point in terms of the triangle's two edges. The determinant is negative when
// the ray runs along with the face's normal, which means that it leaves a shape from within, so
// the faces must look outwards.
void Occlusion::Trace(const Cluster& cluster, Vec3 origin, Vec3 direction, Hit& nearest) {
    for (const Triangle& triangle : cluster.triangles) {
        const Vec3 across = Cross(direction, triangle.secondEdge);
        const float determinant = Dot(triangle.firstEdge, across);
        const float inverse = Ratio(1, determinant);
        const Vec3 offset = origin - triangle.corner;
        const float first = Dot(offset, across) * inverse;
        if (first < 0 || first > 1)
            continue;
        const Vec3 along = Cross(offset, triangle.firstEdge);
        const float second = Dot(direction, along) * inverse;
        const float distance = Dot(triangle.secondEdge, along) * inverse;
        if (second >= 0 && first + second <= 1 && distance > 0 && distance < nearest.distance)
            nearest = {distance, determinant < 0};
    }
}

}
