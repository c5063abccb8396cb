/*
 * Builds a small studio world, then for each TankType but None puts a hull and a gun together in
 * it, lets them run some frames, aims the camera at their bounds and saves a picture. One Studio
 * serves all vehicles, so each is destroyed before the next is built. Objects are written as short
 * YAML texts and go through the library's expander and the object builder. The node and clip
 * checks only log what is missing and the picture is still taken; only a missing model skips the
 * vehicle.
 */
#include "Gallery.h"

#include "Session.h"
#include "app/Game.h"
#include "core/types/GameEnums.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/content/Library.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

namespace Playtest {

using namespace engine;

namespace {

constexpr glm::ivec2 PictureSize{960, 640};
constexpr float FieldOfView = 32;

/// How far into its walk a walker is caught, with one foot off the ground.
constexpr double StrideSeconds = 0.3;

/// The camera stands this many times the vehicle's size away; further for a tall one, which fills the height.
constexpr float Distance = 1.4f;
constexpr float TallDistance = 1.75f;

const std::vector<std::string> TankNodes{"Hull",     "LeftTrack", "RightTrack",  "Sprocket",
                                         "GunMount", "FlagMount", "CameraPoint", "Exhausts"};
const std::vector<std::string> WalkerNodes{"Hull", "GunMount", "FlagMount", "CameraPoint"};
const std::vector<std::string> GunNodes{"Turret", "Barrel", "Recoil", "Muzzles", "SpecialMount"};
// A walker's hull must have all three, though only Walk is played here.
const std::vector<std::string> Clips{"Idle", "Walk", "Death"};

// Gives null when no object has exactly this name. Inactive objects count as well, so a hidden
// node is not reported as missing.
Ref<SceneObject> FindNamed(const SceneObject& root, std::string_view name) {
    Ref<SceneObject> found;
    root.Visit(Search::IncludeInactive, [&](SceneObject& object) {
        if (object.Name() == name)
            found = &object;
        return !found;
    });
    return found;
}

/// An empty scene with a ground, a sun and a camera, in which vehicles are put together one at a time.
class Studio {
public:
    explicit Studio(const Environment& environment) : world(environment, clock) {
        Taldorin::InstallGame(world);
        // Build puts its objects into the active scene, so the scene has to be there before the
        // first call.
        world.GetScenes().AddEmpty("Gallery");
        world.Get<Stage>().AntiAliasing = 4;
        Build("{Atmosphere: {SunBearing: 118, SunHeight: 36}}");
        // Not much larger, or the ground would be too big to take shadows.
        MeshRenderer& ground = *Build("{rotation: [90, 0, 0], scale: 40, MeshRenderer: {}}").Find<MeshRenderer>();
        // The square is 2 m wide and is scaled by 40, so the ground measures 80 m a side; the turn
        // of 90 degrees about x lays it flat.
        ground.SetMesh(square);
        ground.OwnMaterial().SetColor("_Color", {0.45f, 0.5f, 0.36f});
        camera = Build("{Camera: {FieldOfView: " + std::to_string(FieldOfView) + "}}").Find<Camera>();
    }

    /// True when the picture was written.
    bool Photograph(const std::string& name, const std::filesystem::path& file) {
        const std::string folder = "vehicles/" + name;
        const Ref<Model> hullModel = FindModel(folder + "/Hull");
        // FindModel has already logged the missing model. Nothing has been built yet, so there is
        // nothing to take down. When the hull is missing, the gun is not looked for and gets no
        // message of its own.
        if (!hullModel || !FindModel(folder + "/Gun"))
            return false;
        // Only a hull with a Walk clip gets an Animator, with a graph of that single looping
        // state. The text stays empty otherwise, which further down also decides how many frames
        // run before the camera is aimed.
        const std::string animator =
            hullModel->FindClip("Walk")
                ? ", Animator: {Clips: " + folder + "/Hull, Graph: {States: [{Name: Walk, Loop: true}]}}"
                : "";
        SceneObject& hull = Build("{name: " + name + ", model: " + folder + "/Hull" + animator + "}");
        SceneObject& gun = Build("{name: Gun, model: " + folder + "/Gun}");
        // A hull counts as a walker when it has no LeftTrack node. A tracked hull that lacks this
        // node is therefore checked for legs and clips, and the messages speak of a walker.
        const bool walks = !FindNamed(hull, "LeftTrack");
        CheckNodes(hull, walks ? WalkerNodes : TankNodes, folder + "/Hull");
        if (walks)
            CheckWalker(hull, *hullModel, folder + "/Hull");
        CheckNodes(gun, GunNodes, folder + "/Gun");
        // Only guns of vehicles whose names start this way need the extra node; other walkers are
        // not checked for it.
        if (name.starts_with("Mech_") || name.starts_with("Boss_Mech_"))
            CheckNodes(gun, {"mech_glow"}, folder + "/Gun");
        // The gun keeps its local pose, so it sits on the mount rather than where it was built.
        // Without a mount it stays a separate object in the scene, and the picture shows it there.
        if (const Ref<SceneObject> mount = FindNamed(hull, "GunMount"))
            gun.SetParent(&mount->GetTransform(), Keep::LocalPose);

        RunFrames(animator.empty() ? 1 : static_cast<int>(StrideSeconds / FrameSeconds));
        // The bounds are measured after the stride has run, so that they fit the pose in the
        // picture and not the pose at rest. The gun must be mounted by then too, or it would not
        // be among the hull's children and would be left out of the framing.
        Frame(hull);
        RunFrames(2);
        SaveScreenshot(world, file);
        gun.Destroy();
        hull.Destroy();
        RunFrames(1);
        return true;
    }

private:
    // Adds the object, reads its fields and then wakes it, in that order, so that it wakes with
    // the values written in the YAML. The reference is good only until the object is destroyed.
    SceneObject& Build(const std::string& yaml) {
        const Node written = Node::Parse(yaml, "gallery");
        ObjectBuilder builder(world, world.GetScenes().Active());
        SceneObject& object = builder.Add(world.GetLibrary().GetExpander().Expand(written));
        builder.ReadFields();
        builder.Wake();
        return object;
    }

