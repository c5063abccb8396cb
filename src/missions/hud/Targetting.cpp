/*
 * Finds what the crosshair points at, holds on to it and tells the rest of the game through
 * EventManager. OnPhysicsStep casts a ray through the centre point and sets curTarget, curHealth
 * and distance; OnFrame uses them to keep the health display over the target, or lets go through
 * ResetTarget. The flag locked makes a lock be announced once, until ResetTarget clears it. Other
 * code can ask for the aim point or the target through two request events.
 */
#include "missions/hud/Targetting.h"

#include "combat/cameras/CameraZoom.h"
#include "combat/cameras/GameCamera.h"
#include "combat/damage/Health.h"
#include "combat/vehicles/CharacterShip.h"
#include "core/data/ShipDataObject.h"
#include "core/events/EventManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/loading/LoadInScenes.h"

using namespace engine;

namespace {

/// The size of a target whose model gives none.
constexpr float DefaultTargetSize = 25;

/// Reach and patience at Normal, and what each step of difficulty takes from them.
constexpr float NormalRange = 200;
constexpr float RangePerDifficulty = 50;
constexpr float StickyPerDifficulty = 200;

/// The distance at which the screen offsets below hold as they are.
constexpr float ReferenceDistance = 150;
constexpr float HealthLift = 10;
constexpr float AimLift = 3;
constexpr float HybridZoomLift = 3;

const Color Enemy{1, 0, 0, 1};
const Color Friend{0, 1, 0, 1};

// Left squared to spare a root, so it must be compared with a squared range.
float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

Vec3 OnScreen(Vec3 point) {
    return {point.x, point.y, 0};
}

}

void Targetting::Describe(TypeBuilder<Targetting>& type) {
    type.Field("TargetLayer", &Targetting::TargetLayer);
    type.Field("AimCrosshair", &Targetting::AimCrosshair);
    type.Field("Center", &Targetting::Center);
    type.Field("TargetHealth", &Targetting::TargetHealth);
    type.Field("HealthBar", &Targetting::HealthBar);
    type.Field("Name", &Targetting::Name);
    type.Field("targetHealthOffset", &Targetting::targetHealthOffset);
    type.Field("lockonRange", &Targetting::lockonRange);
    type.Field("stickyTargetAmount", &Targetting::stickyTargetAmount);
    type.Field("UseLockOn", &Targetting::UseLockOn);
    type.Field("UseZoomLockOn", &Targetting::UseZoomLockOn);
    type.Field("zoomType", &Targetting::zoomType);
    type.Field("ZoomDistance", &Targetting::ZoomDistance);
    type.Method("Toggle", &Targetting::Toggle);
    type.Method("LockAim", &Targetting::LockAim);
    type.Method("ResetTarget", &Targetting::ResetTarget);
}

void Targetting::OnEnabled() {
    ReadAutoAim();
    EventManager::OnToggleTargeting.Add(this, &Targetting::Toggle);
    EventManager::OnRequestTargettingLocation.Add(this, &Targetting::EventManager_OnRequestTargettingLocation);
    EventManager::OnRequestTarget.Add(this, &Targetting::EventManager_OnRequestTarget);
    ShowHealth(false);
    // The check for wandering in OnFrame measures from this point, so it needs a real starting
    // value.
    if (AimCrosshair)
        PreviousAimCrosshairPos = AimCrosshair->GetTransform().Position();
}

void Targetting::OnDisabled() {
    EventManager::OnToggleTargeting.Remove(this, &Targetting::Toggle);
    EventManager::OnRequestTargettingLocation.Remove(this, &Targetting::EventManager_OnRequestTargettingLocation);
    EventManager::OnRequestTarget.Remove(this, &Targetting::EventManager_OnRequestTarget);
}

