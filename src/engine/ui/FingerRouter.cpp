/*
 * Follows each finger from press to lift and tells the controls beneath it. A press stores a grip
 * with the nearest pointer listener and the nearest drag listener above the touched object; later
 * changes find that grip by the finger's number. A refused press leaves no grip, so the rest of
 * that finger's changes are dropped. When a drag starts on an object other than the pressed one,
 * the press ends first, without a click.
 */
#include "engine/ui/FingerRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Group.h"
#include "engine/ui/Interface.h"

namespace engine {

namespace {

/// In canvas units.
constexpr float DragThreshold = 12;

template <class Listener>
bool Listens(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<Listener*>(component.get());
    });
}

template <class Listener>
Ref<SceneObject> NearestListener(Ref<SceneObject> object) {
    while (object && !Listens<Listener>(*object))
        object = object->Parent();
    return object;
}

// One running group that is switched off, on the object or above it, is enough to refuse. Null
// counts as interactable.
bool IsInteractable(Ref<SceneObject> object) {
    for (; object; object = object->Parent())
        if (const Ref<Group> group = object->Find<Group>(); group && group->IsRunning() && !group->Interactable)
            return false;
    return true;
}

/// Whether an event also reaches a component that has stopped running since the finger went down.
enum class Reach { Running, Awake };

template <class Listener>
void Tell(Ref<SceneObject> object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& pointer,
          Reach reach = Reach::Running) {
    if (!object)
        return;
    // Whether a component runs is asked just before its own call, so one handler can silence the
    // next by stopping it.
    for (const Ref<Component> component : object->FindAll<Component>())
        if (auto* listener = dynamic_cast<Listener*>(component.Get()))
            if (reach == Reach::Running ? component->IsRunning() : component->IsAwake())
                Guarded(component.Get(), [&] { (listener->*handler)(pointer); });
}

}

Ref<SceneObject> FingerRouter::ControlOf(Ref<SceneObject> object) {
    const Ref<SceneObject> pressed = NearestListener<PointerListener>(object);
    return pressed ? pressed : NearestListener<DragListener>(object);
}

void FingerRouter::Route(const FingerChange& change) {
    if (change.kind == FingerChange::Kind::Down)
        return Press(change.touch.id, change.touch.position);

    const auto grip = std::ranges::find(grips, change.touch.id, [](const Grip& each) { return each.pointer.Finger; });
    if (grip == grips.end())
        return;
    // A lift that reports a new position moves the finger there first, so the click is judged
    // where the finger ended.
    if (change.touch.position != grip->pointer.Position)
        Move(*grip, change.touch.position);
    if (change.kind == FingerChange::Kind::Move)
        return;
    // The grip is copied and taken off the list before any handler runs. During those calls `Find`
    // no longer knows the finger, and its control is free for another.
    const Grip lifted = *grip;
    grips.erase(grip);
    Lift(lifted, change.kind == FingerChange::Kind::Up);
}

std::optional<PointerEvent> FingerRouter::Find(int finger) const {
    for (const Grip& grip : grips)
        if (grip.pointer.Finger == finger)
            return grip.pointer;
    return std::nullopt;
}

void FingerRouter::Press(int finger, Vec2 position) {
    const Ref<SceneObject> touched = canvases.TouchableAt(position);
    Grip grip{{finger, position, Vec2(0), position},
              NearestListener<PointerListener>(touched),
              NearestListener<DragListener>(touched),
              true};
    // A finger on empty space passes both tests and gets a grip without targets, so `Find` still
    // reports it.
    if (!IsInteractable(touched) || IsTaken(grip.pressed))
        return;
    // A second finger may press a button in a list that is already being dragged, but it cannot
    // drag the list as well.
    if (IsTaken(grip.dragged))
        grip.dragged = nullptr;
    grips.push_back(grip);
    Tell(grip.pressed, &PointerListener::OnPointerEnter, grip.pointer);
    Tell(grip.pressed, &PointerListener::OnPointerDown, grip.pointer);
}

void FingerRouter::Move(Grip& grip, Vec2 position) {
    PointerEvent& pointer = grip.pointer;
    pointer.Delta = position - pointer.Position;
    pointer.Position = position;

    // Enter and exit are sent only when the answer changes, so they alternate.
    if (grip.pressed && grip.over != (canvases.ControlAt(position) == grip.pressed)) {
        grip.over = !grip.over;
        Tell(grip.pressed, grip.over ? &PointerListener::OnPointerEnter : &PointerListener::OnPointerExit, pointer);
    }
    if (!grip.dragged)
        return;

    if (!grip.dragging) {
        // A control that is both pressed and dragged starts its drag at the first move and keeps
        // its press, so it may still be clicked. Otherwise the finger must first travel the
        // threshold, which is 12 * 1.5 = 18 pixels at a world scale of 1.5.
        const bool takesOver = grip.dragged != grip.pressed;
        const float threshold = DragThreshold * grip.dragged->GetTransform().WorldScale().x;
        if (takesOver && Distance(position, pointer.PressPosition) < threshold)
            return;
        if (takesOver)
            Unpress(grip, false);
        grip.dragging = true;
        Tell(grip.dragged, &DragListener::OnBeginDrag, pointer);
    }
    Tell(grip.dragged, &DragListener::OnDrag, pointer);
}

void FingerRouter::Lift(Grip grip, bool mayClick) {
    Unpress(grip, mayClick);
    if (grip.dragging)
        Tell(grip.dragged, &DragListener::OnEndDrag, grip.pointer, Reach::Awake);
}

void FingerRouter::Unpress(Grip& grip, bool mayClick) {
    // Clearing the field first makes a second call silent: once a drag has taken over, the lift
    // has no press left to end.
    const Ref<SceneObject> pressed = std::exchange(grip.pressed, nullptr);
    // A control that has shrunk from under a resting finger keeps its click; one that has been covered does not.
    Box* box = pressed ? Box::Around(*pressed) : nullptr;
    const bool covered =
        box && box->Contains(grip.pointer.Position) && canvases.ControlAt(grip.pointer.Position) != pressed;

    // Up and exit also reach a control that was disabled under the finger, so it can drop its
    // pressed look; a click needs a running one.
    Tell(pressed, &PointerListener::OnPointerUp, grip.pointer, Reach::Awake);
    if (mayClick && grip.over && !covered)
        Tell(pressed, &PointerListener::OnPointerClick, grip.pointer);
    if (grip.over)
        Tell(pressed, &PointerListener::OnPointerExit, grip.pointer, Reach::Awake);
}

// Null is never taken, so several fingers may rest on empty space.
bool FingerRouter::IsTaken(Ref<SceneObject> object) const {
    return object && std::ranges::any_of(
                         grips, [&](const Grip& grip) { return grip.pressed == object || grip.dragged == object; });
}

}
