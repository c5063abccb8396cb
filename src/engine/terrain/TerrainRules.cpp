#include "engine/terrain/TerrainRules.h"

#include "engine/math/Scalar.h"
#include "engine/terrain/HeightField.h"

namespace engine {

namespace {

/// Noise layers are moved apart by the seed, so that two terrains with other seeds differ.
Vec2 SeedOffset(int given, int layer) {
    const auto seed = static_cast<std::uint32_t>(given);
    return Vec2(static_cast<float>(seed % 977u) * 13.7f + static_cast<float>(layer) * 31.1f,
                static_cast<float>(seed % 661u) * 7.3f - static_cast<float>(layer) * 17.9f);
}

/// A road's verge lies this far out from its half width and this far in, wandering in and out by this much with the
/// winding noise, which lies within half a unit either way.
constexpr float VergeOutside = 1.4f;
constexpr float VergeInside = 0.5f;
constexpr float VergeWander = 1.8f;

/// A margin beyond the furthest that a verge can wander, against rounding.
constexpr float VergeMargin = 1;

/// 0 below the first edge, 1 past the second, and smooth between; the edges may come in either order.
float Edge(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// Rises from 0 at the edge to 1 at the middle, with no crease at either end.
float Bump(float distance, float radius) {
    return radius > 0 ? 1 - Edge(0, radius, distance) : 0;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? Clamp01(glm::dot(point - from, along) / length) : 0;
    return glm::distance(point, from + along * share);
}

float DistanceToPath(Vec2 point, const std::vector<Vec2>& points) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t index = 1; index < points.size(); ++index)
        nearest = std::min(nearest, DistanceToSegment(point, points[index - 1], points[index]));
    return points.size() == 1 ? glm::distance(point, points[0]) : nearest;
}

/// The ground's height averaged over a wide window, which a road follows so that it neither climbs every bump
/// nor cuts deep.
float Smoothed(const HeightField& field, Vec2 point, float reach) {
    float sum = 0;
    int count = 0;
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z, ++count)
            sum += field.HeightAt(point + Vec2(x, z) * (reach / 2));
    return sum / static_cast<float>(count);
}

void Blend(HeightField& field, const std::function<float(Vec2, float)>& change) {
    for (int row = 0; row < field.rows; ++row)
        for (int column = 0; column < field.columns; ++column) {
            float& height = field.heights[static_cast<size_t>(row * field.columns + column)];
            height = change(field.MapPoint(column, row), height);
        }
}

/// The cosine and sine of a patch's turn.
Vec2 TurnOf(const TerrainPatch& patch) {
    const float radians = glm::radians(patch.Turn);
    return {std::cos(radians), std::sin(radians)};
}

/// How far a point lies inside a turned rectangle, as a share of its half sizes: at most 1 inside it.
Vec2 InPatch(const TerrainPatch& patch, Vec2 turn, Vec2 point) {
    const Vec2 offset = point - patch.At;
    const Vec2 local(offset.x * turn.x - offset.y * turn.y, offset.x * turn.y + offset.y * turn.x);
    return local / glm::max(patch.Size * 0.5f, Vec2(0.01f));
}

}

void TerrainRelief::Describe(TypeBuilder<TerrainRelief>& type) {
    type.Field("Height", &TerrainRelief::Height).Field("Scale", &TerrainRelief::Scale);
    type.Field("Octaves", &TerrainRelief::Octaves);
}

void TerrainShape::Describe(TypeBuilder<TerrainShape>& type) {
    type.Field("Kind", &TerrainShape::Kind).Field("Points", &TerrainShape::Points);
    type.Field("Radius", &TerrainShape::Radius).Field("Height", &TerrainShape::Height);
    type.Field("Width", &TerrainShape::Width).Field("Falloff", &TerrainShape::Falloff);
}

void TerrainPatch::Describe(TypeBuilder<TerrainPatch>& type) {
    type.Field("At", &TerrainPatch::At).Field("Size", &TerrainPatch::Size).Field("Turn", &TerrainPatch::Turn);
    type.Field("Color", &TerrainPatch::Color).Field("Rows", &TerrainPatch::Rows).Field("Soft", &TerrainPatch::Soft);
}

