#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class Box;
class Camera;
class Image;
class Label;
}
class GameCamera;
class Health;

/// The battle's crosshair and target finder. Each physics step it looks along the line through the middle of the
/// screen, colours the crosshair by what lies there, shows the target's name and a health bar that floats over it,
/// and, with auto-aim on, tells the guns and the camera what to track and lock. It answers the weapons' questions of
/// where the aim is on screen and what the target is. Its reach and its patience with a wandering aim shrink with
/// the difficulty. The game camera moves the aim crosshair, and the zoom is read from it.
class Targetting : public engine::Component {
public:
    /// Comparable to the game camera's own kinds of zoom.
    enum class ZoomType { Hybrid, MoveCamera, FieldOfView };

    engine::LayerMask TargetLayer = engine::LayerMask::All();
    engine::Ref<engine::Box> AimCrosshair;
    engine::Ref<engine::Box> Center;
    engine::Ref<engine::Box> TargetHealth;
    engine::Ref<engine::Image> HealthBar;
    engine::Ref<engine::Label> Name;

    float targetHealthOffset = 5;
    float lockonRange = 150;
    float stickyTargetAmount = 500;
    bool UseLockOn = true;
    bool UseZoomLockOn = true;

    /// Taken from the game camera and its zoom control each physics step; a distance of 0 means not zoomed.
    ZoomType zoomType = ZoomType::Hybrid;
    float ZoomDistance = 0;

    static void Describe(engine::TypeBuilder<Targetting>& type);

    engine::Ref<engine::Transform> CurrentTarget() const { return curTarget; }
    bool Locked() const { return locked; }

    void Toggle(bool value);
    void LockAim(engine::Ref<engine::Transform> target);
    void ResetTarget();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void ReadAutoAim();
    void ReadZoom();
    bool FollowsTargets() const { return UseLockOn || (UseZoomLockOn && ZoomDistance != 0); }
    void SetColor(engine::Color color, bool bar);
    void ShowHealth(bool shown);
    engine::Vec2 CenterPoint() const;
    void EventManager_OnRequestTargettingLocation(const engine::Callback<void(engine::Vec2)>& answer);
    void EventManager_OnRequestTarget(const engine::Callback<void(engine::Ref<engine::Transform>)>& answer);

    engine::Ref<engine::Transform> curTarget;
    engine::Ref<Health> curHealth;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<GameCamera> gameCamera;
    engine::Ref<engine::Image> aim;
    float distance = 0;
    float targetSize = 0;
    bool locked = false;
    engine::Vec3 PreviousAimCrosshairPos;
};
