#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Terrain;

/// Strews copies of templates over an area of the ground: woods, rocks, bushes. The same seed gives the same
/// places. Copies keep clear of roads, steep ground, the clearings named and each other, and stand upright.
class Scatter : public Component {
public:
    struct Item {
        Ref<SceneObject> Template;
        float Weight = 1;

        static void Describe(TypeBuilder<Item>& type);
    };

    struct Clearing {
        Vec2 At{0};
        float Radius = 10;

        static void Describe(TypeBuilder<Clearing>& type);
    };

    std::vector<Item> Items;
    int Count = 50;

    /// The middle and size of the area, on the ground's map (x, z).
    Vec2 At{0};
    Vec2 Size{100};

    /// Copies keep at least this far apart.
    float Spacing = 5;
    float RoadClearance = 3;
    float MaxSlope = 25;

    /// Each copy is scaled by a number in this range.
    Vec2 Scale{0.85f, 1.2f};
    std::vector<Clearing> Clearings;
    int Seed = 1;

    static void Describe(TypeBuilder<Scatter>& type);

protected:
    void OnWake() override;

private:
    bool Fits(const Terrain& ground, Vec2 point, const std::vector<Vec2>& taken) const;
    const Item* Pick(float draw) const;
};

}
