/*
 * Passes a component's requests for time, routines and delayed calls on to its world, and turns
 * its flags into life-cycle steps. Refresh compares what the enabled flag and the owner's activity
 * demand with what has already run, and calls the steps for the difference. The world and owner
 * pointers are filled in by SceneObject::AttachDormant after construction, so a constructor cannot
 * use them.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("Enabled", &Component::enabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

Clock& Component::GetClock() const {
    return world->GetClock();
}

Random& Component::GetRandom() const {
    return world->GetRandom();
}

float Component::DeltaTime() const {
    return world->GetClock().Delta();
}

void Component::SetEnabled(bool value) {
    // Before the wake just the flag changes, because Refresh would wake a dormant component on an
    // active object too early.
    enabled = value;
    if (awake)
        Refresh();
}

void Component::DestroyComponent() {
    if (this == ownerTransform)
        throw std::logic_error("a transform goes only with its object");
    world->doomedComponents.emplace_back(this);
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (!owner->IsActive()) {
        LogWarning("{}: a routine cannot start on an inactive object", LogName());
        return nullptr;
    }
    // Set before Start, which already runs the routine to its first wait: a deactivation in there
    // must find the flag.
    startedRoutines = true;
    return world->GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(Ref<RunningRoutine>& routine) {
    if (routine)
        routine->Stop();
    routine = nullptr;
}

void Component::StopAllRoutines() {
    if (std::exchange(startedRoutines, false))
        world->GetScheduler().StopRoutines(*this);
}

void Component::CallAfter(float seconds, std::string_view method) {
    // An interval of 0 stands for a single call.
    CallRepeatedly(seconds, 0, method);
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    world->GetScheduler().CallAfter(*this, "", seconds, 0, std::move(call));
}

void Component::CallRepeatedly(float firstAfter, float interval, std::string_view method) {
    // Looked up now, so that a wrong name throws here and not when the call falls due.
    const MethodInfo* found = GetTypeInfo()->FindMethod(method);
    if (!found)
        throw std::invalid_argument(fmt::format("there is no method '{}' to call later", method));
    world->GetScheduler().CallAfter(*this, found->name, firstAfter, interval, [this, found] { found->Call(*this); });
}

void Component::CancelCalls(std::string_view method) {
    world->GetScheduler().CancelCalls(*this, method);
}

bool Component::IsCallPending(std::string_view method) const {
    return world->GetScheduler().IsCallPending(*this, method);
}

std::string Component::LogName() const {
    return fmt::format("{} on '{}'", GetTypeInfo()->name, owner->Path());
}

void Component::Refresh() {
    if (!awake && !doomed && owner->IsActive()) {
        // Set before OnWake, so that a SetEnabled or SetActive in there cannot wake it twice.
        awake = true;
        Guarded(this, [this] { OnWake(); });
    }

    // Worked out after OnWake, which may have changed these flags: if it calls SetEnabled(false),
    // OnEnabled does not run.
    const bool shouldRun = enabled && !doomed && owner->IsActive();
    if (shouldRun == running)
        return;
    running = shouldRun;
    if (running)
        world->Enlist(*this);
    Guarded(this, [this] { running ? OnEnabled() : OnDisabled(); });
}

}
