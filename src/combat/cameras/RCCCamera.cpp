/*
 * Turns a wanted yaw into the camera's rotation and position each frame. RegisterPlayer sets the
 * followed point, its body and the scale, and snaps the camera behind; afterwards DoLogic or
 * DoLockLogic picks a heading, Follow sets the rotation and Place the position. Place also eases
 * the crosshair and the pitch offset, stops short of obstacles and ends by fading scenery in the
 * view. Distances along the heading are signed: currentHitDistance is positive behind the pivot
 * and negative ahead of it, which is how a zoom moves forward.
 */
#include "combat/cameras/RCCCamera.h"

#include "combat/cameras/SeeThrough.h"
#include "combat/vehicles/ShipInfo.h"
#include "core/events/EventManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"

using namespace engine;

namespace {

/// The speed, in units a second, that gives the widest view, and the speed from which the yaw follows fully.
constexpr float WidestViewSpeed = 50;
constexpr float FullDampingSpeed = 40 / 3.0f;
constexpr float MostDamping = 3;

/// How fast the crosshair and the pitch offset ease when not zoomed.
constexpr float UnzoomedRate = 5;

/// The camera stops this far short of an obstacle, and a zoom stops this far short of its distance.
constexpr float ObstacleMargin = 1;
constexpr float ZoomReachMargin = 4.5f;

/// A zoomed crosshair's aim mark sits this far below its centre.
constexpr float ZoomedAimDrop = 1;

/// A ray that passes a see-through thing goes on from just beyond where it met it, a few times at most.
constexpr float PassOver = 0.05f;
constexpr int MostPassedOver = 6;

/// Scenery this close to the vehicle is its cover, and is left solid.
constexpr float CoverDistance = 2;

// 0 looks along +z and 90 along +x, within -180..180; the slope is ignored.
float YawOf(const Transform& transform) {
    const Vec3 ahead = transform.Forward();
    return std::atan2(ahead.x, ahead.z) * RadiansToDegrees;
}

Quat Yawed(float degrees) {
    return FromEuler({0, degrees, 0});
}

/// Moves an interface element so that its middle stands at this screen height.
void SetScreenHeight(Transform& element, float x, float y) {
    Box* box = Box::Around(element.GetOwner());
    if (!box)
        return;
    const Vec2 now = box->ScreenRect().Center();
    // Screen pixels for each unit of the box: at a scale of 2, a move of 30 pixels changes the
    // offset by 15.
    const float scale = box->Size().y != 0 ? box->ScreenRect().size.y / box->Size().y : 1;
    box->SetOffset(box->Offset() + (Vec2(x, y) - now) / (scale != 0 ? scale : 1.0f));
}

}

void RCCCamera::Describe(TypeBuilder<RCCCamera>& type) {
    type.Order(200);
    type.Field("LayerMask", &RCCCamera::LayerMask);
    type.Field("cam", &RCCCamera::cam);
    type.Field("distance", &RCCCamera::distance);
    type.Field("RotationOffset", &RCCCamera::RotationOffset);
    type.Field("CurrentMovementRotation", &RCCCamera::CurrentMovementRotation);
    type.Field("height", &RCCCamera::height);
    type.Field("yaw", &RCCCamera::yaw);
    type.Field("heightOffset", &RCCCamera::heightOffset);
    type.Field("rotationDamping", &RCCCamera::rotationDamping);
    type.Field("useSmoothRotation", &RCCCamera::useSmoothRotation);
    type.Field("FieldOfView", &RCCCamera::FieldOfView);
    type.Field("minimumFOV", &RCCCamera::minimumFOV);
    type.Field("maximumFOV", &RCCCamera::maximumFOV);
    type.Field("CrosshairCenter", &RCCCamera::CrosshairCenter);
    type.Field("AimCrosshair", &RCCCamera::AimCrosshair);
    type.Field("desiredRotXOffset", &RCCCamera::desiredRotXOffset);
    type.Field("ZoomDamp", &RCCCamera::ZoomDamp);
    type.Field("ZoomDistance", &RCCCamera::ZoomDistance);
    type.Field("FramedRise", &RCCCamera::FramedRise);
    type.Field("SeeThroughLayers", &RCCCamera::SeeThroughLayers);
    type.Field("SeeThroughReach", &RCCCamera::SeeThroughReach);
    type.Method("ForceSnap", &RCCCamera::ForceSnap);
}

void RCCCamera::OnWake() {
    if (!cam)
        cam = GetOwner().FindInChildren<Camera>(Search::IncludeInactive);
}

void RCCCamera::OnEnabled() {
    EventManager::OnTargetLocked.Add(this, &RCCCamera::EventManager_OnTargetLocked);
    EventManager::OnRegisterPlayer.Add(this, &RCCCamera::RegisterPlayer);
}

void RCCCamera::OnDisabled() {
    EventManager::OnTargetLocked.Remove(this, &RCCCamera::EventManager_OnTargetLocked);
    EventManager::OnRegisterPlayer.Remove(this, &RCCCamera::RegisterPlayer);
}

