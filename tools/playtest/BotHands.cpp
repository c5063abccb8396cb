#include "Bot.h"
#include "BotBasics.h"

#include "combat/cameras/GameCamera.h"
#include "combat/damage/Health.h"
#include "combat/input/TouchPanel.h"
#include "combat/vehicles/BoundsBox.h"
#include "combat/vehicles/Enemy.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"
#include "flow/account/Account.h"
#include "missions/hud/Targetting.h"

namespace Playtest {

using namespace engine;
using namespace bot;

namespace {

/// The other controls that it touches, by their paths on the screen.
constexpr std::array<const char*, 4> Paddles{"Controls/Paddles/Left", "Controls/Paddles/Right",
                                             "Controls/Paddles/Throttle", "Controls/Paddles/Brake"};
/// How far the stick that the bot would push must lean for it to hold a paddle of that way.
constexpr float PaddleLean = 0.25f;
constexpr const char* TurnControl = "TouchControlsScreen/TouchPanel";
constexpr const char* FireControl = "Controls/Fire";

/// The special powers' reaches, and the health that makes a unit worth a power wherever it stands.
constexpr float FlameReach = 25;
constexpr float PowerReach = 150;
constexpr float TurretReach = 100;
constexpr float StrongHealth = 400;

/// The gun reaches a unit when a ball this big passes from it to this height above the unit's origin.
constexpr float SightRadius = 0.4f;
constexpr float SightHeight = 1.4f;

/// The height above a unit's origin at which it aims when the unit has no bounds.
constexpr float AimHeight = 1.2f;

/// A corner of the way counts as passed this close.
constexpr float CornerReach = 6;

/// The least push ahead, for the tightest turns, and how long it turns at full lock before it looks whether it is
/// only going round.
constexpr float CrawlThrottle = 0.15f;
constexpr double CirclingSeconds = 3;

/// Of a new measure of its speed and turn, the share that goes into the smoothed one.
constexpr float MotionSmoothing = 0.2f;

/// A turn toward the way's next corner harder than this, slower than this (in metres a second, as on the spot), where
/// the hull swinging round would sweep into scenery this near its middle, is not made there: it backs out first, a
/// while at least and a while at most, and then tries the turn again for a while before it backs once more. Turning
/// aside round what stands ahead is no such turn.
constexpr float CrampedTurn = 60;
constexpr float TurningOnTheSpot = 4;
constexpr float TurningRoom = 3.4f;
constexpr double LeastReversing = 1;
constexpr double MostReversing = 3;
constexpr double TurningAgainSeconds = 4;
/// It backs only where a ball this big meets nothing this far behind its middle.
constexpr float BackingClearance = 1.2f;
constexpr float BackingReach = 5;

/// Pushing this long without getting this far means wedged; it then backs off for a while. A walker pressed against
/// a tree sways back and forth by more than a tank's reach, so it must get further.
constexpr double WedgedSeconds = 2.5;
constexpr float WedgedReach = 1.5f;
constexpr float WalkerWedgedReach = 3;
constexpr double BackingSeconds = 1.6;

/// The finger on the camera drag goes back to where it started when it has gone this far, and moves at most this far
/// in a frame.
constexpr float LookTravel = 170;
constexpr float MostDrag = 40;

/// Of what the crosshair is off the target, the share that it turns in a frame, up to a most.
constexpr float YawGain = 0.25f;
constexpr float MostYawStep = 6;
constexpr float PitchGain = 0.4f;
constexpr float MostPitchStep = 1.5f;

/// The camera's yaw in a frame for a full drag, before its speed for the account's sensitivity.
constexpr float YawPerFullInput = 10;

/// Degrees off the target, across and up, at which it fires; the crosshair's lock-on does the rest.
constexpr float FireCone = 1.2f;

/// The heading of a direction over the ground, in degrees clockwise from +z.
float HeadingOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

/// The angle of a direction above the ground, in degrees.
float ElevationOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.y, Flat(direction)));
}

