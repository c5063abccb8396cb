/*
 * Turns a recipe entry into a solid by finding its shape key in a table and calling the reader
 * that belongs to it. Most readers describe their shape as rings with equal numbers of corners,
 * which Solid::Loft joins; the blob, the plate and the track make their faces themselves. The
 * coarse build reads the same entry, but with fewer sides and belt points, one subdivision less
 * and no bevels.
 */
#include "bake/models/Shapes.h"

#include "bake/recipes/Values.h"
#include "engine/math/Rotation.h"

#include <climits>

namespace bake {

using namespace engine;

namespace {

using Ring = Solid::Ring;

constexpr int DefaultSides = 10;
constexpr int MaxSides = 96;

/// One storey of a loft: the outline scaled and shifted, at a height.
struct Level {
    float height = 0;
    Vec2 scale{1};
    Vec2 shift;
};

// Starts at the second axis and turns towards the first: 0 degrees gives (0, 1) and 90 degrees
// gives (1, 0).
Vec2 OnCircle(float degrees) {
    return {std::sin(degrees * DegreesToRadians), std::cos(degrees * DegreesToRadians)};
}

/// Reads one entry's shape. Each public method takes the value of the key that names its shape.
class ShapeReader {
public:
    ShapeReader(const Node& entry, Fineness fineness) : entry(entry), isCoarse(fineness == Fineness::Coarse) {}

    // The second number is the size along the entry's axis. With the axis x, a box of [1, 2, 3] is
    // therefore 2 long in x, 3 high in y and 1 deep in z.
    Solid Box(const Node& value) const {
        const Vec3 half = Numbers<3>(value) * 0.5f;
        return Upright({{half.x, half.z}, {half.x, -half.z}, {-half.x, -half.z}, {-half.x, half.z}}, half.y);
    }

    Solid Cylinder(const Node& value) const {
        const Vec2 size = Numbers<2>(value);
        return Upright(Circle(size.x), size.y / 2);
    }

    // Each point is [radius, height]. A radius of 0 draws the whole ring together into one point,
    // and the faces there become triangles.
    Solid Lathe(const Node& value) const {
        std::vector<Level> levels;
        for (const Vec2& point : Points<2>(value, 2))
            levels.push_back({point.y, Vec2(point.x)});
        return Stack(Circle(1), levels);
    }

    Solid Sphere(const Node& value) const {
        const Vec3 radii = Numbers<3>(value);
        // Half as many bands as sides keeps the faces about as high as they are wide. Ten sides
        // give 5 bands and so 6 levels, of which the first and the last are the poles.
        const int bands = (Sides() + 1) / 2;
        std::vector<Level> levels;
        for (int band = 0; band <= bands; ++band) {
            const Vec2 point = OnCircle(180.0f * static_cast<float>(band) / static_cast<float>(bands));
            levels.push_back({-point.y * radii.y, Vec2(radii.x, radii.z) * point.x});
        }
        return Stack(Circle(1), levels);
    }

    Solid Loft(const Node& value) const {
        std::vector<Level> levels;
        for (const Node& item : value.Items()) {
            // A row is [height, scale, second scale, shift]. With only two numbers the one scale
            // serves both directions, so [2, 0.5] halves the outline evenly. The shift moves only
            // the outline's second coordinate.
            const Vec4 row = Numbers<4>(item, {0, 1, 1, 0}, 1);
            levels.push_back({row.x, {row.y, item.Items().size() > 2 ? row.z : row.y}, {0, row.w}});
        }
        if (levels.size() < 2)
            value.Fail("expected at least 2 levels");
        return Stack(Outline(), levels);
    }

    // The points are [z, y], a side view that is drawn out along x. The taper narrows the width
    // with height: a width of 2 and a taper of 0.5 give a half width of 1 at the lowest point,
    // 0.75 midway and 0.5 at the top.
    Solid Profile(const Node& value) const {
        const std::vector<Vec2> points = Points<2>(value, 3);
        const auto [lowest, highest] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
        const float width = Number(entry["width"]);
        const float taper = Number(entry["taper"], 1);
        std::vector<Ring> rings(2);
        for (const Vec2& point : points) {
            const float half = width / 2 * Lerp(1, taper, InverseLerp(lowest.y, highest.y, point.y));
            rings[0].emplace_back(-half, point.y, point.x);
            rings[1].emplace_back(half, point.y, point.x);
        }
        return Solid::Loft(std::move(rings), Bevel());
    }

