/*
 * Builds and changes solids made of flat polygons. Loft cuts sharp corners in all rings alike,
 * then the rims, joins each ring to the next, closes both ends and turns the result outwards. The
 * order of a face's corners tells which way it looks, and the tests for convexity and containment
 * rely on that being outwards, so whatever mirrors a solid must also flip its faces.
 */
#include "bake/models/Solid.h"

#include "engine/math/Random.h"

#include <numeric>

namespace bake {

using namespace engine;

namespace {

using Ring = Solid::Ring;

// Serves as the smallest distance that counts: for slivers, for points on a surface, for the
// margin of bounds and for the grid of PointKey.
constexpr float Tolerance = 1e-3f;
constexpr float SharpCornerDegrees = 50;

/// A bevel never takes more than this share of an edge.
constexpr float MaxBevelShare = 0.35f;

// Both ends of an edge may be cut, and at 0.35 each at least 0.3 of it remains.
Vec3 StepTowards(Vec3 from, Vec3 to, float distance) {
    return MoveTowards(from, to, std::min(distance, Distance(from, to) * MaxBevelShare));
}

Vec3 Before(const Ring& ring, size_t index) {
    return ring[(index + ring.size() - 1) % ring.size()];
}

Vec3 After(const Ring& ring, size_t index) {
    return ring[(index + 1) % ring.size()];
}

/// Replaces each sharp corner by two points in all rings, and tells for each new edge whether it is a bevel.
std::vector<bool> CutCorners(std::vector<Ring>& rings, float bevel) {
    // The first ring alone decides which corners are sharp, so that all rings keep equal numbers
    // of corners.
    const Ring shape = rings.front();
    std::vector<Ring> cut(rings.size());
    std::vector<bool> isBevel;
    for (size_t index = 0; index < shape.size(); ++index) {
        // Compares the turn at the corner: a square's 90 degrees are cut, the 36 degrees of a
        // ten-sided circle are not.
        const bool sharp = bevel > 0 && Angle(shape[index] - Before(shape, index), After(shape, index) - shape[index]) >
                                            SharpCornerDegrees;
        for (size_t level = 0; level < rings.size(); ++level) {
            const Ring& ring = rings[level];
            if (sharp)
                cut[level].push_back(StepTowards(ring[index], Before(ring, index), bevel));
            cut[level].push_back(sharp ? StepTowards(ring[index], After(ring, index), bevel) : ring[index]);
        }
        // The flags belong to the edge that starts at each point. A sharp corner adds two, the cut
        // itself and then the rest of the old edge, so a square ends with eight.
        if (sharp)
            isBevel.push_back(true);
        isBevel.push_back(false);
    }
    rings = std::move(cut);
    return isBevel;
}

/// Pulls an end ring back towards its neighbour, and gives the smaller ring that is left of the cap.
Ring CutRim(Ring& end, const Ring& neighbour, float bevel) {
    const Vec3 normal = Face{end}.Normal();
    Ring cap;
    for (size_t index = 0; index < end.size(); ++index) {
        const Vec3 along = Normalized(end[index] - Before(end, index)) + Normalized(After(end, index) - end[index]);
        // Points into the ring whichever way round it runs, because the normal turns over with it.
        // The cap must be made before the loop below moves the ring: at height 1 with a bevel of
        // 0.1 the cap stays at 1 while the old ring drops to 0.9.
        cap.push_back(end[index] + Normalized(Cross(normal, along)) * bevel);
    }
    for (size_t index = 0; index < end.size(); ++index)
        end[index] = StepTowards(end[index], neighbour[index], bevel);
    return cap;
}

// Leaves out corners that coincide with the next. A quad at a tip thus becomes a triangle, and the
// cap of a ring that has shrunk to a point disappears.
void AddFace(std::vector<Face>& faces, const Ring& corners, bool isBevel) {
    Face face{.isBevel = isBevel};
    for (size_t index = 0; index < corners.size(); ++index)
        if (!Approximately(corners[index], After(corners, index)))
            face.corners.push_back(corners[index]);
    if (face.corners.size() >= 3 && Length(face.AreaNormal()) > Tolerance * Tolerance)
        faces.push_back(std::move(face));
}

}

// Its length is twice the area, 2 for a unit square. Hollow outlines work too, since triangles
// that turn the other way are subtracted.
Vec3 Face::AreaNormal() const {
    Vec3 sum;
    for (size_t index = 2; index < corners.size(); ++index)
        sum += Cross(corners[index - 1] - corners[0], corners[index] - corners[0]);
    return sum;
}

Vec3 Face::Normal() const {
    const Vec3 normal = AreaNormal();
    return normal * Ratio(1, Length(normal));
}

Vec3 Face::Center() const {
    return std::accumulate(corners.begin(), corners.end(), Vec3()) / static_cast<float>(corners.size());
}

void Face::Flip() {
    std::ranges::reverse(corners);
    // Keeps each texture coordinate with its corner.
    std::ranges::reverse(uvs);
}

// Gives indices into `corners`, three to a triangle and two triangles fewer than there are
// corners: five corners make 3 triangles, and fewer than three make none.
std::vector<size_t> Face::Triangulate() const {
    const Vec3 normal = Normal();
    const auto turnsLeft = [&](size_t from, size_t via, size_t to) {
        return Dot(Cross(corners[via] - corners[from], corners[to] - corners[from]), normal) > 0;
    };
    std::vector<size_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<size_t> triangles;
    // Clips one ear after another. An outline that crosses itself runs out of ears, and loses any corner instead.
    for (size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        const size_t tip = at % left.size();
        const size_t before = left[(tip + left.size() - 1) % left.size()];
        const size_t after = left[(tip + 1) % left.size()];
        // A corner on the border of the ear counts as within it and blocks the cut.
        const auto isWithin = [&](size_t other) {
            return other != before && other != left[tip] && other != after && !turnsLeft(left[tip], before, other) &&
                   !turnsLeft(after, left[tip], other) && !turnsLeft(before, after, other);
        };
        // The misses start again after each cut. Once they exceed the number of corners left, a
        // full round has found no ear and the current corner goes, so the loop ends for every
        // outline.
        if ((turnsLeft(before, left[tip], after) && std::ranges::none_of(left, isWithin)) || ++misses > left.size()) {
            triangles.insert(triangles.end(), {before, left[tip], after});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        }
    }
    return triangles;
}

// Needs at least two rings with equal numbers of corners, matched by index.
Solid Solid::Loft(std::vector<Ring> rings, float bevel, bool bevelStart) {
    const std::vector<bool> isBevelEdge = CutCorners(rings, bevel);
    bevelStart &= bevel > 0;
    if (bevel > 0)
        rings.push_back(CutRim(rings.back(), rings[rings.size() - 2], bevel));
    if (bevelStart)
        rings.insert(rings.begin(), CutRim(rings[0], rings[1], bevel));

    Solid solid;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        const bool isRim = (bevelStart && level == 1) || (bevel > 0 && level + 1 == rings.size());
        for (size_t index = 0; index < lower.size(); ++index)
            AddFace(solid.faces, {lower[index], After(lower, index), After(upper, index), upper[index]},
                    isRim || isBevelEdge[index]);
    }
    // Reversed, so that the two ends look away from each other and agree with the sides. One flip
    // of the whole solid can then put every face right.
    AddFace(solid.faces, Ring(rings.front().rbegin(), rings.front().rend()), false);
    AddFace(solid.faces, rings.back(), false);
    solid.FaceOutwards();
    return solid;
}

