#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/Terms.h"

#include <optional>

namespace engine {
class Box;
class Camera;
}

namespace Taldorin::Hud {

/// The screen edge at which a marker stands, or none when it is exactly on a corner's line.
enum class Alignment { Left, Right, Top, Bottem, None };

class ObjectiveIcon;

/// Places the screen icons of the markers in a battle: an icon sits over its point while the point is on screen, and
/// slides to the edge with an arrow when it is not, nearer markers drawn over farther ones. An icon on the edge, with
/// its distance, stays off the HUD's buttons, radar and texts there. Markers register themselves while they are
/// enabled.
class HudObjective : public engine::Component {
public:
    float UnitScale = 1;
    /// The unit written after a marker's distance, in the language of the run.
    engine::Term UnitType{"Hud/Metres"};
    /// The margin from the screen's edges, in canvas units.
    engine::Vec2 Offset{40, 40};
    engine::Ref<engine::Camera> Camera;
    /// What an icon held at the screen's edge must not cover, such as the pause button, the radar and the objectives:
    /// of each, the part that shows something.
    std::vector<engine::Ref<engine::Box>> KeepClear;

    static void Describe(engine::TypeBuilder<HudObjective>& type);

    /// The living one of the scene.
    static engine::Ref<HudObjective> Instance(engine::World& world);

    void RegisterIcon(ObjectiveIcon& icon);
    void RemoveIcon(ObjectiveIcon& icon);
    const std::vector<engine::Ref<ObjectiveIcon>>& Icons() const { return icons; }

    /// Keeps icons at the edge off an area of another scene as well, such as a lesson's card, until it is removed.
    void AddKeepClear(engine::Box& area);
    void RemoveKeepClear(engine::Box& area);

    /// The angle of a screen point seen from the middle of the screen, and the edge that it points to.
    static float AngleOf(engine::Vec2 point, engine::Vec2 screen);
    static Alignment AlignmentOf(float angle, engine::Vec2 screen);

    /// Where a line from the middle at that angle leaves the screen, kept within the margin.
    static engine::Vec2 EdgePoint(float angle, Alignment alignment, engine::Vec2 screen, engine::Vec2 margin);

    /// The nearest point to this one, within the margin, at which the footprint (a rectangle about the point) meets
    /// none of the areas.
    static engine::Vec2 OutsideOf(engine::Vec2 point, const engine::Rect& footprint,
                                  const std::vector<engine::Rect>& areas, engine::Vec2 screen, engine::Vec2 margin);

    /// The screen rectangle that holds whatever the object and those below it show; nothing when they show nothing.
    static std::optional<engine::Rect> ShownArea(const engine::SceneObject& object);

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    void Place(ObjectiveIcon& icon, const engine::Camera& camera, engine::Vec2 screen, float scale);

    /// What the icon covers about its point: itself and its arrow within the margin, and the distance it shows.
    static engine::Rect Footprint(ObjectiveIcon& icon, engine::Vec2 margin, float scale);

    static inline engine::Ref<HudObjective> instance;
    std::vector<engine::Ref<ObjectiveIcon>> icons;
    std::vector<engine::Ref<engine::Box>> addedKeepClear;
    std::vector<engine::Rect> keptClear;
};

}