    Solid Rod(const Node& value) const {
        const std::vector<Vec3> path = Points<3>(value, 2);
        const float radius = Number(entry["radius"]);
        const float taper = Number(entry["taper"], 1);
        const size_t last = path.size() - 1;
        std::vector<Ring> rings;
        Quat frame;
        for (size_t index = 0; index <= last; ++index) {
            // The sum of the steps to and from a point halves the bend there. At either end the
            // index is held back, so one of the two steps has no length.
            const Vec3 along = Normalized(path[std::min(index + 1, last)] - path[index]) +
                               Normalized(path[index] - path[index - (index > 0)]);
            // Turns the previous frame on by the smallest rotation instead of starting afresh, so
            // that the rings do not twist against each other along the path.
            frame = FromToRotation(frame * Axis::Up, along) * frame;
            rings.emplace_back();
            // The taper goes by the number of points, not by length: the middle one of three
            // points gets the middle radius wherever it lies.
            for (const Vec2& point :
                 Circle(radius * Lerp(1, taper, static_cast<float>(index) / static_cast<float>(last))))
                rings.back().push_back(path[index] + frame * Vec3(point.x, 0, point.y));
        }
        return Solid::Loft(std::move(rings));
    }

    Solid Blob(const Node& value) const {
        Solid solid = Icosahedron();
        // Each pass makes four triangles of one: 20, 80, 320, 1280. The coarse build starts
        // counting at 1 and so does one pass less, but with no divisions both builds are the same.
        for (int pass = isCoarse; pass < Count(entry["divisions"], 0, 0, 3); ++pass)
            solid = Subdivided(solid);
        // Has to follow the passes, since they push new corners out to a sphere of radius 1.
        solid.Transform(ComposeMatrix({}, {}, Numbers<3>(value)));
        return solid;
    }

    Solid Plate(const Node& value) const {
        Face face;
        for (const Vec2& point : Points<2>(value, 3))
            face.corners.emplace_back(point, 0);
        // The plate lies in the xy plane and looks along +z, whichever way round its points are
        // listed.
        if (face.Normal().z < 0)
            face.Flip();
        return {{face}, false};
    }

    /// A belt that lies tight round its wheels, with the length along it as u.
    Solid Track(const Node& value) const {
        const std::vector<Vec3> wheels = Points<3>(value, 2);
        const float half = Number(entry["width"]) / 2;
        // The margin changes only the distance from the wheels, not the angles or the number of
        // points, so both belts pair up index by index.
        const std::vector<Vec2> inner = Belt(wheels, 0);
        const std::vector<Vec2> outer = Belt(wheels, Number(entry["thickness"], 0.1f));
        // Wraps round, so that the last piece of the belt ends at the first section.
        const auto section = [&](size_t index) {
            const Vec2 in = inner[index % inner.size()];
            const Vec2 out = outer[index % outer.size()];
            return Ring{{-half, out.y, out.x}, {half, out.y, out.x}, {half, in.y, in.x}, {-half, in.y, in.x}};
        };
        // The belt's edges show the strip at the picture's border.
        constexpr std::array Across{0.02f, 0.98f, 0.8f, 0.2f};
        Solid solid;
        float start = 0;
        for (size_t index = 0; index < outer.size(); ++index) {
            const Ring from = section(index);
            const Ring to = section(index + 1);
            // Measured along an outer edge. It grows over the whole belt instead of starting again
            // at each piece, which keeps the picture running on without a break.
            const float end = start + Distance(from[0], to[0]);
            for (size_t side = 0; side < from.size(); ++side) {
                const size_t next = (side + 1) % from.size();
                solid.faces.push_back(
                    {{from[side], from[next], to[next], to[side]},
                     {{start, Across[side]}, {start, Across[next]}, {end, Across[next]}, {end, Across[side]}}});
            }
            start = end;
        }
        solid.FaceOutwards();
        solid.isClosed = false;
        return solid;
    }

private:
    float Bevel() const { return isCoarse ? 0 : Number(entry["bevel"], 0); }