void TerrainPaint::Describe(TypeBuilder<TerrainPaint>& type) {
    type.Field("Grass", &TerrainPaint::Grass).Field("Dry", &TerrainPaint::Dry).Field("Rock", &TerrainPaint::Rock);
    type.Field("Road", &TerrainPaint::Road).Field("RockSlope", &TerrainPaint::RockSlope);
    type.Field("DryShare", &TerrainPaint::DryShare);
}

void TerrainRules::Describe(TypeBuilder<TerrainRules>& type) {
    type.Field("Seed", &TerrainRules::Seed).Field("Relief", &TerrainRules::Relief);
    type.Field("Shapes", &TerrainRules::Shapes).Field("Patches", &TerrainRules::Patches);
    type.Field("Paint", &TerrainRules::Paint);
}

void TerrainRules::Shape(HeightField& field) const {
    const int octaves = std::clamp(Relief.Octaves, 0, 8);
    Blend(field, [&](Vec2 point, float) {
        float height = 0, amplitude = Relief.Height, scale = std::max(Relief.Scale, 1.0f);
        for (int layer = 0; layer < octaves; ++layer, amplitude *= 0.5f, scale *= 0.5f) {
            const Vec2 at = point / scale + SeedOffset(Seed, layer);
            height += (Noise(at.x, at.y) - 0.5f) * 2 * amplitude;
        }
        return height;
    });

    const Rect area = field.Area();
    for (const TerrainShape& shape : Shapes) {
        switch (shape.Kind) {
        case TerrainShape::Kind::Hill:
            Blend(field, [&](Vec2 point, float height) {
                return height + shape.Height * Bump(DistanceToPath(point, shape.Points), shape.Radius);
            });
            break;
        case TerrainShape::Kind::Level:
            Blend(field, [&](Vec2 point, float height) {
                const float outside = std::max(DistanceToPath(point, shape.Points) - shape.Radius, 0.0f);
                return Lerp(height, shape.Height, Bump(outside, shape.Falloff) + (outside <= 0 ? 1 : 0));
            });
            break;
        case TerrainShape::Kind::Road: {
            const HeightField before = field;
            const float half = shape.Width * 0.5f;
            Blend(field, [&](Vec2 point, float height) {
                const float distance = DistanceToPath(point, shape.Points);
                const float share = distance <= half ? 1 : Bump(distance - half, shape.Falloff);
                return share > 0 ? Lerp(height, Smoothed(before, point, shape.Width * 2), share) : height;
            });
            break;
        }
        case TerrainShape::Kind::Rim:
            Blend(field, [&](Vec2 point, float height) {
                // The bank winds in and out and rises unevenly, so that it reads as hills and not as a wall.
                const Vec2 fromEdge = glm::min(point - area.min, area.Max() - point);
                const Vec2 wander = point / 140.0f + SeedOffset(Seed, 21);
                const Vec2 swell = point / 70.0f + SeedOffset(Seed, 22);
                const float inside =
                    std::min(fromEdge.x, fromEdge.y) + (Noise(wander.x, wander.y) - 0.5f) * shape.Width;
                return height + shape.Height * (0.55f + 0.9f * Noise(swell.x, swell.y)) * Bump(inside, shape.Width);
            });
            break;
        }
    }
}

float TerrainRules::DistanceToRoads(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const TerrainShape& shape : Shapes)
        if (shape.Kind == TerrainShape::Kind::Road)
            nearest = std::min(nearest, DistanceToPath(point, shape.Points) - shape.Width * 0.5f);
    return nearest;
}