void Targetting::OnFirstFrame() {
    ReadAutoAim();
    mainCam = Camera::Main(GetWorld());
    if (AimCrosshair)
        aim = AimCrosshair->GetOwner().Find<Image>();
    const int difficulty = LoadInScenes::Instance().Difficulty;
    // Replaces any range set in content: difficulty 0 gives 200 and difficulty 2 gives 100. The
    // sticky amount is instead lowered from its set value, so this step must run only once.
    lockonRange = NormalRange - RangePerDifficulty * static_cast<float>(difficulty);
    stickyTargetAmount -= StickyPerDifficulty * static_cast<float>(difficulty);
}

void Targetting::ReadAutoAim() {
    UseLockOn = Account::Instance().AutoAim();
    // With auto-aim off, listeners are told to drop any lock they still hold.
    if (!UseLockOn)
        EventManager::TargetLocked(nullptr);
}

void Targetting::Toggle(bool value) {
    // Only the lock is let go. The current target stays, and its health display goes on following
    // it.
    UseLockOn = value;
    if (!value)
        EventManager::TargetLocked(nullptr);
}

void Targetting::LockAim(Ref<Transform> target) {
    // Set even when FollowsTargets says no, so that OnPhysicsStep does not call this again on each
    // step.
    locked = true;
    if (FollowsTargets())
        EventManager::TargetLocked(target);
}

Vec2 Targetting::CenterPoint() const {
    return Center ? Vec2(Center->GetTransform().Position()) : Vec2(0);
}

void Targetting::ReadZoom() {
    // The game camera holds the zoom that its zoom control set; the crosshair keeps a copy for its lock-on.
    if (!gameCamera)
        if (const Ref<SceneObject> rig = GetWorld().FindByTag("GameCamera"))
            gameCamera = rig->Find<GameCamera>();
    // Without a game camera the last zoom values stay in use.
    if (!gameCamera)
        return;
    ZoomDistance = gameCamera->ZoomDistance;
    // The cast goes by number, so the values of zoomtype must match those of ZoomType.
    if (const Ref<CameraZoom> zoom = gameCamera->GetOwner().Find<CameraZoom>())
        zoomType = static_cast<ZoomType>(zoom->zoomtype);
}

void Targetting::OnPhysicsStep() {
    ReadZoom();
    if (!mainCam)
        mainCam = Camera::Main(GetWorld());
    if (!mainCam)
        return;
    const std::optional<Hit> hit =
        GetWorld().Get<Physics>().CastRay(mainCam->ScreenRay(CenterPoint()), lockonRange, TargetLayer);
    if (!hit) {
        // A miss does not drop a held target; OnFrame decides that. The crosshair turns white only
        // when nothing is held.
        if (!curTarget)
            SetColor(Colors::White, false);
        return;
    }
    // The root is taken so that a hit on any part counts as a hit on the whole object.
    Transform& root = hit->collider->GetTransform().Root();
    curTarget = root;
    if (const Ref<CharacterShip> ship = root.GetOwner().Find<CharacterShip>()) {
        targetSize = ship->ShipSize();
        if (Name) {
            const Ref<ShipDataObject> data = ship->Data();
            Name->GetOwner().SetActive(data != nullptr);
            if (data)
                Name->SetText(data->DisplayName());
        }
    }
    // A size of 0 would make the sticky limit in OnFrame 0, and the target would be lost at the
    // slightest wander.
    if (targetSize == 0)
        targetSize = DefaultTargetSize;
    curHealth = root.GetOwner().Find<Health>();
    if (curHealth)
        ShowHealth(true);

    SceneObject& struck = hit->collider->GetOwner();
    // The layer is read from the object that was struck, not from its root. An ally gets the
    // friendly colour and is never locked here.
    if (struck.Layer() == GetWorld().GetLayers().Index("Ally")) {
        SetColor(Friend, true);
    } else {
        const Ref<Health> health = curHealth ? curHealth : struck.FindInParents<Health>();
        // Scenery without health leaves before any event is sent. It is curTarget only until
        // OnFrame sees that curHealth is missing and resets.
        if (!health) {
            SetColor(Colors::White, false);
            return;
        }
        if (health->IsAlive()) {
            SetColor(Enemy, true);
            // Without this test the lock would be announced again on each step that hits an enemy.
            if (!locked)
                LockAim(health->GetTransform());
        } else {
            SetColor(Colors::White, false);
        }
    }
    if (FollowsTargets())
        EventManager::TargetChanged(curTarget);
    distance = hit->distance;
}