    // The coarse build takes about half the sides, but not fewer than five unless the entry itself
    // asks for fewer: 20 become 10, 8 become 5, and 4 stay 4.
    int Sides() const {
        constexpr int FewestCoarse = 5;
        const int sides = Count(entry["sides"], DefaultSides, 3, MaxSides);
        return isCoarse ? std::min(sides, std::max(FewestCoarse, (sides + 1) / 2)) : sides;
    }

    // The half step puts flat sides rather than corners on the axes: four sides have their corners
    // at 45, 135, 225 and 315 degrees.
    std::vector<Vec2> Circle(float radius) const {
        const int sides = Sides();
        std::vector<Vec2> points;
        for (int side = 0; side < sides; ++side)
            points.push_back(OnCircle(360 * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides)) * radius);
        return points;
    }

    std::vector<Vec2> Outline() const {
        if (entry["outline"])
            return Points<2>(entry["outline"], 3);
        if (!entry["half"])
            return Circle(1);
        std::vector<Vec2> points = Points<2>(entry["half"], 2);
        // Goes back from the last point to the first, so that the outline closes in one run.
        // Points on the middle line are not doubled: (0, 1), (1, 0), (0, -1) gain only (-1, 0).
        for (size_t index = points.size(); index-- > 0;)
            if (points[index].x != 0)
                points.push_back(points[index] * Vec2(-1, 1));
        return points;
    }

    // Taper and shear act on the upper end alone; the lower one keeps the outline as it is.
    Solid Upright(const std::vector<Vec2>& outline, float halfHeight) const {
        return Stack(outline,
                     {{-halfHeight}, {halfHeight, Numbers<2>(entry["taper"], Vec2(1)), Numbers<2>(entry["shear"])}});
    }

    /// Stacks outlines along the entry's axis. Lying down, an outline's second number is its height.
    Solid Stack(const std::vector<Vec2>& outline, const std::vector<Level>& levels) const {
        // The index also picks from `placed` below, so the two lists must keep the same order.
        const size_t axis = Choice(entry["axis"], {"y", "x", "z"});
        std::vector<Ring> rings;
        for (const Level& level : levels) {
            rings.emplace_back();
            for (const Vec2& corner : outline) {
                // The shift comes after the scale and is not scaled itself.
                const Vec2 point = corner * level.scale + level.shift;
                const std::array placed{Vec3(point.x, level.height, point.y), Vec3(level.height, point.y, point.x),
                                        Vec3(point, level.height)};
                rings.back().push_back(placed[axis]);
            }
        }
        // The underside of a standing shape is not worth a bevel.
        return Solid::Loft(std::move(rings), Bevel(), axis != 0);
    }

    /// The points of a belt round wheels [z, y, radius], which are listed forwards along its top.
    std::vector<Vec2> Belt(const std::vector<Vec3>& wheels, float margin) const {
        const float degreesPerPoint = isCoarse ? 75 : 36;
        // The angle at which the belt leaves a wheel for the next, a quarter turn back from the
        // direction of travel. Between equal wheels, a step straight forwards gives 0, the top,
        // and the step back gives -180, the bottom. The slant corrects this where the radii
        // differ.
        const auto leaving = [&](size_t index) {
            const Vec3 step = wheels[(index + 1) % wheels.size()] - wheels[index % wheels.size()];
            const float slant = std::asin(Clamp(Ratio(step.z, Length(Vec2(step))), -1, 1));
            return (std::atan2(step.x, step.y) - slant) * RadiansToDegrees - 90;
        };
        std::vector<Vec2> points;
        for (size_t index = 0; index < wheels.size(); ++index) {
            const float from = leaving(index + wheels.size() - 1);
            // A belt may also sag a little, and then turns backwards.
            constexpr float MostSag = 45;
            // Lies in -45..315, so a slight backward turn of -10 stays -10 and does not become a
            // loop of 350 degrees.
            const float arc = Repeat(leaving(index) - from + MostSag, 360) - MostSag;
            // Half a turn gets 5 points in full and 3 in coarse. A backward turn still gets one.
            const int count = std::max(1, RoundToInt(arc / degreesPerPoint + 0.4f));
            for (int point = 0; point < count; ++point) {
                // A single point sits in the middle of its arc, which also avoids dividing by
                // zero.
                const float share = count == 1 ? 0.5f : static_cast<float>(point) / static_cast<float>(count - 1);
                points.push_back(Vec2(wheels[index]) + OnCircle(from + arc * share) * (wheels[index].z + margin));
            }
        }
        return points;
    }