float Wrapped(float degrees) {
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    return degrees;
}

/// The input, with its sign, that the response curve turns into this share of a full turn.
float InputFor(const Curve& curve, float share) {
    const float wanted = std::abs(share);
    if (wanted < 1e-4f)
        return 0;
    float low = 0, high = 1;
    if (curve.Evaluate(high) <= wanted)
        return share < 0 ? -high : high;
    for (int halving = 0; halving < 20; ++halving) {
        const float middle = (low + high) / 2;
        (curve.Evaluate(middle) < wanted ? low : high) = middle;
    }
    return share < 0 ? -high : high;
}

/// Nothing solid between the point and the unit's point: a ray, or a sphere of that radius swept along.
bool ClearLine(World& world, Vec3 from, Vec3 at, const Ref<Transform>& unit, float radius) {
    const LayerMask solid = world.GetLayers().Mask({"Default", "Ground", "Enemy", "Ally"});
    const Vec3 toward = at - from;
    const Ray line{from, Normalized(toward)};
    Physics& physics = world.Get<Physics>();
    const std::optional<Hit> hit = radius > 0 ? physics.CastSphere(line, radius, Length(toward), solid)
                                              : physics.CastRay(line, Length(toward) + 2, solid);
    if (!hit || (radius > 0 && hit->distance > Length(toward) - 2))
        return true;
    for (Ref<Transform> part = hit->transform; part; part = part->Parent())
        if (part == unit)
            return true;
    return false;
}

}

void Bot::Measure(const Transform& player) {
    const double now = Now();
    const Vec3 here = player.Position();
    const float heading = HeadingOf(player.Forward());
    const double seconds = now - lastMeasured;
    if (lastMeasured >= 0 && seconds > 1e-3 && seconds < 0.5) {
        const float speed = Flat(here - measuredAt) / static_cast<float>(seconds);
        const float turn = Wrapped(heading - measuredHeading) / static_cast<float>(seconds);
        groundSpeed += (speed - groundSpeed) * MotionSmoothing;
        yawRate += (turn - yawRate) * MotionSmoothing;
    }
    if (lastMeasured < 0 || seconds > 1e-3) {
        lastMeasured = now;
        measuredAt = here;
        measuredHeading = heading;
    }
}

bool Bot::CircledAround(const Transform& player, Vec3 corner) const {
    // The circle that it turns on has the radius of its speed over its turn, and lies to the side it turns to.
    const float turn = glm::radians(std::abs(yawRate));
    if (turn < glm::radians(5.0f) || groundSpeed < 1)
        return false;
    const float radius = groundSpeed / turn;
    const float heading = glm::radians(HeadingOf(player.Forward()));
    const Vec3 right(std::cos(heading), 0, -std::sin(heading));
    const Vec3 centre = player.Position() + right * (yawRate > 0 ? radius : -radius);
    return Flat(corner - centre) < radius;
}

