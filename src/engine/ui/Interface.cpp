/*
 * Runs the interface through the frame: finger changes go to the router in the input phase, and
 * layouts settle in the presentation phase. It also answers what can be touched or seen at a given
 * moment. Touches search canvases and children from last to first, the reverse of drawing, so that
 * what is drawn on top is found first.
 */
#include "engine/ui/Interface.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Label.h"

#include <ranges>

namespace engine {

namespace {

/// A layout that fits its content unsettles the one around it, so nested ones take a pass each.
constexpr int MaxLayoutPasses = 8;

// Null stands both for a missing component and for one that is not running.
template <class T>
T* Running(const SceneObject& object) {
    T* component = object.Find<T>().Get();
    return component && component->IsRunning() ? component : nullptr;
}

bool CatchesFingers(const std::unique_ptr<Component>& component) {
    const auto* graphic = dynamic_cast<Graphic*>(component.get());
    return component->IsRunning() && ((graphic && graphic->Blocks) || dynamic_cast<PointerListener*>(component.get()) ||
                                      dynamic_cast<DragListener*>(component.get()));
}

SceneObject* TopmostTouchable(SceneObject& object, Vec2 point) {
    const Group* group = Running<Group>(object);
    // Either case shuts out the whole branch, including the object itself.
    if ((group && !group->Touchable) || (Running<Mask>(object) && !Box::Around(object)->Contains(point)))
        return nullptr;
    // Children are asked before the object because they are drawn over it, and even when the point
    // lies outside its box. Nested canvases wait for their own turn in the sort order.
    for (SceneObject* child : object.Children() | std::views::reverse)
        if (child->IsActive() && !child->Find<Canvas>())
            if (SceneObject* found = TopmostTouchable(*child, point))
                return found;
    const bool catches = std::ranges::any_of(object.Components(), CatchesFingers);
    return catches && Box::Around(object)->Contains(point) ? &object : nullptr;
}

}

void Interface::LayOut() {
    for (Canvas* canvas : canvases)
        canvas->FitScreen();
    bool unsettled = true;
    // Passes repeat until no layout reports a change. After the eighth, whatever is still
    // unsettled waits for the next call.
    for (int pass = 0; unsettled && pass < MaxLayoutPasses; ++pass) {
        unsettled = false;
        // An index stays usable even if arranging a layout makes the list grow.
        for (size_t index = 0; index < layouts.size(); ++index)
            Guarded(layouts[index], [&] { unsettled |= layouts[index]->ArrangeIfNeeded(); });
    }
}

Ref<SceneObject> Interface::TouchableAt(Vec2 screenPoint) const {
    const std::vector<Canvas*> sorted = SortedCanvases();
    for (const Canvas* canvas : sorted | std::views::reverse)
        if (SceneObject* found = TopmostTouchable(canvas->GetOwner(), screenPoint))
            return found;
    return nullptr;
}

// Gives the part in screen pixels that remains after the screen's edges and the masks, or nothing.
// An object 200 wide that starts at 1200 on a 1280 wide screen keeps 80. Whatever may be drawn
// over it is not considered.
std::optional<Rect> Interface::VisibleRect(const SceneObject& object) const {
    const Ref<Canvas> canvas = object.FindInParents<Canvas>();
    if (!object.IsActive() || !canvas || !canvas->IsRunning())
        return std::nullopt;

    Rect visible = Box::Around(object)->ScreenRect().Intersection({Vec2(0), world.Get<Screen>().Size()});
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
        if (const Group* group = Running<Group>(*each); group && group->Alpha <= 0)
            return std::nullopt;
        if (Running<Mask>(*each))
            visible = visible.Intersection(Box::Around(*each)->ScreenRect());
    }
    return visible.size.x > 0 && visible.size.y > 0 ? std::optional(visible) : std::nullopt;
}

std::string Interface::ShownText(const SceneObject& object) const {
    std::string shown;
    // Labels without words are passed over, so they add no stray spaces: "Play", "" and "Quit"
    // give "Play Quit".
    for (const Ref<Label> label : object.FindAllInChildren<Label>())
        if (label->IsRunning() && VisibleRect(label->GetOwner()))
            if (const std::string words = label->PlainText(); !words.empty())
                shown += (shown.empty() ? "" : " ") + words;
    return shown;
}

std::vector<Canvas*> Interface::SortedCanvases() const {
    std::vector<Canvas*> sorted = canvases;
    // Being stable, the sort leaves canvases of equal order as they stand in the list. It works on
    // a copy, so the list itself keeps its order.
    std::ranges::stable_sort(sorted, {}, &Canvas::SortOrder);
    return sorted;
}

void Interface::Run(Phase phase) {
    if (phase == Phase::Input)
        for (const FingerChange& change : world.Get<Input>().FingerChanges())
            router.Route(change);
    else if (phase == Phase::Presentation)
        LayOut();
}

}