    Ref<Model> FindModel(const std::string& path) {
        const Ref<Model> model = world.GetLibrary().FindAsset<Model>(path);
        if (!model)
            LogError("models/{}: there is no such model", path);
        return model;
    }

    static void CheckWalker(const SceneObject& hull, const Model& model, const std::string& path) {
        // Either name will do: one stands for a leg of a pair, the other for a front leg.
        if (!FindNamed(hull, "LeftThigh") && !FindNamed(hull, "FrontLeftThigh"))
            LogError("models/{}: a walker needs the nodes of its legs", path);
        for (const std::string& clip : Clips)
            if (!model.FindClip(clip))
                LogError("models/{}: a walker needs the clip '{}'", path, clip);
    }

    static void CheckNodes(const SceneObject& root, const std::vector<std::string>& names, const std::string& path) {
        for (const std::string& name : names)
            if (!FindNamed(root, name))
                LogError("models/{}: it has no node '{}'", path, name);
    }

    /// Aims the camera at the vehicle from its front right, a little above.
    void Frame(const SceneObject& vehicle) {
        // Empty until the first renderer with a mesh, so that the box starts from that mesh and is
        // not stretched to take in the origin. With no mesh at all the camera stays where it was.
        std::optional<Bounds> bounds;
        for (const Ref<MeshRenderer>& renderer : vehicle.FindAllInChildren<MeshRenderer>())
            if (renderer->GetMesh())
                bounds = bounds ? bounds->Merged(renderer->WorldBounds()) : renderer->WorldBounds();
        if (!bounds)
            return;
        const Vec3 size = bounds->Size();
        // A vehicle of 4 x 2 x 4 m has a diagonal of 6 m and is not tall, as 2 is below 3.2, so
        // the camera stands 8.4 m from its center. One of 4 x 4 x 2 m has the same diagonal but is
        // tall, and gets 10.5 m.
        const bool isTall = size.y > 0.8f * std::max(size.x, size.z);
        const Vec3 direction = Normalized(Vec3(0.8f, 0.38f, 1));
        const Vec3 eye = bounds->center + direction * Length(size) * (isTall ? TallDistance : Distance);
        // The direction runs from the vehicle to the camera, so the camera looks along its
        // opposite.
        camera->GetTransform().SetPose(eye, LookRotation(-direction));
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            world.RunFrame();
    }

    /// A square of 2 m facing its object's -z, which outlives the world that draws it.
    Mesh square{
        {{{-1, -1, 0}, {0, 0, -1}}, {{-1, 1, 0}, {0, 0, -1}}, {{1, 1, 0}, {0, 0, -1}}, {{1, -1, 0}, {0, 0, -1}}},
        {0, 1, 2, 0, 2, 3}};
    // Declared before the world, which is constructed with it and is destroyed first.
    VirtualClock clock;
    World world;
    Ref<Camera> camera;
};

}

nlohmann::json WriteGallery(const Environment& environment, const std::filesystem::path& folder) {
    // Declared before the studio, so that the folder outlives the world that has its data there.
    const ScratchFolder save("gallery");
    Environment studioEnvironment = environment;
    studioEnvironment.dataFolder = save.Path();
    studioEnvironment.screenSize = PictureSize;
    Studio studio(studioEnvironment);
    int pictures = 0;
    // Photograph gives a bool, which adds one for a picture and nothing for a vehicle that was
    // skipped.
    for (const TankType type : EnumValues<TankType>())
        if (type != TankType::None)
            pictures += studio.Photograph(EnumName(type), folder / (EnumName(type) + ".png"));
    return {{"pictures", pictures}};
}

}