void Bot::Drive(const Transform& player, bool walks) {
    const Vec3 here = player.Position();
    Measure(player);
    while (path.size() > 1 && Flat(path.front() - here) < CornerReach)
        path.erase(path.begin());
    Vec2 input(0);
    const bool arrived = !goal || Flat(*goal - here) < goalReach;
    if (!arrived && !path.empty()) {
        const Vec3 toward = Clear(player, path.front() - here);
        if (walks) {
            // A walker's stick moves it relative to the camera, which also turns its body.
            const Ref<SceneObject> camera = World().FindByTag("GameCamera");
            const float cameraHeading = camera ? HeadingOf(camera->GetTransform().Forward()) : 0;
            const float angle = glm::radians(Wrapped(HeadingOf(toward) - cameraHeading));
            input = Vec2(std::sin(angle), std::cos(angle));
        } else {
            const float error = Wrapped(HeadingOf(toward) - HeadingOf(player.Forward()));
            input.x = std::clamp(error / 35.0f, -1.0f, 1.0f);
            input.y = std::abs(error) < 50 ? 1.0f : std::abs(error) < 100 ? 0.45f : CrawlThrottle;
            // A corner inside the circle that the vehicle turns on at this speed is never reached, only circled:
            // when it has turned hard for a while and the corner lies inside that circle, it slows to a crawl, on
            // which a tank turns far tighter. (With the throttle let go altogether a tank that turns drives on at a
            // walking pace, on a wider circle than the crawl's.)
            const bool fullLock = std::abs(input.x) > 0.99f;
            if (!fullLock)
                fullLockSince = -1;
            else if (fullLockSince < 0)
                fullLockSince = Now();
            if (fullLock && Now() - fullLockSince > CirclingSeconds && CircledAround(player, path.front()))
                input.y = CrawlThrottle;
            input =
                ThreePointTurn(player, Wrapped(HeadingOf(path.front() - here) - HeadingOf(player.Forward())), input);
        }
    }

    // Wedged against something: back off, turning, then try again. A tank backs with its wheel turned; a walker
    // steps back and aside from the way that it pushed, since stepping straight back leads it into the same thing.
    const double now = Now();
    if (now < backingUntil)
        input = walks ? backingStep : Vec2(input.x > 0 ? -1.0f : 1.0f, -1);
    else if (Length(input) > 0.5f) {
        if (pushingSince < 0 || Flat(here - pushedFrom) > (walks ? WalkerWedgedReach : WedgedReach)) {
            pushingSince = now;
            pushedFrom = here;
        } else if (now - pushingSince > WedgedSeconds) {
            backingUntil = now + BackingSeconds;
            backingStep = Normalized(Vec2(-input.y, input.x) - input);
            pushingSince = -1;
        }
    } else
        pushingSince = -1;

    const std::optional<Rect> base = RectOf(StickControl);
    if (!base)
        return HoldPaddles(input);
    // The stick's reach is 80 of its 220 units.
    const Vec2 centre = base->Center();
    const float reach = base->size.x * 80 / 220;
    if (Length(input) < 0.05f) {
        Lift(stick);
        return;
    }
    if (!stick.down) {
        World().Get<Input>().FingerDown(stick.id, centre);
        stick.down = true;
        stick.at = centre;
        return;
    }
    Move(stick, centre + ClampLength(input, 1) * reach);
}

Vec2 Bot::ThreePointTurn(const Transform& player, float cornerError, Vec2 input) {
    // A tank turning on the spot in a lane between houses sweeps its ends into both walls and is wedged across it for
    // good. Where it has no room to swing round it backs out first, as a driver would, its nose swinging a little
    // toward the way (backing turns the other way from the stick), and makes the turn where it has room; never back
    // into what stands behind it.
    const double now = Now();
    const Vec2 backing(cornerError > 0 ? -0.5f : 0.5f, -1);
    if (reversingUntil >= 0) {
        const bool roomy = now - reversingSince > LeastReversing && !Cramped(player);
        if (now < reversingUntil && !roomy && !BlockedBehind(player))
            return backing;
        reversingUntil = -1;
        turningAgainUntil = now + TurningAgainSeconds;
    }
    if (std::abs(cornerError) > CrampedTurn && groundSpeed < TurningOnTheSpot && now >= turningAgainUntil &&
        Cramped(player) && !BlockedBehind(player)) {
        reversingSince = now;
        reversingUntil = now + MostReversing;
        return backing;
    }
    return input;
}

bool Bot::Cramped(const Transform& player) {
    const LayerMask scenery = World().GetLayers().Mask({"Default"});
    return !World().Get<Physics>().Overlap(player.Position() + Vec3(0, 1.5f, 0), TurningRoom, scenery).empty();
}

