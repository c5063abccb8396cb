#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

struct HeightField;

/// Rolling ground: layers of smooth noise, each half as tall and twice as fine as the one before.
struct TerrainRelief {
    float Height = 0;
    float Scale = 120;
    int Octaves = 3;

    static void Describe(TypeBuilder<TerrainRelief>& type);
};

/// One change of the ground's shape, applied in the order written.
struct TerrainShape {
    enum class Kind {
        /// A round rise of Height at the middle, fading out over Radius.
        Hill,
        /// The ground within Radius drawn to the level Height, blending out over Falloff.
        Level,
        /// A way of Width along Points, levelled to the ground's own smoothed height and painted.
        Road,
        /// A bank that rises by Height over Width towards every edge: the field's natural boundary.
        Rim,
    };

    Kind Kind = Kind::Hill;
    std::vector<Vec2> Points;
    float Radius = 30;
    float Height = 5;
    float Width = 8;
    float Falloff = 20;

    static void Describe(TypeBuilder<TerrainShape>& type);
};

/// A patch painted on the ground: a field with its furrows, a yard or a clearing.
struct TerrainPatch {
    Vec2 At{0};
    Vec2 Size{40};
    float Turn = 0;
    engine::Color Color = Colors::White;

    /// Furrows across the patch, this far apart; none at 0.
    float Rows = 0;

    /// How far, in metres, the patch's edge blends into the ground around it and winds in and out.
    float Soft = 1.5f;

    static void Describe(TypeBuilder<TerrainPatch>& type);
};

/// The ground's colours by kind, blended by height, slope and noise.
struct TerrainPaint {
    Color Grass{0.36f, 0.45f, 0.22f, 1};
    Color Dry{0.55f, 0.52f, 0.3f, 1};
    Color Rock{0.45f, 0.43f, 0.4f, 1};
    Color Road{0.5f, 0.42f, 0.32f, 1};

    /// Where the ground is this steep, in degrees, it shows rock.
    float RockSlope = 28;

    /// How much of the ground is dry, 0 to 1.
    float DryShare = 0.35f;

    static void Describe(TypeBuilder<TerrainPaint>& type);
};

/// Everything that shapes and paints one terrain.
struct TerrainRules {
    int Seed = 1;
    TerrainRelief Relief;
    std::vector<TerrainShape> Shapes;
    std::vector<TerrainPatch> Patches;
    TerrainPaint Paint;

    static void Describe(TypeBuilder<TerrainRules>& type);

    /// Sets the heights of a field whose grid is laid out.
    void Shape(HeightField& field) const;

    /// The ground's colour at a point of the shaped field's map.
    Color ColorAt(const HeightField& field, Vec2 point) const;

    /// What painting many points works out once from the rules, which must not change while it is used.
    struct Prepared {
        /// For each shape in turn, the area outside which a road's paint never shows; no area for other shapes.
        std::vector<Rect> roadBounds;
        /// For each patch, the cosine and sine of its turn.
        std::vector<Vec2> patchTurns;
        float rockCosine = 1;
    };
    Prepared Prepare() const;

    /// The same as ColorAt above, faster: a road far from the point is passed over without measuring the distance
    /// to it.
    Color ColorAt(const HeightField& field, Vec2 point, const Prepared& prepared) const;

    /// How far a point lies from the edge of the nearest road; negative on one, and very far with no roads.
    float DistanceToRoads(Vec2 point) const;
};

}