void Targetting::OnFrame() {
    const bool shown = TargetHealth && TargetHealth->GetOwner().IsActive();
    if (!curTarget || !curHealth) {
        // Resets only if something is left over; otherwise the empty-target events would go out on
        // every idle frame.
        if (curTarget || curHealth || shown)
            ResetTarget();
        return;
    }
    if (!curHealth->IsAlive() ||
        (mainCam &&
         SquaredDistance(curTarget->Position(), mainCam->GetTransform().Position()) > lockonRange * lockonRange)) {
        ResetTarget();
        return;
    }
    // Gives 2 at a distance of 75 and 0.5 at 300, so offsets grow as the target comes nearer. The
    // lower bound prevents a division by zero.
    const float closeness = ReferenceDistance / std::max(distance, 0.001f);
    if (ZoomDistance == 0) {
        const Vec2 wander = Vec2(PreviousAimCrosshairPos) - CenterPoint();
        // Compares the squared screen distance, eased for near targets. With a sticky amount of
        // 600 and size 25 the limit is 15000: a wander of 200 gives 40000, which is dropped at
        // closeness 2 (20000) but held at closeness 4 (10000). The check is left out while zoomed.
        if (glm::dot(wander, wander) / closeness > stickyTargetAmount * targetSize) {
            ResetTarget();
            return;
        }
    }
    if (!mainCam)
        return;
    const Vec3 point = mainCam->WorldToScreen(curTarget->Position());
    // At closeness 2 the lift is 20 without zoom. With a ZoomDistance of 5 it is 10, or 30 for the
    // Hybrid zoom.
    const float lift = ZoomDistance == 0
                           ? HealthLift * closeness
                           : closeness * (zoomType == ZoomType::Hybrid ? HybridZoomLift : 1) * ZoomDistance;
    if (TargetHealth)
        TargetHealth->GetTransform().SetPosition({point.x, point.y + targetHealthOffset + lift, 0});
    if (HealthBar)
        HealthBar->SetFillAmount(curHealth->CurrentHealth() / std::max(curHealth->StartHealth, 0.001f));
    // Remembered for the next frame's wander check; the crosshair itself is not moved here.
    PreviousAimCrosshairPos = {point.x, point.y + AimLift * closeness, 0};
}

void Targetting::ResetTarget() {
    // Target and health are cleared before the events go out, so a listener that asks for the
    // target in reply gets null.
    curTarget = nullptr;
    curHealth = nullptr;
    ShowHealth(false);
    if (AimCrosshair && Center) {
        AimCrosshair->GetTransform().SetPosition(OnScreen(Center->GetTransform().Position()));
        PreviousAimCrosshairPos = AimCrosshair->GetTransform().Position();
    }
    EventManager::TargetChanged(nullptr);
    locked = false;
    EventManager::TargetLocked(nullptr);
}

void Targetting::SetColor(Color color, bool bar) {
    if (aim)
        aim->SetColor(color);
    // With bar false the health bar keeps its last colour while the crosshair changes.
    if (bar && HealthBar)
        HealthBar->SetColor(color);
}

void Targetting::ShowHealth(bool shown) {
    if (TargetHealth)
        TargetHealth->GetOwner().SetActive(shown);
}

void Targetting::EventManager_OnRequestTargettingLocation(const Callback<void(Vec2)>& answer) {
    // Without a crosshair the centre point is given, and that is (0, 0) when Center is unset too.
    answer(AimCrosshair ? Vec2(AimCrosshair->GetTransform().Position()) : CenterPoint());
}

void Targetting::EventManager_OnRequestTarget(const Callback<void(Ref<Transform>)>& answer) {
    // The answer is null while nothing is held, so callers must allow for that.
    answer(curTarget);
}
