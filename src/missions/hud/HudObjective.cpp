/*
 * Each late frame, every registered marker's world position is turned into a screen position for
 * its icon. OnLateFrame drops dead references, sorts the markers by distance and gathers the
 * screen rectangles to keep clear, then Place projects each marker, picks text side and arrow, and
 * moves the icon. A marker outside the view or behind the camera goes through AngleOf, AlignmentOf
 * and EdgePoint or a clamp, and OutsideOf then pushes it off the kept areas. Angles are in
 * degrees, with 0 towards the left edge, 90 bottom, -90 top and 180 right.
 */
#include "missions/hud/HudObjective.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/Label.h"
#include "missions/hud/ObjectiveIcon.h"

using namespace engine;

namespace Taldorin::Hud {

namespace {

float Degrees(float radians) {
    return glm::degrees(radians);
}

Vec2 Half(Vec2 screen) {
    return {std::floor(screen.x / 2), std::floor(screen.y / 2)};
}

// The upper bound never drops below the margin, because std::clamp is undefined when its bounds
// cross. With a screen 60 wide and a margin of 40 the range is 40 to 40, not 40 to 20.
Vec2 ClampToMargin(Vec2 point, Vec2 screen, Vec2 margin) {
    return {std::clamp(point.x, margin.x, std::max(margin.x, screen.x - margin.x)),
            std::clamp(point.y, margin.y, std::max(margin.y, screen.y - margin.y))};
}

/// Between an icon's distance and whatever it keeps clear of, in canvas units.
constexpr float TextGap = 6;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.min, b.min), glm::max(a.Max(), b.Max()));
}

// A label with empty text does not count, nor does a graphic that is stopped or fully transparent,
// so an idle text box reserves no room.
bool Shows(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsRunning() || graphic->GetColor().a <= 0)
            continue;
        const auto* label = dynamic_cast<const Label*>(graphic);
        if (!label || !label->Text().empty())
            return true;
    }
    return false;
}

// Bottem and None share the default of 0. Place adds the icon's own AngleOffset to the result.
float ArrowAngle(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left: return -90;
    case Alignment::Right: return 90;
    case Alignment::Top: return 180;
    default: return 0;
    }
}

}

void HudObjective::Describe(TypeBuilder<HudObjective>& type) {
    type.Field("UnitScale", &HudObjective::UnitScale);
    type.Field("UnitType", &HudObjective::UnitType);
    type.Field("Offset", &HudObjective::Offset);
    type.Field("Camera", &HudObjective::Camera);
    type.Field("KeepClear", &HudObjective::KeepClear);
}

// The world is searched only while no instance is held; OnWake normally fills it first.
Ref<HudObjective> HudObjective::Instance(World& world) {
    if (!instance)
        instance = world.Find<HudObjective>();
    return instance;
}

void HudObjective::OnWake() {
    instance = this;
}

// Subtracting the point from the middle, not the reverse, is what puts 0 at the left edge.
// AlignmentOf and EdgePoint rely on this direction.
float HudObjective::AngleOf(Vec2 point, Vec2 screen) {
    const Vec2 half = Half(screen);
    return Degrees(std::atan2(half.y - point.y, half.x - point.x));
}

Alignment HudObjective::AlignmentOf(float angle, Vec2 screen) {
    // The angles b and a are those of the screen's corners. For 1920 by 1080, a is about 150.6 and
    // b about 29.4, so 10 is Left, 90 is Bottem, -90 is Top and 170 is Right. The comparisons are
    // strict, so an angle exactly on a corner gives None.
    const float a = Degrees(std::atan2(screen.x, screen.y)) + 90;
    const float b = 180 - a;
    if (b < angle && angle < a)
        return Alignment::Bottem;
    if (-a < angle && angle < -b)
        return Alignment::Top;
    if (std::abs(angle) < b)
        return Alignment::Left;
    if (std::abs(angle) > a)
        return Alignment::Right;
    return Alignment::None;
}

// The alignment must be the one AlignmentOf gives for the same angle, as it picks which edge the
// line is cut with. At 1920 by 1080, angle 60 is Bottem: x is 960 + 540 * tan(150), about 648, and
// y is 0 before the margin lifts it.
Vec2 HudObjective::EdgePoint(float angle, Alignment alignment, Vec2 screen, Vec2 margin) {
    const Vec2 half = Half(screen);
    const auto tan = [](float degrees) { return std::tan(glm::radians(degrees)); };
    Vec2 point;
    switch (alignment) {
    case Alignment::Left: point = {0, half.y + half.x * tan(-angle)}; break;
    case Alignment::Right: point = {screen.x, half.y + half.x * tan(angle)}; break;
    case Alignment::Top: point = {half.x + half.y * tan(90 - angle), screen.y}; break;
    case Alignment::Bottem: point = {half.x + half.y * tan(angle + 90), 0}; break;
    case Alignment::None: return {0, 0};
    }
    point = glm::clamp(point, Vec2(0), screen);
    return ClampToMargin(point, screen, margin);
}

