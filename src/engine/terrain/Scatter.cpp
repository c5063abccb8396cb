/*
 * Places copies of weighted templates by trial when the component wakes. OnWake draws a random
 * point, Fits tests it against the ground and the points already taken, and Pick chooses the
 * template. Each copy has a limited number of attempts, so a crowded area ends up with fewer than
 * Count.
 */
#include "engine/terrain/Scatter.h"

#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/terrain/Terrain.h"

namespace engine {

namespace {

/// Tries for each copy before a crowded area is given up on.
constexpr int TriesPerCopy = 12;

/// Copies sink a little, so that none shows a gap under it on a slope.
constexpr float Sinking = 0.15f;

}

void Scatter::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("Template", &Item::Template).Field("Weight", &Item::Weight);
}

void Scatter::Clearing::Describe(TypeBuilder<Clearing>& type) {
    type.Field("At", &Clearing::At).Field("Radius", &Clearing::Radius);
}

void Scatter::Describe(TypeBuilder<Scatter>& type) {
    type.Order(-900);
    type.Field("Items", &Scatter::Items).Field("Count", &Scatter::Count);
    type.Field("At", &Scatter::At).Field("Size", &Scatter::Size).Field("Spacing", &Scatter::Spacing);
    type.Field("RoadClearance", &Scatter::RoadClearance).Field("MaxSlope", &Scatter::MaxSlope);
    type.Field("Scale", &Scatter::Scale).Field("Clearings", &Scatter::Clearings).Field("Seed", &Scatter::Seed);
}

void Scatter::OnWake() {
    const Ref<Terrain> ground = GetWorld().Find<Terrain>();
    if (!ground)
        return LogError("{}: there is no terrain to scatter over", LogName());
    if (Items.empty())
        return;

    // Seed 0 starts the generator from 1 rather than 0, and a negative Seed wraps around in the
    // unsigned arithmetic.
    Random random(static_cast<std::uint64_t>(Seed) * 2654435761u + 1);
    std::vector<Vec2> taken;
    for (int copy = 0; copy < Count; ++copy)
        for (int attempt = 0; attempt < TriesPerCopy; ++attempt) {
            // The area is centred on At: with At 0 and Size 100, a Value of 0.75 lands at 25.
            const Vec2 point = At + (Vec2(random.Value(), random.Value()) - 0.5f) * Size;
            // These are drawn before the point is tested, so a rejected attempt uses up the same
            // draws as a successful one. Reordering them would change the layout that a seed
            // gives.
            const float draw = random.Value();
            const float turn = random.Range(0.0f, 360.0f);
            const float scale = random.Range(Scale.x, Scale.y);
            if (!Fits(*ground, point, taken))
                continue;
            const Item* item = Pick(draw);
            // An item without a template uses up this copy without another attempt, and reserves
            // no room.
            if (!item || !item->Template)
                break;
            taken.push_back(point);
            const Vec3 place(point.x, ground->HeightAt({point.x, 0, point.y}) - Sinking * scale, point.y);
            SceneObject& made = GetWorld().Spawn(*item->Template, place, FromEuler({0, turn, 0}), GetTransform());
            made.GetTransform().SetLocalScale(Vec3(scale));
            break;
        }
}

bool Scatter::Fits(const Terrain& ground, Vec2 point, const std::vector<Vec2>& taken) const {
    if (ground.Rules.DistanceToRoads(point) < RoadClearance)
        return false;
    // The y of a unit normal is the cosine of the slope, so steeper ground gives a smaller number:
    // a MaxSlope of 25 degrees rejects anything under about 0.906.
    if (ground.GetHeightField().NormalAt(point).y < std::cos(glm::radians(MaxSlope)))
        return false;
    for (const Clearing& clearing : Clearings)
        if (glm::distance(point, clearing.At) < clearing.Radius)
            return false;
    // Squared, to compare with squared distances without a root. With Spacing 5, points 3 and 4
    // apart along the axes give 25, which is not less than 25, so they fit.
    const float spacing = Spacing * Spacing;
    return std::ranges::none_of(taken, [&](Vec2 other) {
        const Vec2 apart = point - other;
        return glm::dot(apart, apart) < spacing;
    });
}

const Scatter::Item* Scatter::Pick(float draw) const {
    float total = 0;
    for (const Item& item : Items)
        total += std::max(item.Weight, 0.0f);
    // Walks the weights until the draw is used up. With weights 1 and 3, a draw of 0.5 starts at
    // 2, leaves 1 after the first item and falls below zero at the second, which is chosen.
    float left = draw * total;
    for (const Item& item : Items) {
        left -= std::max(item.Weight, 0.0f);
        if (left <= 0)
            return &item;
    }
    // Rounding can leave a little over after the last weight, and the last item then takes it.
    return total > 0 ? &Items.back() : nullptr;
}

}
