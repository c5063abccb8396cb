/*
 * Holds the one current world and runs its frames. RunFrame moves the clock, then calls scenes,
 * steps, systems and the scheduler in a fixed order. Components enter through Enlist, get their
 * first-frame step from RunFirstFrames and only then their regular steps. Destruction has two
 * stages: objects and components wait on the doomed lists until DestroyDoomed tells the components
 * and deletes them.
 */
#include "engine/scene/World.h"

#include "engine/content/Copier.h"
#include "engine/content/Library.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scenes.h"

namespace engine {

namespace {

World* currentWorld = nullptr;

/// Bounds the rounds of destroy steps that make new objects while the world shuts down.
constexpr int QuitRounds = 4;

std::unique_ptr<Settings> ReadSettings(Library& library, const std::vector<std::string>& overrides) {
    const Node document = library.Document("settings.yaml");
    if (!document)
        throw ContentError("settings.yaml is missing: the game's content was not found");
    auto settings = std::make_unique<Settings>(document);
    for (const std::string& assignment : overrides)
        settings->Override(assignment);
    return settings;
}

}

// The step lists get the bits 1, 2 and 4, so a component's stepLists is 5 when it is in the
// physics and late lists. currentWorld is set only in the body, so Current() does not give this
// world while its members are being built.
World::World(Environment given, WallClock& wallClock)
    : environment(std::move(given)), clock(wallClock), random(environment.seed),
      library(std::make_unique<Library>(*this, environment.contentFolders)),
      settings(ReadSettings(*library, environment.settings)), layers(library->Document("layers.yaml")["layers"]),
      scenes(std::make_unique<Scenes>(*this)), physicsSteps(&Component::OnPhysicsStep, 1),
      frameSteps(&Component::OnFrame, 2), lateSteps(&Component::OnLateFrame, 4) {
    if (currentWorld)
        throw std::logic_error("there is a world already");
    currentWorld = this;
}

// The order matters: Quit needs the scenes and systems, routines and calls go before the scenes
// that hold their owners, and systems go last, newest first. currentWorld stays set until then, so
// code run by these steps can still call Current().
World::~World() {
    Quit();
    scheduler.routines.clear();
    scheduler.calls.clear();
    scenes.reset();
    library.reset();
    while (!systems.empty())
        systems.pop_back();
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld)
        ThrowAbsent(typeid(World));
    return *currentWorld;
}

void World::RunFrame() {
    clock.wall.OnFrame(1.0 / 60);
    ++clock.frameCount;
    // At scale 0 the delta is 0: no time is added for physics steps and no delayed calls run, but
    // frame steps, late steps and systems still do.
    clock.delta = FrameSeconds * clock.scale;
    clock.time += clock.delta;
    clock.unsimulated += clock.delta;

    scenes->Serve();
    RunFirstFrames();
    RunSystems(Phase::Input);
    RunPhysicsSteps();
    RunSystems(Phase::AfterPhysics);

    RunFirstFrames();
    frameSteps.Run();
    RunSystems(Phase::Trees);
    if (clock.delta > 0)
        scheduler.RunDelayedCalls();
    scheduler.ResumeTimed();
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Animation);

    RunFirstFrames();
    lateSteps.Run();
    scheduler.Resume(Wait::Kind::FrameEnd);
    RunSystems(Phase::Presentation);

    // Objects destroyed by this frame's steps have stayed in place until here. The scheduler is
    // cleaned up afterwards, so that it also drops routines and calls whose owners have just gone.
    DestroyDoomed();
    scheduler.DropFinished();
    RunSystems(Phase::FrameEnd);
}

void World::SetFocused(bool value) {
    if (std::exchange(focused, value) == value)
        return;
    TellComponents([&](Component& component) { component.OnFocusChanged(value); });
    for (const auto& system : systems)
        Guarded(system.get(), [&] { system->OnFocusChanged(value); });
}

void World::SetSuspended(bool value) {
    if (std::exchange(suspended, value) != value)
        TellComponents([&](Component& component) { component.OnSuspended(value); });
}

void World::Quit() {
    if (std::exchange(quitting, true))
        return;
    TellComponents([](Component& component) { component.OnQuit(); });
    // Scene by scene, so that the persistent services are still there when the others go.
    for (int round = 0; round < QuitRounds; ++round) {
        for (const Scene* scene : scenes->All()) {
            for (SceneObject* root : scene->Roots())
                root->Destroy();
            DestroyDoomed();
        }
    }
    for (const auto& system : systems)
        Guarded(system.get(), [&] { system->OnQuit(); });
}

SceneObject& World::CreateObject(std::string name, Ref<Transform> parent) {
    SceneObject* above = parent ? &parent->GetOwner() : nullptr;
    // The object stays dormant until Refresh, so it has its name before anything on it wakes.
    // Without a parent it goes into the active scene.
    SceneObject& object = SceneObject::MakeDormant(above ? above->GetScene() : scenes->Active(), above);
    object.SetName(std::move(name));
    object.Refresh();
    return object;
}

SceneObject& World::Spawn(const SceneObject& original, Ref<Transform> parent) {
    SceneObject& copy = CopyDormant(original, parent);
    copy.Refresh();
    return copy;
}

SceneObject& World::Spawn(const SceneObject& original, Vec3 position, Quat rotation, Ref<Transform> parent) {
    SceneObject& copy = CopyDormant(original, parent);
    // Set before Refresh, so that waking components already find the final world pose.
    copy.GetTransform().SetPose(position, rotation);
    copy.Refresh();
    return copy;
}