Vec2 HudObjective::OutsideOf(Vec2 point, const Rect& footprint, const std::vector<Rect>& areas, Vec2 screen,
                             Vec2 margin) {
    // The places at which the footprint meets an area make up that area grown by the footprint.
    std::vector<Rect> grown;
    // A footprint from -40 to 40 and an area from 100 to 200 give a grown range of 60 to 240 on
    // that axis.
    for (const Rect& area : areas)
        grown.push_back(Rect::FromCorners(area.min - footprint.Max(), area.Max() - footprint.min));
    // A place on an area's border is out of it, so that each way out below is clear of the area it leaves.
    const auto covering = [&](Vec2 place) {
        return std::ranges::find_if(grown, [&](const Rect& area) {
            return glm::all(glm::greaterThan(place, area.min)) && glm::all(glm::lessThan(place, area.Max()));
        });
    };
    // The ways out of each area that a place lies in, and out of the areas that those lead into, side by side.
    std::vector<Vec2> places{point};
    // Overlapping areas can send places back and forth between them, and nothing records those
    // already tried, so the cap of 64 ends the search.
    for (size_t next = 0; next < places.size() && places.size() < 64; ++next) {
        const auto area = covering(places[next]);
        if (area == grown.end())
            continue;
        // Copied, because push_back below may move the vector's storage.
        const Vec2 from = places[next];
        // Each exit changes one coordinate and keeps the other. Those beyond the margin are
        // dropped.
        for (const Vec2& exit : {Vec2{area->min.x, from.y}, Vec2{area->Max().x, from.y}, Vec2{from.x, area->min.y},
                                 Vec2{from.x, area->Max().y}})
            if (exit == ClampToMargin(exit, screen, margin))
                places.push_back(exit);
    }
    // The starting point is itself in the list at distance 0, so it is returned unchanged when
    // nothing covers it. It is also the fallback when no clear place was found.
    std::optional<Vec2> best;
    for (const Vec2& place : places)
        if (covering(place) == grown.end() && (!best || glm::distance(place, point) < glm::distance(*best, point)))
            best = place;
    return best.value_or(point);
}

// Works down the tree, skipping inactive children with all below them. The object's own active
// state is not tested here; OnLateFrame does that before calling.
std::optional<Rect> HudObjective::ShownArea(const SceneObject& object) {
    std::optional<Rect> shown;
    if (Shows(object))
        if (Box* box = Box::Around(object))
            shown = box->ScreenRect();
    for (const SceneObject* child : object.Children())
        if (child->IsActive())
            if (const std::optional<Rect> below = ShownArea(*child))
                shown = shown ? Union(*shown, *below) : *below;
    return shown;
}

// Uses the icon's position before Place moves it, which works because the text's offset from the
// icon is what counts. The text side and wording must already be set for this frame.
Rect HudObjective::Footprint(ObjectiveIcon& icon, Vec2 margin, float scale) {
    Rect footprint{-margin, margin * 2.0f};
    const Ref<Label> text = icon.CurrentText();
    const Ref<SceneObject> screenIcon = icon.Icon();
    if (text && screenIcon && text->GetOwner().IsActive()) {
        const Rect shown = Box::Around(text->GetOwner())->ScreenRect();
        const Vec2 at(screenIcon->GetTransform().Position());
        // The corner moves out by one gap, so the size grows by two to cover both sides. At scale
        // 2 that is 12 and 24 pixels.
        footprint = Union(footprint, {shown.min - at - TextGap * scale, shown.size + TextGap * scale * 2});
    }
    return footprint;
}

void HudObjective::RegisterIcon(ObjectiveIcon& marker) {
    // Markers ask both when enabled and on their first frame, so a repeated request must not add a
    // second entry.
    if (std::ranges::find(icons, Ref<ObjectiveIcon>(&marker)) != icons.end())
        return;
    const Ref<SceneObject> screenIcon = marker.Icon();
    if (!screenIcon) {
        LogWarning("UIIcon is NULL");
        return;
    }
    // The icon was spawned under its marker. It moves under the HUD, and its local pose is reset
    // so that none of the marker's placement is carried over.
    screenIcon->SetParent(GetTransform(), Keep::LocalPose);
    screenIcon->GetTransform().SetLocalPosition(Vec3(0));
    screenIcon->GetTransform().SetLocalScale(Vec3(1));
    screenIcon->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    screenIcon->SetActive(true);
    icons.push_back(&marker);
}

void HudObjective::RemoveIcon(ObjectiveIcon& marker) {
    if (const Ref<SceneObject> screenIcon = marker.Icon())
        screenIcon->SetActive(false);
    std::erase(icons, Ref<ObjectiveIcon>(&marker));
}

// Held at most once, so a single RemoveKeepClear is enough however often it was added.
void HudObjective::AddKeepClear(Box& area) {
    if (std::ranges::find(addedKeepClear, Ref<Box>(&area)) == addedKeepClear.end())
        addedKeepClear.push_back(&area);
}

