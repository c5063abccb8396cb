#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace engine {
class Body;
class Camera;
struct Hit;
struct Ray;
}

class SeeThrough;

/// Follows the player's vehicle from behind at a distance and height after a yaw that others steer, keeps in front
/// of obstacles behind it, widens its view with speed, moves forward and raises the crosshair while zoomed, and
/// turns to keep a locked target ahead.
class RCCCamera : public engine::Component {
public:
    /// What blocks the camera.
    engine::LayerMask LayerMask;
    engine::Ref<engine::Transform> playerCar;
    engine::Ref<engine::Body> playerRigid;
    engine::Ref<engine::Camera> cam;
    float distance = 6;

    /// Degrees, after the yaw; its x follows the zoom.
    engine::Vec3 RotationOffset{0};

    /// Degrees, applied last; its x is the player's pitch.
    engine::Vec3 CurrentMovementRotation{0};
    float height = 2;
    float yaw = 0;
    float heightOffset = 0.75f;
    float rotationDamping = 3;

    /// Derives the yaw damping from the vehicle's speed.
    bool useSmoothRotation = true;

    /// A fixed field of view; 0 lets the speed choose it between the two below.
    float FieldOfView = 0;
    float minimumFOV = 50;
    float maximumFOV = 70;
    float currentHitDistance = 0;
    engine::Ref<engine::Transform> target;
    float lastYaw = 0;

    /// The crosshair's centre and its aim mark, on the interface.
    engine::Ref<engine::Transform> CrosshairCenter;
    engine::Ref<engine::Transform> AimCrosshair;
    float currentHeight = 0;
    float defaultHeight = 0;
    float desiredHeight = 0;
    float desiredRotXOffset = 3;
    float ZoomDamp = 10;

    /// The active zoom level's distance forward; 0 when not zoomed.
    float ZoomDistance = 0;

    /// How high above its vehicle's root the camera point of the vehicle that `distance` and `height` were chosen
    /// for stands. A vehicle whose point stands higher, a walker of 6 m, is followed from as much further and
    /// higher, so that it fills the view as that one does, feet and all. 0 follows every vehicle alike.
    float FramedRise = 0;

    /// Where scenery that the camera looks through stands, and how far from the line between the camera and the
    /// vehicle, under it, it still fades: far enough for a tree whose trunk stands aside to fade its crown.
    engine::LayerMask SeeThroughLayers;
    float SeeThroughReach = 3;

    /// Shared by every camera of the kind, and reset when one starts.
    static inline float currentRotXOffset = 0;

    static void Describe(engine::TypeBuilder<RCCCamera>& type);

    void SetHeight(float value) { currentHeight = value; }
    void SetDefaultHeight(float value) { defaultHeight = value; }

    /// Follows the vehicle's camera point, and jumps behind it.
    void RegisterPlayer(engine::Ref<engine::Transform> vehicle);
    void ForceSnap();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override { DoLogic(); }

    virtual void DoLogic();
    virtual void DoLockLogic();

private:
    void Follow(float followYaw);
    void Place(engine::Quat turn);
    void PlaceCrosshair(float crosshairHeight);
    /// The crosshair's heights are in pixels of the screen: a window that changes size takes them along.
    void FollowScreenHeight();

    /// The nearest obstacle along the ray, passing over what the camera looks through.
    std::optional<engine::Hit> FindObstacle(const engine::Ray& ray, float reach);

    /// Fades what stands between the camera and the point that it follows, and shows again what no longer does.
    void ClearView();
    void EventManager_OnTargetLocked(engine::Ref<engine::Transform> locked);

    /// What `distance` and `height` are multiplied by for the present vehicle.
    float defaultRotXOffset = 0;
    float frameScale = 1;
    /// The screen's height that the crosshair's heights were measured on.
    float screenHeight = 0;
    std::vector<engine::Ref<SeeThrough>> faded;
};
