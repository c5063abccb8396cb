#include "Bot.h"

#include "combat/cameras/GameCamera.h"
#include "combat/damage/Health.h"
#include "combat/input/TouchPanel.h"
#include "combat/vehicles/BoundsBox.h"
#include "combat/vehicles/Enemy.h"
#include "combat/vehicles/MechPlayer.h"
#include "combat/weapons/Pickup.h"
#include "combat/weapons/PlayerFireable.h"
#include "core/events/EventManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"
#include "flow/account/Account.h"
#include "missions/Mission.h"
#include "missions/hud/Targetting.h"
#include "missions/objectives/DefendTerritoryObjective.h"
#include "missions/objectives/MissionDestructibles.h"
#include "missions/objectives/MissionObjective.h"

#include <fmt/ranges.h>

namespace Playtest {

using namespace engine;

namespace {

/// The controls that it touches, by their paths on the screen.
constexpr const char* StickControl = "Controls/Joystick";
/// The other layout of the driving controls: a button each for left, right, ahead and back.
constexpr const char* PaddleControls = "Controls/Paddles";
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

/// How often the bot chooses anew where to go and what to shoot at.
constexpr double PlanSeconds = 0.25;
constexpr double PathSeconds = 1.5;

/// It fires within its gun's reach, but no farther than this, at which a target is hard to make out; and it keeps
/// this share of the reach within which the crosshair locks on from what it fights, out of reach of many a gun that
/// fires back.
constexpr float FarthestShot = 230;
/// Beyond the crosshair's lock-on it still fires, aiming by hand, out to this: as far as a tank stands out clearly.
/// It does not hang back that far, where it would hit less.
constexpr float HandAimedShot = 170;
constexpr float StandOffShare = 0.85f;
constexpr float NearestStandOff = 35;
/// Nearer than this share of that distance it backs away.
constexpr float TooNearShare = 0.4f;

/// Below this share of its health it counts as hurt: it repairs, and goes out of its way for a repair left lying.
constexpr float HurtShare = 0.55f;
constexpr float RepairDetour = 150;
/// How far it turns aside for anything else left lying.
constexpr float PickupDetour = 40;

/// The gun reaches a unit when a ball this big passes from it to this height above the unit's origin.
constexpr float SightRadius = 0.4f;
constexpr float SightHeight = 1.4f;

/// The height above a unit's origin at which it aims when the unit has no bounds.
constexpr float AimHeight = 1.2f;

/// Firing this long at a target without harming it means that it cannot be hit from there: it closes in for a while.
/// A target that drops out of sight for less than a while is still the one engaged, as one that shows only from the
/// top of a crest: else backing off from it and coming back for it would go on for good.
constexpr double FutileSeconds = 8;
constexpr double ClosingSeconds = 10;
constexpr double OutOfSightSeconds = 4;

/// An attacker this near the ground that is held is on it.
constexpr float IntruderReach = 35;

/// How far from the middle of ground that it holds it stands, on the side of the attackers.
constexpr float HoldingSide = 14;

/// How far from ground that it holds it goes to meet attackers.
constexpr float HoldingReach = 60;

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

/// A unit that wants to move and stays within this of where it began for this long is stuck.
constexpr float StuckDistance = 2;
constexpr double StuckSeconds = 20;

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

float Flat(Vec3 vector) {
    return std::sqrt(vector.x * vector.x + vector.z * vector.z);
}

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

bool IsAlive(const Ref<Transform>& unit) {
    if (!unit || !unit->GetOwner().IsActive())
        return false;
    const Ref<Health> health = unit->GetOwner().Find<Health>();
    return !health || health->IsAlive();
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

Bot::Bot(Session& session, bool idle) : session(session), idle(idle) {
    EventManager::OnEnemyKilled.Add(Callback<void(Ref<Transform>)>(this, [this](Ref<Transform>) { ++kills; }));
    EventManager::OnPlayerKilled.Add(Callback<void()>(this, [this] { lossCause = "destroyed"; }));
}

Bot::~Bot() {
    if (session.HasWorld())
        LetGo();
}

double Bot::Now() {
    return World().GetClock().Time();
}

void Bot::Act() {
    WatchUnits();
    if (idle)
        return;
    const Ref<SceneObject> player = Player::GetPlayer();
    const Ref<Health> health = player ? player->Find<Health>() : nullptr;
    if (!player || !player->IsActive() || (health && !health->IsAlive()) ||
        (!RectOf(StickControl) && !RectOf(PaddleControls))) {
        LetGo();
        return;
    }
    const Transform& body = player->GetTransform();
    if (Now() - lastPlan >= PlanSeconds) {
        lastPlan = Now();
        Plan(body);
    }
    Drive(body, static_cast<bool>(player->Find<MechPlayer>()));
    Look(body);
    if (tapFramesLeft > 0 && --tapFramesLeft == 0)
        Lift(tapper);
    else if (!tapper.down) {
        Shoot();
        if (!tapper.down)
            UsePowers(body);
    }
}

void Bot::LetGo() {
    if (!session.HasWorld())
        return;
    Lift(stick);
    for (Finger& paddle : paddles)
        Lift(paddle);
    Lift(look);
    Lift(tapper);
    tapFramesLeft = 0;
}

std::optional<std::string> Bot::MissionOutcome() {
    const Ref<::Mission> mission = World().Find<::Mission>();
    if (!mission)
        return std::nullopt;
    if (mission->IsActive()) {
        sawMission = true;
        NoteStanding(*mission);
        return std::nullopt;
    }
    if (!sawMission)
        return std::nullopt;
    return mission->CurrentObjectiveIndex() >= mission->TotalObjectives() ? "victory" : "defeat";
}

void Bot::NoteStanding(::Mission& mission) {
    MissionObjective* objective = mission.CurrentMissionObjective();
    if (!objective || lossCause == "destroyed")
        return;
    std::vector<std::string> kinds;
    const auto note = [&kinds](const ObjectiveConditionData& record) {
        if (record.ConditionType != ConditionType::EnableObjects)
            kinds.emplace_back(EnumName(record.ConditionType));
    };
    for (const ObjectiveConditionData& record : objective->ObjectiveConditionData)
        if (record.ConditionType != ConditionType::SubscribeToGlobal)
            note(record);
        else if (record.GlobalIndex >= 0 && static_cast<size_t>(record.GlobalIndex) < mission.GlobalConditions.size())
            note(mission.GlobalConditions[static_cast<size_t>(record.GlobalIndex)]);
    lossCause = fmt::format("objective {} of {} failed ({})", mission.CurrentObjectiveIndex() + 1,
                            mission.TotalObjectives(), fmt::join(kinds, ", "));
}

Bot::Orders Bot::ReadOrders() {
    Orders orders;
    const Ref<::Mission> mission = World().Find<::Mission>();
    if (!mission)
        return orders;
    MissionObjective* objective = mission->CurrentMissionObjective();
    if (!objective)
        return orders;
    std::vector<const ObjectiveConditionData*> records;
    for (const ObjectiveConditionData& record : objective->ObjectiveConditionData) {
        if (record.ConditionType == ConditionType::SubscribeToGlobal) {
            if (record.GlobalIndex >= 0 && static_cast<size_t>(record.GlobalIndex) < mission->GlobalConditions.size())
                records.push_back(&mission->GlobalConditions[static_cast<size_t>(record.GlobalIndex)]);
        } else
            records.push_back(&record);
    }
    const auto members = [](const ObjectiveConditionData& record, std::vector<Ref<Transform>>& into) {
        for (const Ref<MissionDestructibles>& group : record.Destructibles)
            if (group)
                for (const Ref<Transform>& item : group->DestructibleItems())
                    if (IsAlive(item))
                        into.push_back(item);
    };
    for (const ObjectiveConditionData* record : records) {
        switch (record->ConditionType) {
        case ConditionType::ReachDestination:
            if (record->Destination)
                orders.destination = record->Destination->Position();
            break;
        case ConditionType::DestroyTargets: members(*record, orders.targets); break;
        case ConditionType::TimeLimit: orders.outlast |= record->SuccessOnZero; break;
        case ConditionType::ProtectTargets: members(*record, orders.protect); break;
        case ConditionType::EnableObjects:
            for (const Ref<SceneObject>& object : record->EnableObjects)
                if (object)
                    if (const Ref<DefendTerritoryObjective> defence = object->Find<DefendTerritoryObjective>())
                        if (defence->TerritoryTriggersParent)
                            for (const SceneObject* zone : defence->TerritoryTriggersParent->GetOwner().Children())
                                orders.territory.push_back(zone->GetTransform().Position());
            break;
        default: break;
        }
    }
    return orders;
}

std::vector<Ref<Transform>> Bot::Enemies() {
    std::vector<Ref<Transform>> enemies;
    for (const Ref<SceneObject>& object : World().FindAllByTag("Enemy")) {
        const Ref<Health> health = object->Find<Health>();
        if (!health || !health->IsAlive() || !object->IsActive())
            continue;
        enemies.emplace_back(&object->GetTransform());
        if (const Ref<Enemy> enemy = object->Find<Enemy>())
            if (enemy->IsBoss || EnumName(enemy->TankType).starts_with("Boss"))
                bosses.insert(object->GetHandle().Id());
    }
    return enemies;
}

void Bot::MeasureReach(const Transform& player) {
    // The reach of the guns that the fire button fires, as the garage shows it, up to where a target can be seen.
    float reach = 0;
    for (const Ref<PlayerFireable>& group : player.GetOwner().FindAllInChildren<PlayerFireable>())
        if (group->Controllable)
            reach = std::max(reach, group->Range());
    if (reach <= 0)
        reach = FarthestShot;
    lockedReach = std::min(reach, FarthestShot);
    if (const Ref<Targetting> crosshair = World().Find<Targetting>()) {
        lockedReach = std::min(lockedReach, std::max(crosshair->lockonRange, 100.0f) + 30);
        reach = std::min(reach, std::max(crosshair->lockonRange + 30, HandAimedShot));
    }
    fireRange = std::min(reach, FarthestShot);
}

std::optional<Vec3> Bot::WantedPickup(const Transform& player) {
    const Ref<Health> health = player.GetOwner().Find<Health>();
    const bool hurt = health && health->CurrentHealth() < HurtShare * health->StartHealth;
    std::optional<Vec3> best;
    float bestDistance = 0;
    for (const Ref<Pickup>& pickup : World().FindAll<Pickup>()) {
        if (pickup->IsPickedUp())
            continue;
        const Vec3 at = pickup->GetTransform().Position();
        const float distance = Flat(at - player.Position());
        const bool repair = pickup->Type == PickupType::Repair;
        const float reach = repair && hurt ? RepairDetour : repair ? 0 : PickupDetour;
        if (distance < reach && (!best || distance < bestDistance)) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

void Bot::Plan(const Transform& player) {
    const Vec3 here = player.Position();
    const Orders orders = ReadOrders();
    const std::vector<Ref<Transform>> enemies = Enemies();
    const auto nearest = [&](const std::vector<Ref<Transform>>& units, float reach) {
        Ref<Transform> best;
        float bestDistance = reach;
        for (const Ref<Transform>& unit : units)
            if (IsAlive(unit))
                if (const float distance = Flat(unit->Position() - here); distance < bestDistance) {
                    best = unit;
                    bestDistance = distance;
                }
        return best;
    };

    MeasureReach(player);

    // What to shoot: a target of the objective in sight and reach, else the nearest enemy so.
    const Ref<SceneObject> barrel = Player::GetBarrel();
    const Vec3 gun = barrel ? barrel->GetTransform().Position() : here + Vec3(0, 2.2f, 0);
    std::map<Transform*, Vec3> seenAt;
    const auto inSight = [&](const std::vector<Ref<Transform>>& units) {
        std::vector<Ref<Transform>> seen;
        for (const Ref<Transform>& unit : units)
            if (IsAlive(unit) && Flat(unit->Position() - here) < fireRange)
                if (const std::optional<Vec3> point = VisiblePoint(unit, gun)) {
                    seen.push_back(unit);
                    seenAt[unit.Get()] = *point - unit->Position();
                }
        return seen;
    };
    // What it is already shooting at, while still in sight, it finishes before it turns to another of its kind.
    const auto choose = [&](const std::vector<Ref<Transform>>& seen) {
        return std::find(seen.begin(), seen.end(), aim) != seen.end() ? aim : nearest(seen, fireRange);
    };
    const Ref<Transform> wasAiming = aim;
    aim = choose(inSight(orders.targets));
    aimIsTarget = static_cast<bool>(aim);
    if (!aim) {
        aim = wasAiming;
        aim = choose(inSight(enemies));
    }
    aimOffset = aim ? seenAt[aim.Get()] : Vec3(0);

    // Shots that do not tell on the target, from where it stands, send it nearer for a while.
    const Ref<Health> aimHealth = aim ? aim->GetOwner().Find<Health>() : nullptr;
    if (!aim) {
        if (Now() - engagedSeen > OutOfSightSeconds)
            engaged = nullptr;
    } else if (aim != engaged || !aimHealth || aimHealth->CurrentHealth() < engagedHealth - 0.5f) {
        engaged = aim;
        engagedSince = engagedSeen = Now();
        engagedHealth = aimHealth ? aimHealth->CurrentHealth() : 0;
    } else {
        engagedSeen = Now();
        if (Now() - engagedSince > FutileSeconds) {
            closingUntil = Now() + ClosingSeconds;
            engagedSince = Now();
        }
    }

    // Where to go: the objective's place first; else within sight and reach of its targets; onto the ground to be
    // held while a clock runs out, going out to meet attackers that it cannot see from there; beside whoever is to be
    // kept alive; or at the nearest enemy, as when attackers are to be cleared off.
    goal.reset();
    goalReach = 8;
    const Ref<Transform> target = nearest(orders.targets, 1e9f);
    const Ref<Transform> enemy = nearest(enemies, 1e9f);
    const auto closeIn = [&](const Ref<Transform>& unit) {
        goal = unit->Position();
        goalReach = aim ? std::max(NearestStandOff, lockedReach * StandOffShare) : 10;
    };
    if (orders.destination) {
        goal = orders.destination;
        goalReach = 4;
    } else if (target) {
        closeIn(target);
    } else if (!orders.territory.empty() && orders.outlast) {
        const Vec3 zone = orders.territory.front();
        Ref<Transform> attacker;
        float nearestToZone = HoldingReach * 2;
        for (const Ref<Transform>& unit : enemies)
            if (const float distance = Flat(unit->Position() - zone); distance < nearestToZone) {
                attacker = unit;
                nearestToZone = distance;
            }
        // One on the ground itself is the danger: it is fought at once, wherever it is.
        if (attacker && nearestToZone < IntruderReach && (!aim || Flat(aim->Position() - zone) > IntruderReach)) {
            aim = attacker;
            aimOffset = AimPointOf(*attacker) - attacker->Position();
            goal = attacker->Position();
            goalReach = 8;
        } else if (attacker && !aim)
            closeIn(attacker);
        else {
            // It holds the side of the ground that faces the attackers, clear of what stands in the middle of it.
            const Ref<Transform> facing = aim ? aim : attacker;
            const Vec3 out = facing ? facing->Position() - zone : Vec3(0);
            goal = Flat(out) > 1 ? zone + Normalized(Vec3(out.x, 0, out.z)) * HoldingSide : zone;
            goalReach = 5;
        }
    } else if (const Ref<Transform> ward = nearest(orders.protect, 1e9f)) {
        goal = ward->Position();
        goalReach = 20;
    } else if (enemy) {
        closeIn(enemy);
    }
    if (aim && Now() < closingUntil && !orders.destination) {
        goal = aim->Position();
        goalReach = 12;
    } else if (aim && !orders.destination && orders.protect.empty() && orders.territory.empty() &&
               aim->GetOwner().Tag() == "Enemy") {
        // An enemy that shoots back is fought from afar: too near, it backs away, still firing.
        const Vec3 away = here - aim->Position();
        const float standOff = std::max(NearestStandOff, lockedReach * StandOffShare);
        if (Flat(away) < standOff * TooNearShare) {
            goal = aim->Position() + Normalized(Vec3(away.x, 0, away.z)) * standOff * TooNearShare * 1.4f;
            goalReach = 8;
        }
    }
    // What destroyed enemies leave is worth a short way, and a repair a longer one when hurt.
    if (const std::optional<Vec3> pickup = WantedPickup(player)) {
        goal = pickup;
        goalReach = 1;
    }
    // Ground to be held is never left far behind: what comes onto it is what matters.
    if (!orders.territory.empty() && orders.outlast && !orders.destination && !target && goal) {
        const Vec3 zone = orders.territory.front();
        const Vec3 out = *goal - zone;
        if (Flat(out) > HoldingReach)
            goal = zone + Normalized(Vec3(out.x, 0, out.z)) * HoldingReach;
    }

    Navigation& navigation = World().Get<Navigation>();
    const bool moved = goal && (!plannedFor || Flat(*plannedFor - *goal) > 10);
    if (goal && (moved || Now() - lastPlan > PathSeconds || path.empty())) {
        path = navigation.FindPath(here, *goal);
        if (path.empty())
            path = {*goal};
        plannedFor = goal;
    }
    if (!goal)
        path.clear();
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

void Bot::WatchUnits() {
    const double now = Now();
    if (now - lastWatch < 1)
        return;
    lastWatch = now;
    std::set<std::uint64_t> seen;
    const auto watch = [&](const SceneObject& unit, bool trying) {
        const std::uint64_t id = unit.GetHandle().Id();
        seen.insert(id);
        Watch& record = watches[id];
        const Vec3 here = unit.GetTransform().Position();
        if (!trying || Flat(here - record.anchor) > StuckDistance) {
            record.anchor = here;
            record.tryingSince = trying ? now : -1;
        } else if (record.tryingSince < 0)
            record.tryingSince = now;
        else if (now - record.tryingSince >= StuckSeconds && stuck.insert(id).second)
            LogWarning("{} is stuck at ({:.0f}, {:.0f}, {:.0f}) at {:.0f} s", unit.LogName(), here.x, here.y, here.z,
                       now);
    };
    for (const Ref<NavAgent>& agent : World().FindAll<NavAgent>()) {
        const Ref<Health> health = agent->GetOwner().FindInParents<Health>();
        if (health && !health->IsAlive())
            continue;
        const bool trying = agent->HasPath() && !agent->HasArrived() && Length(agent->DesiredVelocity()) > 0.3f;
        const Ref<Transform> root = agent->GetOwner().GetTransform().Parent() && !agent->GetOwner().Find<Health>()
                                        ? agent->GetOwner().GetTransform().Parent()
                                        : Ref<Transform>(&agent->GetOwner().GetTransform());
        watch(root->GetOwner(), trying);
    }
    if (const Ref<SceneObject> player = Player::GetPlayer(); player && player->IsActive())
        watch(*player, stick.down && World().GetClock().Scale() > 0);
    std::erase_if(watches, [&](const auto& entry) { return !seen.contains(entry.first); });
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