void HudObjective::RemoveKeepClear(Box& area) {
    std::erase(addedKeepClear, Ref<Box>(&area));
}

void HudObjective::OnLateFrame() {
    const Ref<engine::Camera> camera = Camera ? Camera : Camera::Main(GetWorld());
    if (!camera)
        return;
    // Dead references go before the sort, whose key dereferences each entry.
    std::erase_if(icons, [](const Ref<ObjectiveIcon>& icon) { return !icon; });
    const Vec3 eye = camera->GetTransform().Position();
    // Farthest first. Squared distance gives the same order without a square root.
    std::ranges::sort(icons, std::greater{}, [&](const Ref<ObjectiveIcon>& icon) {
        return glm::dot(icon->GetTransform().Position() - eye, icon->GetTransform().Position() - eye);
    });
    const Ref<Canvas> canvas = GetOwner().FindInParents<Canvas>();
    // Turns canvas units into screen pixels: at scale 1.5, an Offset of 40 becomes a margin of 60.
    const float scale = canvas ? canvas->GetTransform().LocalScale().x : 1;
    const Vec2 screen = GetWorld().Get<Screen>().Size();
    // Rebuilt every frame, since areas can move, change their text or be switched off.
    keptClear.clear();
    std::erase_if(addedKeepClear, [](const Ref<Box>& box) { return !box; });
    for (const std::vector<Ref<Box>>* areas : {&KeepClear, &addedKeepClear})
        for (const Ref<Box>& box : *areas)
            if (box && box->GetOwner().IsActive())
                if (const std::optional<Rect> shown = ShownArea(box->GetOwner()))
                    keptClear.push_back(*shown);
    for (size_t index = 0; index < icons.size(); ++index) {
        ObjectiveIcon& icon = *icons[index];
        if (const Ref<SceneObject> screenIcon = icon.Icon())
            screenIcon->SetSiblingIndex(static_cast<int>(index));
        Place(icon, *camera, screen, scale);
    }
}

void HudObjective::Place(ObjectiveIcon& icon, const engine::Camera& camera, Vec2 screen, float scale) {
    const Ref<SceneObject> screenIcon = icon.Icon();
    if (!screenIcon)
        return;
    const Vec2 margin = Offset * scale + icon.ScreenOffset * scale;
    const Transform& eye = camera.GetTransform();
    const Vec3 target = icon.GetTransform().Position();
    const Vec3 toTarget = target - eye.Position();
    const Vec3 forward = eye.Forward();

    // The flag tells whether the point left the viewport, not whether the margin moved it. With a
    // width of 1920 and a margin of 40, viewport x 1.2 and 0.99 both end at 1880, but only the
    // first is flagged and gets an arrow.
    const auto project = [&](Vec3 point, bool& clamped) {
        Vec3 viewport = camera.WorldToViewport(point);
        const Vec2 inside = glm::clamp(Vec2(viewport), Vec2(0), Vec2(1));
        clamped = inside != Vec2(viewport);
        return ClampToMargin(inside * screen, screen, margin);
    };

    Vec2 point;
    Alignment alignment = Alignment::Bottem;
    float arrow = 0;
    bool atEdge = true;
    if (glm::dot(toTarget, forward) > 0) {
        bool clamped = false;
        point = project(target, clamped);
        icon.SetArrowActive(clamped);
        atEdge = clamped;
        if (clamped) {
            alignment = AlignmentOf(AngleOf(point, screen), screen);
            arrow = ArrowAngle(alignment);
        }
    } else {
        const float length = glm::length(toTarget);
        // Flips the part along the view direction, so a point behind lands in front with the same
        // sideways offset. With forward (0, 0, 1), an offset of (3, 0, -4) becomes (3, 0, 4). The
        // zero check avoids dividing by a zero length.
        const Vec3 mirrored = glm::reflect(length > 0 ? toTarget / length : Vec3(0), forward);
        bool clamped = false;
        const Vec2 behind = project(eye.Position() + mirrored * length, clamped);
        const float angle = AngleOf(behind, screen);
        point = EdgePoint(angle, AlignmentOf(angle, screen), screen, margin);
        // Asked again because the margin can carry a point past a corner's line. At 1920 by 1080
        // with a margin of 40, angle 31 is Bottem, but the point ends near (61, 40), whose angle
        // of about 29.1 is Left.
        alignment = AlignmentOf(AngleOf(point, screen), screen);
        arrow = ArrowAngle(alignment);
        icon.SetArrowActive(true);
    }
    // The order matters: this selects and activates the label that SetUnit writes to and may hide
    // again, and Footprint then measures the result.
    icon.SetTextAlignment(alignment);
    icon.SetUnit(UnitType.Text(), glm::length(toTarget) * UnitScale);
    if (atEdge)
        point = OutsideOf(point, Footprint(icon, margin, scale), keptClear, screen, margin);
    screenIcon->GetTransform().SetPosition({point.x, point.y, 0});
    icon.SetArrowRotation(arrow + icon.AngleOffset);
}

}
