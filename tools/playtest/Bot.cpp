#include "Bot.h"
#include "BotBasics.h"

#include "combat/damage/Health.h"
#include "combat/vehicles/Enemy.h"
#include "combat/vehicles/MechPlayer.h"
#include "combat/weapons/Pickup.h"
#include "combat/weapons/PlayerFireable.h"
#include "core/events/EventManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "missions/Mission.h"
#include "missions/hud/Targetting.h"
#include "missions/objectives/DefendTerritoryObjective.h"
#include "missions/objectives/MissionDestructibles.h"
#include "missions/objectives/MissionObjective.h"

#include <fmt/ranges.h>

namespace Playtest {

using namespace engine;
using namespace bot;

namespace {

/// The other layout of the driving controls: a button each for left, right, ahead and back.
constexpr const char* PaddleControls = "Controls/Paddles";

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

/// How far it goes out of its way for a repair when it is hurt.
constexpr float RepairDetour = 150;
/// How far it turns aside for anything else left lying.
constexpr float PickupDetour = 40;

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

/// A unit that wants to move and stays within this of where it began for this long is stuck.
constexpr float StuckDistance = 2;
constexpr double StuckSeconds = 20;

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

}