    // The corners zigzag between an upper and a lower ring of five, 36 degrees a step. Each of the
    // ten steps adds one triangle to the belt between the rings and one that reaches to a pole.
    static Solid Icosahedron() {
        constexpr int Around = 5;
        const auto corner = [](int step) {
            const Vec2 point = OnCircle(180.0f * static_cast<float>(step % (2 * Around)) / Around);
            return Normalized(Vec3(point.x, step % 2 ? -0.5f : 0.5f, point.y));
        };
        Solid solid;
        for (int step = 0; step < 2 * Around; ++step) {
            solid.faces.push_back({{corner(step), corner(step + 1), corner(step + 2)}});
            solid.faces.push_back({{corner(step), corner(step + 2), step % 2 ? -Axis::Up : Axis::Up}});
        }
        // The winding alternates from step to step. As the ball is centred on the origin, a face
        // looks outwards if its normal points away from there.
        for (Face& face : solid.faces)
            if (Dot(face.Normal(), face.Center()) < 0)
                face.Flip();
        return solid;
    }

    // Expects triangles with corners on the unit sphere. Two neighbours work out the same middle
    // for their shared edge, so no gaps open between them.
    static Solid Subdivided(const Solid& ball) {
        Solid finer;
        for (const Face& face : ball.faces) {
            Ring middles;
            for (size_t index = 0; index < 3; ++index)
                middles.push_back(Normalized(face.corners[index] + face.corners[(index + 1) % 3]));
            for (size_t index = 0; index < 3; ++index)
                finer.faces.push_back({{face.corners[index], middles[index], middles[(index + 2) % 3]}});
            finer.faces.push_back({middles});
        }
        return finer;
    }

    // Only a reference: the entry must outlive the reader.
    const Node& entry;
    bool isCoarse = false;
};

struct ShapeKind {
    std::string_view key;
    Solid (ShapeReader::*read)(const Node&) const = nullptr;
    bool isRound = false;
};

// A new shape needs a reader method and a row here.
constexpr std::array ShapeKinds{
    ShapeKind{"box", &ShapeReader::Box},           ShapeKind{"cylinder", &ShapeReader::Cylinder, true},
    ShapeKind{"lathe", &ShapeReader::Lathe, true}, ShapeKind{"sphere", &ShapeReader::Sphere, true},
    ShapeKind{"loft", &ShapeReader::Loft},         ShapeKind{"profile", &ShapeReader::Profile},
    ShapeKind{"rod", &ShapeReader::Rod, true},     ShapeKind{"blob", &ShapeReader::Blob},
    ShapeKind{"plate", &ShapeReader::Plate},       ShapeKind{"track", &ShapeReader::Track, true},
};

}

std::optional<Shape> BuildShape(const Node& entry, Fineness fineness) {
    std::optional<Shape> shape;
    // Goes on after a match so that a second shape key in the same entry is noticed and fails.
    for (const ShapeKind& kind : ShapeKinds) {
        if (!entry.Has(kind.key))
            continue;
        if (shape)
            entry.Fail("an entry can have only one shape");
        shape = {(ShapeReader(entry, fineness).*kind.read)(entry[kind.key]), kind.isRound};
    }
    // Comes last, as it moves the finished corners.
    if (shape && entry["jitter"])
        shape->solid.Jitter(Number(entry["jitter"]), static_cast<std::uint64_t>(Count(entry["seed"], 0, 0, INT_MAX)));
    return shape;
}

}