bool Bot::BlockedBehind(const Transform& player) {
    const LayerMask solid = World().GetLayers().Mask({"Default", "Enemy", "Ally"});
    const Ray back{player.Position() + Vec3(0, 1.5f, 0), -Normalized(Vec3(player.Forward().x, 0, player.Forward().z))};
    return World().Get<Physics>().CastSphere(back, BackingClearance, BackingReach, solid).has_value();
}

void Bot::HoldPaddles(Vec2 input) {
    const std::array<bool, 4> wanted{input.x<-PaddleLean, input.x> PaddleLean, input.y > PaddleLean,
                                     input.y < -PaddleLean};
    for (size_t which = 0; which < Paddles.size(); ++which) {
        Finger& finger = paddles[which];
        const std::optional<Rect> shown = RectOf(Paddles[which]);
        if (!wanted[which] || !shown) {
            Lift(finger);
        } else if (!finger.down) {
            finger.at = shown->Center();
            World().Get<Input>().FingerDown(finger.id, finger.at);
            finger.down = true;
        }
    }
}

Vec3 Bot::Clear(const Transform& player, Vec3 toward) {
    // Feels ahead for what the way runs into, such as a tree, and turns aside to the nearer side that is free.
    const float ahead = std::min(Flat(toward), 14.0f);
    if (ahead < 3)
        return toward;
    Physics& physics = World().Get<Physics>();
    const LayerMask solid = World().GetLayers().Mask({"Default", "Enemy", "Ally"});
    const Vec3 from = player.Position() + Vec3(0, 1.5f, 0);
    const float heading = HeadingOf(toward);
    for (const float turn : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f, 65.0f, -65.0f, 90.0f, -90.0f}) {
        const float angle = glm::radians(heading + (sidestep >= 0 ? turn : -turn));
        const Vec3 direction(std::sin(angle), 0, std::cos(angle));
        if (!physics.CastSphere({from, direction}, 1.6f, ahead, solid)) {
            if (turn != 0)
                sidestep = turn > 0 ? 1 : -1;
            return direction * Flat(toward);
        }
    }
    return toward;
}

std::optional<Ray> Bot::CrosshairRay() {
    // The line that the crosshair marks: from the lens through the crosshair's centre on the screen.
    const Ref<Targetting> crosshair = World().Find<Targetting>();
    const Ref<Camera> lens = Camera::Main(World());
    if (!crosshair || !crosshair->Center || !lens)
        return std::nullopt;
    return lens->ScreenRay(Vec2(crosshair->Center->GetTransform().Position()));
}

Vec3 Bot::AimPointOf(const Transform& unit) {
    const Ref<BoundsBox> box = unit.GetOwner().Find<BoundsBox>();
    const Vec3 base = unit.Position() + Vec3(0, AimHeight, 0);
    if (!box)
        return base;
    // The middle of the hull, as seen from here: its nearest point to a point above its origin.
    return box->ClosestPoint(base);
}

std::optional<Vec3> Bot::VisiblePoint(const Ref<Transform>& unit, Vec3 gun) {
    // The gun must reach the unit; on it, the crosshair goes to a part that shows past whatever stands in front, as
    // a player aims at the turret over a wall or the side of a hull beside a tree.
    if (!ClearLine(World(), gun, unit->Position() + Vec3(0, SightHeight, 0), unit, SightRadius))
        return std::nullopt;
    const Ref<Camera> lens = Camera::Main(World());
    const Vec3 middle = AimPointOf(*unit);
    if (!lens)
        return middle;
    const Vec3 eye = lens->GetTransform().Position();
    const Vec3 across = Normalized(glm::cross(Vec3(0, 1, 0), middle - eye));
    for (const Vec3& shift : {Vec3(0), Vec3(0, 1, 0), across * 1.2f, across * -1.2f, Vec3(0, -0.5f, 0)})
        if (ClearLine(World(), eye, middle + shift, unit, 0))
            return middle + shift;
    return middle;
}