void RCCCamera::EventManager_OnTargetLocked(Ref<Transform> locked) {
    target = locked ? Ref<Transform>(locked->Root()) : nullptr;
}

void RCCCamera::RegisterPlayer(Ref<Transform> vehicle) {
    if (!vehicle)
        return;
    const Ref<ShipInfo> info = vehicle->GetOwner().FindInChildren<ShipInfo>();
    playerCar = info && info->CameraPoint ? info->CameraPoint : vehicle;
    playerRigid = vehicle->GetOwner().Find<Body>();
    // Starts from the vehicle's heading, or the camera would swing from the snap to the old yaw.
    yaw = YawOf(*playerCar);
    const float rise = playerCar->Position().y - vehicle->Position().y;
    // The square root softens the growth, and the floor of 1 keeps lower vehicles from being
    // followed closer: a rise of 6 at a FramedRise of 1.5 gives sqrt(4) = 2. ForceSnap uses the
    // result, so this comes first.
    frameScale = FramedRise > 0 ? std::sqrt(std::max(1.0f, rise / FramedRise)) : 1;
    ForceSnap();
}

void RCCCamera::ForceSnap() {
    if (!playerCar)
        return;
    if (!playerRigid)
        playerRigid = playerCar->GetOwner().FindInParents<Body>();
    const Vec3 at = playerCar->Position();
    const Vec3 back = Yawed(YawOf(*playerCar)) * Vec3(0, 0, -distance * frameScale);
    GetTransform().SetPosition(at + back + Vec3(0, height * frameScale, 0));
    GetTransform().LookAt(at + Vec3(0, heightOffset, 0));
    Vec3 euler = GetTransform().Euler();
    euler.z = 0;
    GetTransform().SetEuler(euler);
}

void RCCCamera::OnFirstFrame() {
    if (!playerRigid && playerCar)
        ForceSnap();
    if (CrosshairCenter)
        if (Box* box = Box::Around(CrosshairCenter->GetOwner()))
            currentHeight = defaultHeight = box->ScreenRect().Center().y;
    // Place rewrites RotationOffset.x on each frame, so its configured value is kept here as what
    // an ended zoom eases back to.
    defaultRotXOffset = currentRotXOffset = RotationOffset.x;
    currentHitDistance = distance * frameScale;
    screenHeight = static_cast<float>(GetWorld().Get<Screen>().Height());
    desiredHeight = screenHeight / 2;
}

void RCCCamera::OnFrame() {
    if (!playerCar || !cam)
        return;
    const float speed = playerRigid ? Length(playerRigid->Velocity()) : 0;
    cam->FieldOfView = FieldOfView != 0 ? FieldOfView : Lerp(minimumFOV, maximumFOV, Clamp01(speed / WidestViewSpeed));
}

void RCCCamera::DoLogic() {
    if (!playerCar || !playerRigid)
        return;
    // Standing still gives a damping of 0: the camera holds its heading while yaw keeps collecting
    // turns. At half of FullDampingSpeed it is 1.5, which closes 3% of the gap in a frame of 0.02
    // seconds.
    if (useSmoothRotation)
        rotationDamping = Lerp(0, MostDamping, Clamp01(Length(playerRigid->Velocity()) / FullDampingSpeed));
    Follow(LerpAngle(YawOf(GetTransform()), yaw, rotationDamping * DeltaTime()));
}

void RCCCamera::DoLockLogic() {
    if (!playerCar || !target || !playerRigid)
        return;
    const Vec3 toTarget = target->Position() - GetTransform().Position();
    // yaw - lastYaw is what the player has turned since the lock: a target at 45 degrees, with yaw
    // gone from 30 to 40, gives 55.
    const float lockYaw = std::atan2(toTarget.x, toTarget.z) * RadiansToDegrees - (lastYaw - yaw);
    // Unzoomed, the heading is taken at once; a farther zoom turns more slowly, by 3 * 0.02 / (30
    // / 1.5) = 0.003 of the gap for a ZoomDistance of 30.
    const float share = ZoomDistance != 0 ? Clamp01(rotationDamping * DeltaTime() / (ZoomDistance / 1.5f)) : 1;
    Follow(LerpAngle(YawOf(GetTransform()), lockYaw, share));
}

void RCCCamera::Follow(float followYaw) {
    const Quat turn = Yawed(followYaw);
    // The offset and the pitch turn only the view; Place gets the yaw alone, so looking up or down
    // does not move the camera. The offset's x is the one that Place left on the last frame.
    GetTransform().SetRotation(turn * FromEuler(RotationOffset) * FromEuler(CurrentMovementRotation));
    Place(turn);
}

void RCCCamera::FollowScreenHeight() {
    const float now = static_cast<float>(GetWorld().Get<Screen>().Height());
    // screenHeight is 0 until the first frame, and a new height of 0 would wipe out the stored
    // heights. From 720 to 1080 the scale is 1.5, so 400 becomes 600.
    if (now == screenHeight || screenHeight <= 0 || now <= 0)
        return;
    const float scale = now / std::exchange(screenHeight, now);
    currentHeight *= scale;
    defaultHeight *= scale;
    desiredHeight *= scale;
}