SceneObject& World::CopyDormant(const SceneObject& original, Ref<Transform> parent) {
    SceneObject* above = parent ? &parent->GetOwner() : nullptr;
    // A copy may go directly under its original, but not deeper in the original's own branch.
    if (above && above != &original && above->IsUnder(original))
        throw std::logic_error(fmt::format("'{}' cannot be copied into itself", original.Path()));
    Copier copier;
    SceneObject& copy = original.CopyDormant(above ? above->GetScene() : scenes->Active(), above, copier);
    copier.CopyFields();
    return copy;
}

Ref<SceneObject> World::FindByName(std::string_view name) const {
    // For 'Canvas/Panel/Ok', an active object named Canvas is asked for its child 'Panel/Ok'. If
    // that is absent or inactive, the search goes on to the next Canvas.
    const size_t slash = name.find('/');
    Ref<SceneObject> found;
    Visit(Search::ActiveOnly, [&](SceneObject& object) {
        if (object.Name() == name.substr(0, slash))
            found = slash == name.npos ? object : object.FindChild(name.substr(slash + 1));
        if (found && !found->IsActive())
            found = nullptr;
        return !found;
    });
    return found;
}

Ref<SceneObject> World::FindByTag(std::string_view tag) const {
    Ref<SceneObject> found;
    Visit(Search::ActiveOnly, [&](SceneObject& object) {
        if (object.Tag() == tag)
            found = object;
        return !found;
    });
    return found;
}

std::vector<Ref<SceneObject>> World::FindAllByTag(std::string_view tag) const {
    std::vector<Ref<SceneObject>> found;
    Visit(Search::ActiveOnly, [&](SceneObject& object) {
        if (object.Tag() == tag)
            found.emplace_back(object);
        return true;
    });
    return found;
}

// A visitor that returns false ends the search across all scenes. Templates are not visited, as
// Scenes::All leaves them out.
void World::Visit(Search search, const std::function<bool(SceneObject&)>& visitor) const {
    for (const Scene* scene : scenes->All())
        for (const SceneObject* root : scene->Roots())
            if ((root->IsActive() || search == Search::IncludeInactive) && !root->Visit(search, visitor))
                return;
}

void World::Enlist(Component& component) {
    const TypeInfo::Steps steps = component.GetTypeInfo()->steps;
    // A component enlisted twice before it started is listed twice; RunFirstFrames checks
    // `started` again, so it still gets one first-frame step.
    if (!component.started)
        unstarted.emplace_back(component);
    if (steps.physics)
        physicsSteps.Add(component);
    if (steps.frame)
        frameSteps.Add(component);
    if (steps.lateFrame)
        lateSteps.Add(component);
}

void World::RunFirstFrames() {
    // Loops because a first-frame step may enlist more components; they form a new batch, sorted
    // on its own.
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
        // Must come before the sort, which dereferences the entries.
        EraseAbsent(batch);
        std::ranges::stable_sort(batch, {}, [](Ref<Component> component) { return component->GetTypeInfo()->order; });
        for (const Ref<Component> component : batch)
            if (component->running && !std::exchange(component->started, true))
                Guarded(component.Get(), [&] { component->OnFirstFrame(); });
    }
}

void World::RunPhysicsSteps() {
    // With 2.5 steps' worth of time unsimulated, two steps run and half a step is kept for the
    // next frame.
    for (; clock.unsimulated >= PhysicsStepSeconds; clock.unsimulated -= PhysicsStepSeconds) {
        RunFirstFrames();
        clock.inPhysicsStep = true;
        physicsSteps.Run();
        RunSystems(Phase::Physics);
        clock.inPhysicsStep = false;
    }
}

void World::RunSystems(Phase phase) {
    for (const auto& system : systems)
        Guarded(system.get(), [&] { system->Run(phase); });
}

void World::TellComponents(const std::function<void(Component&)>& tell) {
    for (const Ref<Component> component : FindAll<Component>())
        if (component->awake)
            Guarded(component.Get(), [&] { tell(*component); });
}

void World::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto singles = std::exchange(doomedComponents, {});

        // The steps may add children to a doomed branch or take some out of it, so each is gathered twice.
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<Ref<Component>> components = singles;
            for (const Ref<SceneObject> object : objects)
                if (object)
                    object->Visit(Search::IncludeInactive,
                                  [&](SceneObject& each) { return each.CollectOwn(components), true; });
            // In the second pass OnDestroyed reaches only newcomers, as `finished` is already set
            // for the rest.
            Retire(components);
        }

        for (const Ref<Component> component : singles)
            if (component)
                std::erase_if(component->owner->components, [&](auto& each) { return each.get() == component.Get(); });
        for (const Ref<SceneObject> object : objects) {
            // Absent when an earlier deletion took it along, as for a child doomed together with
            // its parent.
            if (object) {
                std::erase(object->Siblings(), object.Get());
                delete object.Get();
            }
        }
    }
}

void World::Retire(const std::vector<Ref<Component>>& components) {
    // All are marked and refreshed before the first OnDestroyed, so no destroy step runs while
    // part of the batch is still unmarked.
    for (const Ref<Component> component : components) {
        if (component) {
            component->doomed = true;
            component->Refresh();
        }
    }
    // A component that never woke gets no OnDestroyed.
    for (const Ref<Component> component : components)
        if (component && component->awake && !std::exchange(component->finished, true))
            Guarded(component.Get(), [&] { component->OnDestroyed(); });
}

}