void Bot::Look(const Transform& player) {
    const Ref<SceneObject> panelObject = World().FindByName(TurnControl);
    const Ref<TouchPanel> panel = panelObject ? panelObject->Find<TouchPanel>() : nullptr;
    const std::optional<Rect> shown = RectOf(TurnControl);
    const Ref<SceneObject> rigObject = World().FindByTag("GameCamera");
    const Ref<GameCamera> rig = rigObject ? rigObject->Find<GameCamera>() : nullptr;
    const std::optional<Ray> sight = CrosshairRay();
    if (!panel || !shown || !rig || !sight)
        return;
    // The crosshair goes onto what is to be shot, else along the way ahead and level.
    Vec3 wanted = player.Forward();
    if (aim && IsAlive(aim))
        wanted = aim->Position() + aimOffset - sight->origin;
    else if (!path.empty() && Flat(path.front() - player.Position()) > 1)
        wanted = path.front() + Vec3(0, 2, 0) - sight->origin;
    else
        wanted.y = 0;
    // The camera swings after the heading that the drag has set; what it has yet to swing is not asked again.
    const float behind = Wrapped(rig->yaw - HeadingOf(rig->GetTransform().Forward()));
    const float error = Wrapped(HeadingOf(wanted) - HeadingOf(sight->direction)) - (rig->lockTarget ? 0 : behind);
    const float pitchError = ElevationOf(wanted) - ElevationOf(sight->direction);
    aimingError = Vec2(error, pitchError);

    // The turn wanted this frame, and the push on the panel that gives it, through the camera's response curve.
    const float yawStep = std::clamp(error * YawGain, -MostYawStep, MostYawStep);
    const float pitchStep = std::clamp(pitchError * PitchGain, -MostPitchStep, MostPitchStep);
    const float yawPerInput = YawPerFullInput * rig->HorizontalSpeed * rig->CameraSpeedModifier;
    const Vec2 input(InputFor(rig->YawCurve, yawStep / std::max(yawPerInput, 0.01f)),
                     InputFor(rig->YawCurve, pitchStep / std::max(rig->VerticalSpeedTouch, 0.01f)));
    // The panel keeps a push that dies away each frame: the drag is what brings it to the push wanted.
    const float scale = std::max(World().GetClock().Delta() * panel->Multiplier, 1e-4f);
    const Vec2 drag = (input / std::max(panel->Drag, 0.01f) - Vec2(rig->curX(), rig->curY())) / scale;
    const Vec2 step(std::clamp(drag.x, -MostDrag, MostDrag), std::clamp(drag.y, -MostDrag, MostDrag));

    const Vec2 rest(shown->min.x + shown->size.x * 0.5f, shown->min.y + shown->size.y * 0.55f);
    if (std::abs(error) < 0.1f && std::abs(pitchError) < 0.1f && Length(Vec2(rig->curX(), rig->curY())) < 0.02f) {
        Lift(look);
        return;
    }
    if (!look.down || std::abs(look.at.x - rest.x) > LookTravel || std::abs(look.at.y - rest.y) > LookTravel) {
        if (look.down) {
            Lift(look);
            return;
        }
        World().Get<Input>().FingerDown(look.id, rest);
        look.down = true;
        look.at = rest;
        return;
    }
    Move(look, look.at + step);
}

bool Bot::OnTheCrosshair(const Ref<Transform>& unit) {
    const Ref<Targetting> crosshair = World().Find<Targetting>();
    if (crosshair)
        for (Ref<Transform> part = crosshair->CurrentTarget(); part; part = part->Parent())
            if (part == unit)
                return true;
    // Beyond the reach of the lock-on a shell still flies to what lies under the crosshair.
    const std::optional<Ray> sight = CrosshairRay();
    if (!sight)
        return false;
    const LayerMask solid = World().GetLayers().Mask({"Default", "Ground", "Enemy", "Ally"});
    const std::optional<Hit> hit = World().Get<Physics>().CastRay(*sight, fireRange + 40, solid);
    if (!hit)
        return false;
    for (Ref<Transform> part = hit->transform; part; part = part->Parent())
        if (part == unit)
            return true;
    return false;
}

