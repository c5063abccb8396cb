/*
 * Tracks how many members of its groups are still alive and fails the objective once they drop
 * below the required number. The starting figure is worked out on construction from the groups'
 * own counts, and kill events lower it while the condition is active. Success comes only from
 * convoy arrivals, so with no convoy among the groups this condition can fail but never succeed by
 * itself.
 */
#include "missions/conditions/ProtectTargetsCondition.h"

#include "core/events/EventManager.h"
#include "engine/ui/text/Terms.h"
#include "missions/conditions/ConditionText.h"
#include "missions/objectives/ConvoyObjective.h"

using namespace engine;

ProtectTargetsCondition::ProtectTargetsCondition(std::vector<Ref<MissionDestructibles>> destructibles,
                                                 unsigned requiredAliveTargets)
    : destructibles(std::move(destructibles)), requiredAliveTargets(requiredAliveTargets),
      groupAmount(static_cast<int>(this->destructibles.size())) {
    unsigned destroyed = 0;
    for (const auto& group : this->destructibles) {
        if (!group)
            continue;
        targets.insert(targets.end(), group->DestructibleItems().begin(), group->DestructibleItems().end());
        destroyed += group->DestroyedItems();
        if (auto* convoy = dynamic_cast<ConvoyObjective*>(group.Get()))
            convoy->TargetsReachedDestinationChanged.Add(this, &ProtectTargetsCondition::ReachedDestination);
    }
    // The comparison guards the unsigned subtraction, which would wrap to a huge number: five
    // members with two destroyed leave three, while a destroyed count of five or more gives zero.
    aliveTargets = destroyed < targets.size() ? static_cast<unsigned>(targets.size()) - destroyed : 0;
}

void ProtectTargetsCondition::Begin() {
    // Kills on both sides are heard, so the protected units may be enemies or allies.
    EventManager::OnEnemyKilled.AddOnce(this, &ProtectTargetsCondition::EventManager_OnUnitKilled);
    EventManager::OnAllyKilled.AddOnce(this, &ProtectTargetsCondition::EventManager_OnUnitKilled);
    ObjectiveCondition::Begin();
    // Exactly the required number is still enough: with two required, two alive carry on and one
    // alive fails at once.
    if (aliveTargets < requiredAliveTargets)
        ReportFail();
}

void ProtectTargetsCondition::Stop() {
    StopListening();
    ObjectiveCondition::Stop();
}

void ProtectTargetsCondition::StopListening() {
    EventManager::OnEnemyKilled.Remove(this, &ProtectTargetsCondition::EventManager_OnUnitKilled);
    EventManager::OnAllyKilled.Remove(this, &ProtectTargetsCondition::EventManager_OnUnitKilled);
}

void ProtectTargetsCondition::EventManager_OnUnitKilled(Ref<Transform> unit) {
    if (!Active() || !unit)
        return;
    for (const auto& target : targets) {
        // The zero test keeps the unsigned count from wrapping below zero.
        if (target != unit || aliveTargets == 0)
            continue;
        --aliveTargets;
        ConditionChanged();
        if (aliveTargets < requiredAliveTargets) {
            // Listening ends before the report, so that the next loss does not fail the objective
            // a second time.
            StopListening();
            ReportFail();
            return;
        }
    }
}

void ProtectTargetsCondition::ReachedDestination(Ref<Transform> unit) {
    if (std::find(targets.begin(), targets.end(), unit) == targets.end())
        return;
    // Equality makes this report once, on the arrival that reaches the required number; later ones
    // only raise the count.
    if (++destinationReachedTargets == requiredAliveTargets)
        ReportSuccess();
}

std::vector<std::string> ProtectTargetsCondition::GetPrefixes() const {
    // Only the first group names the line: its term comes first, then its description, then a
    // general text.
    const MissionDestructibles* first = destructibles.empty() ? nullptr : destructibles.front().Get();
    if (first && !first->LocalisedID.empty())
        return {Translate(first->LocalisedID) + " "};
    if (first && !first->Description.empty())
        return {ShownText(first->Description) + " "};
    return {Translate("Objectives/Protect Targets Objective")};
}

std::vector<std::string> ProtectTargetsCondition::GetSuffix() const {
    return {FormatTargetCount(aliveTargets, requiredAliveTargets, aliveTargets >= requiredAliveTargets)};
}