TerrainRules::Prepared TerrainRules::Prepare() const {
    Prepared prepared;
    prepared.roadBounds.resize(Shapes.size());
    for (size_t index = 0; index < Shapes.size(); ++index) {
        const TerrainShape& shape = Shapes[index];
        if (shape.Kind != TerrainShape::Kind::Road || shape.Points.empty())
            continue;
        Vec2 low = shape.Points.front(), high = low;
        for (const Vec2& point : shape.Points)
            low = glm::min(low, point), high = glm::max(high, point);
        const Vec2 reach(shape.Width * 0.5f + VergeOutside + VergeWander * 0.5f + VergeMargin);
        prepared.roadBounds[index] = Rect::FromCorners(low - reach, high + reach);
    }
    std::ranges::transform(Patches, std::back_inserter(prepared.patchTurns), TurnOf);
    prepared.rockCosine = std::cos(glm::radians(Paint.RockSlope));
    return prepared;
}

Color TerrainRules::ColorAt(const HeightField& field, Vec2 point) const {
    return ColorAt(field, point, Prepare());
}

Color TerrainRules::ColorAt(const HeightField& field, Vec2 point, const Prepared& prepared) const {
    const Vec2 broad = point / 90.0f + SeedOffset(Seed, 11);
    const Vec2 fine = point / 7.0f + SeedOffset(Seed, 12);
    const float dryness = Edge(1 - Paint.DryShare - 0.1f, 1 - Paint.DryShare + 0.1f, Noise(broad.x, broad.y));
    Color color = Lerp(Paint.Grass, Paint.Dry, dryness);

    const Vec2 wander = point / 23.0f + SeedOffset(Seed, 14);
    const float winding = Noise(wander.x, wander.y) - 0.5f;
    for (size_t index = 0; index < Patches.size(); ++index) {
        const TerrainPatch& patch = Patches[index];
        // Beyond the round that holds the patch with its widest soft edge, nothing of it shows.
        if (Distance(point, patch.At) > Length(patch.Size * 0.5f + std::abs(patch.Soft) * 0.5f))
            continue;
        const Vec2 inside = InPatch(patch, prepared.patchTurns[index], point);
        // The distance in metres inside the nearest edge, moved in and out for a soft patch.
        const Vec2 half = patch.Size * 0.5f;
        const float depth =
            std::min((1 - std::abs(inside.x)) * half.x, (1 - std::abs(inside.y)) * half.y) + winding * patch.Soft;
        if (depth <= 0)
            continue;
        float shade = 1;
        if (patch.Rows > 0) {
            const float across = inside.y * patch.Size.y * 0.5f / patch.Rows;
            shade = 0.88f + 0.12f * std::cos(across * glm::two_pi<float>());
        }
        const Color furrowed(patch.Color.r * shade, patch.Color.g * shade, patch.Color.b * shade, 1);
        color = Lerp(color, furrowed, Edge(0, std::max(patch.Soft, 0.5f), depth));
    }

    const float rockCosine = prepared.rockCosine;
    color = Lerp(color, Paint.Rock, Edge(rockCosine + 0.06f, rockCosine - 0.04f, field.NormalAt(point).y));
    // A road is worn into the ground: its verge wanders like the patches' edges, and two wheel ruts run darker
    // along it.
    float road = 0;
    float rut = 0;
    for (size_t index = 0; index < Shapes.size(); ++index) {
        const TerrainShape& shape = Shapes[index];
        if (shape.Kind == TerrainShape::Kind::Road && shape.Width > 0 && prepared.roadBounds[index].Contains(point)) {
            const float distance = DistanceToPath(point, shape.Points);
            const float half = shape.Width * 0.5f;
            const float share = Edge(half + VergeOutside, half - VergeInside, distance - winding * VergeWander);
            if (share <= 0)
                continue;
            const float offRut = (distance - shape.Width * 0.27f) / (shape.Width * 0.08f);
            road = std::max(road, share);
            rut = std::max(rut, share * std::exp(-offRut * offRut));
        }
    }
    color = Lerp(color, Paint.Road, road);
    const float worn = 1 - 0.16f * rut;
    color = Color(color.r * worn, color.g * worn, color.b * worn, 1);
    const Vec2 speck = point * 1.3f + SeedOffset(Seed, 13);
    const float grain = 0.86f + 0.16f * Noise(fine.x, fine.y) + 0.1f * Noise(speck.x, speck.y);
    return {color.r * grain, color.g * grain, color.b * grain, 1};
}

}