void RCCCamera::PlaceCrosshair(float crosshairHeight) {
    if (!CrosshairCenter)
        return;
    Box* center = Box::Around(CrosshairCenter->GetOwner());
    const float x = center ? center->ScreenRect().Center().x : 0;
    SetScreenHeight(*CrosshairCenter, x, currentHeight);
    if (AimCrosshair) {
        SetScreenHeight(*AimCrosshair, x, crosshairHeight);
        if (Box* aim = Box::Around(AimCrosshair->GetOwner()))
            EventManager::AimPositionChanged(aim->ScreenRect().Center());
    }
}

void RCCCamera::Place(Quat turn) {
    const Vec3 pivot = playerCar->Position() + Vec3(0, height * frameScale, 0);
    const bool zoomed = ZoomDistance != 0;
    const float rate = (zoomed ? ZoomDamp : UnzoomedRate) * DeltaTime();
    // Comes before the easing, so that current and wanted heights are in pixels of the same
    // screen.
    FollowScreenHeight();
    currentRotXOffset = Lerp(currentRotXOffset, zoomed ? desiredRotXOffset : defaultRotXOffset, rate);
    currentHeight = Lerp(currentHeight, zoomed ? desiredHeight : defaultHeight, rate);
    RotationOffset.x = currentRotXOffset;
    PlaceCrosshair(zoomed ? currentHeight - ZoomedAimDrop : currentHeight);

    const Vec3 ahead = turn * Axis::Forward;
    Vec3 direction = -ahead;
    float reach = distance * frameScale;
    if (zoomed) {
        direction = ZoomDistance > 0 ? ahead : -ahead;
        reach = std::abs(ZoomDistance) - ZoomReachMargin;
    }
    const auto hit = reach > 0 ? FindObstacle({pivot, direction}, reach) : std::optional<Hit>();
    // An obstacle acts at once, while the way back is eased. A wall 4 behind gives 3; one 10 ahead
    // in a forward zoom gives -9, which is 9 ahead. With no hit, a distance of 6 and a
    // ZoomDistance of 30 ease toward -24.
    if (hit)
        currentHitDistance = ZoomDistance > 0 ? ObstacleMargin - hit->distance : hit->distance - ObstacleMargin;
    else
        currentHitDistance = Lerp(currentHitDistance, distance * frameScale - ZoomDistance, rate);
    GetTransform().SetPosition(pivot - ahead * currentHitDistance);
    ClearView();
}

std::optional<Hit> RCCCamera::FindObstacle(const Ray& ray, float reach) {
    Physics& physics = GetWorld().Get<Physics>();
    float passed = 0;
    for (int pass = 0; pass < MostPassedOver; ++pass) {
        std::optional<Hit> hit =
            physics.CastRay({ray.origin + ray.direction * passed, ray.direction}, reach - passed, LayerMask);
        if (!hit)
            return hit;
        // The ray began at passed, so this measures from the pivot again: a tree met at 2 restarts
        // it at 2.05, and a wall 1.95 further on is at 4.
        hit->distance += passed;
        if (!hit->collider->GetOwner().FindInParents<SeeThrough>())
            return hit;
        passed = hit->distance + PassOver;
        if (passed >= reach)
            break;
    }
    return std::nullopt;
}

void RCCCamera::ClearView() {
    std::vector<Ref<SeeThrough>> inTheWay;
    if (SeeThroughLayers != engine::LayerMask() && playerCar) {
        Physics& physics = GetWorld().Get<Physics>();
        const Vec3 eye = GetTransform().Position();
        const Vec3 toCar = playerCar->Position() - eye;
        const float length = std::max(0.0f, Length(toCar) - CoverDistance);
        const Vec3 along = Normalized(toCar);
        // Spheres a reach apart cover the line, the last one clamped to its end: a length of 8 and
        // a reach of 3 test 0, 3, 6 and 8. SeeThroughReach must be above 0, as it is the loop's
        // step.
        for (float at = 0;; at += SeeThroughReach) {
            // Looked for no higher than the point followed, where a tree's trunk stands under its crown.
            Vec3 point = eye + along * std::min(at, length);
            point.y = std::min(point.y, playerCar->Position().y);
            for (const Ref<Collider>& collider : physics.Overlap(point, SeeThroughReach, SeeThroughLayers))
                if (const Ref<SeeThrough> thing = collider->GetOwner().FindInParents<SeeThrough>())
                    if (std::ranges::find(inTheWay, thing) == inTheWay.end())
                        inTheWay.push_back(thing);
            if (at >= length)
                break;
        }
    }
    for (const Ref<SeeThrough>& thing : inTheWay)
        if (std::ranges::find(faded, thing) == faded.end())
            faded.push_back(thing);
    // Ease moves the opacity, so it has to run once a frame for each listed thing, in the way or
    // not. A thing leaves the list when it is gone or solid again.
    std::erase_if(faded, [&](const Ref<SeeThrough>& thing) {
        return !thing || !thing->Ease(std::ranges::find(inTheWay, thing) != inTheWay.end(), DeltaTime());
    });
}
