#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"

namespace engine {

class Random;
class RunningRoutine;
class SceneObject;
class Transform;
class World;

/// A piece of behaviour or data on a scene object. Subclasses override the steps they need; a step that throws is
/// logged and the frame goes on. A component can use its owner from OnWake on, but not in its constructor.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    SceneObject& GetOwner() const { return *owner; }
    Transform& GetTransform() const { return *ownerTransform; }
    World& GetWorld() const { return *world; }
    Clock& GetClock() const;
    Random& GetRandom() const;

    /// The game seconds of this frame, or of this physics step.
    float DeltaTime() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled and on an active object: between OnEnabled and OnDisabled.
    bool IsRunning() const { return running; }
    bool IsAwake() const { return awake; }

    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine to its first wait. It ends when the object is deactivated or the component destroyed, but
    /// not when the component is disabled. On an inactive object it does not start.
    Ref<RunningRoutine> StartRoutine(Routine routine);

    /// Stops the routine, if it still runs, and clears the reference.
    void StopRoutine(Ref<RunningRoutine>& routine);
    void StopAllRoutines();

    /// Delayed calls count game time, survive deactivation and end with the component. Those given by name are
    /// methods listed in Describe.
    void CallAfter(float seconds, std::string_view method);
    void CallAfter(float seconds, std::function<void()> call);
    void CallRepeatedly(float firstAfter, float interval, std::string_view method);

    /// Without a name, these concern all of the component's delayed calls.
    void CancelCalls(std::string_view method = {});
    bool IsCallPending(std::string_view method = {}) const;

    std::string LogName() const override;

protected:
    /// Once, when the object is first active, whether or not the component is enabled. The fields are filled.
    virtual void OnWake() {}
    virtual void OnEnabled() {}

    /// Once, after the component is first enabled and before its first frame or physics step.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}

    /// Only for a component that woke. All objects that go with it are still there.
    virtual void OnDestroyed() {}

    /// The object or one of its ancestors got another parent, or the object another layer.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    /// These reach every woken component on an active object.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnSuspended(bool /*suspended*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class StepList;
    friend class World;

    /// Wakes, enables or disables the component, as its own flag and its object's activity demand.
    void Refresh();

    World* world = nullptr;
    SceneObject* owner = nullptr;
    Transform* ownerTransform = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool finished = false;
    bool startedRoutines = false;
    std::uint8_t stepLists = 0;
};

}