void Bot::Shoot() {
    if (!aim || !IsAlive(aim))
        return;
    // Fired when the crosshair is over the target, or holds it; a hostile one that crosses the line is worth the shell
    // too.
    const Ref<Targetting> crosshair = World().Find<Targetting>();
    const Ref<Transform> held = crosshair ? crosshair->CurrentTarget() : nullptr;
    const bool hostile = held && held->GetOwner().Tag() == "Enemy" && IsAlive(held);
    const bool onIt = std::abs(aimingError.x) < FireCone && std::abs(aimingError.y) < FireCone / 2;
    if (onIt || hostile || OnTheCrosshair(aim))
        Tap(FireControl);
}

void Bot::UsePowers(const Transform& player) {
    const auto stock = [](SpecialType type) {
        const auto& amounts = Account::Instance().SpecialPowerAmounts;
        const auto found = amounts.find(type);
        return found == amounts.end() ? 0 : found->second;
    };
    const Ref<Health> health = player.GetOwner().Find<Health>();
    if (health && health->CurrentHealth() < HurtShare * health->StartHealth && stock(SpecialType::Repair) > 0 &&
        Tap("Power-Ups/Repair"))
        return;
    if (!aim || !IsAlive(aim))
        return;
    // The powers go on what matters: the objective's targets, the strong, and whatever is near.
    const float distance = Flat(aim->GetOwner().GetTransform().Position() - player.Position());
    const Ref<Health> aimHealth = aim->GetOwner().Find<Health>();
    const bool strong = aimHealth && aimHealth->CurrentHealth() > StrongHealth;
    const bool worth = aimIsTarget || strong || distance < PowerReach / 2;
    if (distance < FlameReach && stock(SpecialType::Flamethrower) > 0 && Tap("Power-Ups/Flamethrower"))
        return;
    if (worth && distance < PowerReach && stock(SpecialType::Missile) > 0 && Tap("Power-Ups/Missile"))
        return;
    if (worth && distance < PowerReach && stock(SpecialType::Airstrike) > 0 && Tap("Power-Ups/Airstrike"))
        return;
    if (distance < TurretReach)
        Tap("SpecialTurret/Disc");
}

bool Bot::Tap(const std::string& control) {
    const double now = Now();
    const double pause = control == FireControl ? 0.3 : 6;
    if (const auto last = lastTaps.find(control); last != lastTaps.end() && now - last->second < pause)
        return false;
    const Ref<SceneObject> object = World().FindByName(control);
    const std::optional<Rect> shown = RectOf(control);
    if (!object || !shown)
        return false;
    const Interface& screen = World().Get<Interface>();
    if (screen.ControlAt(shown->Center()) != FingerRouter::ControlOf(object))
        return false;
    World().Get<Input>().FingerDown(tapper.id, shown->Center());
    tapper.down = true;
    tapper.at = shown->Center();
    tapFramesLeft = 2;
    lastTaps[control] = now;
    return true;
}

std::optional<Rect> Bot::RectOf(const std::string& name) {
    const Ref<SceneObject> object = World().FindByName(name);
    if (!object)
        return std::nullopt;
    return World().Get<Interface>().VisibleRect(*object);
}

void Bot::Move(Finger& finger, Vec2 to) {
    if (!finger.down)
        return;
    World().Get<Input>().FingerMove(finger.id, to);
    finger.at = to;
}

void Bot::Lift(Finger& finger) {
    if (!finger.down)
        return;
    World().Get<Input>().FingerUp(finger.id, finger.at);
    finger.down = false;
}

}