void Solid::Transform(const Mat4& matrix) {
    // A mirroring matrix reverses the order of corners as seen from outside, which would leave the
    // faces looking inwards.
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Face& face : faces) {
        for (Vec3& corner : face.corners)
            corner = Vec3(matrix * Vec4(corner, 1));
        if (mirrors)
            face.Flip();
    }
}

void Solid::Jitter(float amount, std::uint64_t seed) {
    // The shift depends only on the place and the seed, so corners that faces share move together
    // and the surface stays joined.
    const auto moved = [&](Vec3 corner) {
        return corner + Random(PointKey(corner) + seed).InsideUnitSphere() * amount;
    };
    std::vector<Face> split;
    for (const Face& face : faces) {
        // Split first, because corners that move separately no longer lie in one plane.
        const std::vector<size_t> triangles = face.Triangulate();
        for (size_t first = 0; first < triangles.size(); first += 3)
            AddFace(split,
                    {moved(face.corners[triangles[first]]), moved(face.corners[triangles[first + 1]]),
                     moved(face.corners[triangles[first + 2]])},
                    face.isBevel);
    }
    faces = std::move(split);
}

// The sum is six times the volume, and negative if the faces look inwards. It flips all of them or
// none, so they must already agree with each other.
void Solid::FaceOutwards() {
    float volume = 0;
    for (const Face& face : faces)
        volume += Dot(face.Center(), face.AreaNormal());
    if (volume < 0)
        std::ranges::for_each(faces, &Face::Flip);
}

bool Solid::IsConvex() const {
    // Twisted faces of a loft stand a little off their planes.
    constexpr float Slack = 0.02f;
    // Holds every corner against the plane of every face; an open solid fails at once.
    return isClosed && std::ranges::all_of(faces, [&](const Face& face) {
               const Vec3 normal = face.Normal();
               const float limit = Dot(face.Center(), normal) + Slack;
               return std::ranges::all_of(faces, [&](const Face& other) {
                   return std::ranges::all_of(other.corners, [&](Vec3 corner) { return Dot(corner, normal) < limit; });
               });
           });
}

// Right only for convex solids, where being inside means being behind every face's plane.
bool Solid::Contains(Vec3 point) const {
    return std::ranges::all_of(
        faces, [&](const Face& face) { return Dot(point - face.corners[0], face.Normal()) < Tolerance; });
}

Bounds Solid::Bounds() const {
    Vec3 min(faces.empty() ? Vec3() : faces[0].corners[0]);
    Vec3 max = min;
    for (const Face& face : faces) {
        for (const Vec3& corner : face.corners) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }
    // The margin gives even a flat plate some depth, 0.002 in all.
    return engine::Bounds::FromCorners(min - Tolerance, max + Tolerance);
}

// Rounds a point to a grid of 0.001 and packs 21 bits for each axis into one number: both 1.5 and
// 1.5004 fall into cell 1500. Negative cells wrap round, and cells repeat after about 2097 units.
std::uint64_t PointKey(Vec3 point) {
    constexpr int Bits = 21;
    // The offset keeps round numbers away from the places where rounding could go either way.
    constexpr float Offset = 0.37f;
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis)
        key = key << Bits |
              (static_cast<std::uint64_t>(FloorToInt(point[axis] / Tolerance + Offset)) & ((1 << Bits) - 1));
    return key;
}

}
