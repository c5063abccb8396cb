/*
 * Keeps a tally of destroyed group members and decides the objective from it. The groups' own
 * counts seed the tally when the condition is built and again when it begins; from then on kill
 * events advance it. One flag picks between a single total over a flat target list and a count for
 * each group, and the kill handler, the test and the HUD text all branch on it. Arrivals from
 * convoys come in by a second path, which can only end in failure.
 */
#include "missions/conditions/DestroyTargetsCondition.h"

#include "core/events/EventManager.h"
#include "engine/ui/text/Terms.h"
#include "missions/conditions/ConditionText.h"
#include "missions/objectives/ConvoyObjective.h"

using namespace engine;

DestroyTargetsCondition::DestroyTargetsCondition(std::vector<Ref<MissionDestructibles>> destructibles,
                                                 unsigned requiredTargets, bool useSeperateRequiredTargets,
                                                 std::vector<unsigned> groupRequiredTargets)
    : destructibles(std::move(destructibles)), requiredTargets(requiredTargets),
      groupRequiredTargets(std::move(groupRequiredTargets)), useSeperateRequiredTargets(useSeperateRequiredTargets) {
    // A mismatch is only logged. The resize then drops surplus counts or pads missing ones with
    // zero, so counts of 2 and 1 for three groups become 2, 1 and 0, and the third group is met
    // from the start. Equal sizes let the other methods index both lists by group.
    if (useSeperateRequiredTargets && this->groupRequiredTargets.size() != this->destructibles.size())
        LogError("A destroy-targets condition with separate counts needs one count for each group");
    this->groupRequiredTargets.resize(this->destructibles.size());
    Count();
    for (const auto& group : this->destructibles) {
        if (!group)
            continue;
        for (const auto& member : group->DestructibleItems()) {
            targets.push_back(member);
            EventManager::RegisterTargetEnemy(member);
        }
        if (auto* convoy = dynamic_cast<ConvoyObjective*>(group.Get()))
            convoy->TargetsReachedDestinationChanged.Add(this, &DestroyTargetsCondition::ReachedDestination);
    }
}

void DestroyTargetsCondition::Count() {
    destroyedTargets = 0;
    groupDestroyedTargets.assign(destructibles.size(), 0);
    for (size_t group = 0; group < destructibles.size(); ++group) {
        // An empty group counts as zero but keeps its index, which has to match that of its
        // required count.
        const unsigned destroyed = destructibles[group] ? destructibles[group]->DestroyedItems() : 0;
        groupDestroyedTargets[group] = destroyed;
        destroyedTargets += destroyed;
    }
}

bool DestroyTargetsCondition::Satisfied() const {
    if (!useSeperateRequiredTargets)
        return destroyedTargets >= requiredTargets;
    for (size_t group = 0; group < groupRequiredTargets.size(); ++group)
        if (groupDestroyedTargets[group] < groupRequiredTargets[group])
            return false;
    return true;
}

void DestroyTargetsCondition::Begin() {
    // A condition of the mission's global list is built when the mission begins and begun only by the first
    // objective that links to it, so it takes the counts again here to keep the kills made in between.
    Count();
    ConditionChanged();
    EventManager::OnEnemyKilled.AddOnce(this, &DestroyTargetsCondition::EventManager_OnEnemyKilled);
    // The base marks the condition active before the report below, because the owner may stop it
    // from within that report; marked afterwards, a stopped condition would turn active again.
    ObjectiveCondition::Begin();
    if (Satisfied())
        Succeed();
}

void DestroyTargetsCondition::Stop() {
    EventManager::OnEnemyKilled.Remove(this, &DestroyTargetsCondition::EventManager_OnEnemyKilled);
    ObjectiveCondition::Stop();
}

void DestroyTargetsCondition::Succeed() {
    // Unsubscribing first keeps a later kill from reporting success again.
    EventManager::OnEnemyKilled.Remove(this, &DestroyTargetsCondition::EventManager_OnEnemyKilled);
    ReportSuccess();
}

void DestroyTargetsCondition::EventManager_OnEnemyKilled(Ref<Transform> unit) {
    if (!Active() || !unit)
        return;
    if (useSeperateRequiredTargets) {
        for (size_t group = 0; group < destructibles.size(); ++group) {
            if (!destructibles[group])
                continue;
            // There is no early exit: a unit that belongs to two groups counts in both, and the
            // test waits until the groups are up to date.
            for (const auto& member : destructibles[group]->DestructibleItems())
                if (member == unit) {
                    ++groupDestroyedTargets[group];
                    ConditionChanged();
                }
        }
        if (Satisfied())
            Succeed();
        return;
    }
    for (const auto& target : targets) {
        if (target != unit)
            continue;
        ++destroyedTargets;
        ConditionChanged();
        // With three required and one kill taken over at the start, the second kill heard here
        // succeeds. Returning at once keeps a target listed twice from reporting twice.
        if (destroyedTargets >= requiredTargets) {
            Succeed();
            return;
        }
    }
}

void DestroyTargetsCondition::ReachedDestination(Ref<Transform> unit) {
    if (std::find(targets.begin(), targets.end(), unit) == targets.end())
        return;
    // Equality reports once: with two required, the second arrival fails the condition and a third
    // passes by.
    if (++destinationReachedTargets == requiredTargets)
        ReportFail();
}

int DestroyTargetsCondition::GetConditionAmount() const {
    return useSeperateRequiredTargets ? static_cast<int>(destructibles.size()) : 1;
}

std::vector<std::string> DestroyTargetsCondition::GetPrefixes() const {
    std::vector<std::string> prefixes;
    for (size_t group = 0; group < destructibles.size(); ++group) {
        const std::string description = destructibles[group] ? destructibles[group]->Description : "";
        prefixes.push_back((description.empty() ? Translate("Objectives/Destroy Enemies") : ShownText(description)) +
                           " ");
        // The single total takes its text from the first group alone.
        if (!useSeperateRequiredTargets)
            break;
    }
    if (prefixes.empty())
        prefixes.push_back(Translate("Objectives/Destroy Enemies") + " ");
    return prefixes;
}

std::vector<std::string> DestroyTargetsCondition::GetSuffix() const {
    if (!useSeperateRequiredTargets)
        return {FormatTargetCount(destroyedTargets, requiredTargets, destroyedTargets >= requiredTargets)};
    std::vector<std::string> suffixes;
    for (size_t group = 0; group < groupRequiredTargets.size(); ++group)
        suffixes.push_back(FormatTargetCount(groupDestroyedTargets[group], groupRequiredTargets[group],
                                             groupDestroyedTargets[group] >= groupRequiredTargets[group]));
    return suffixes;
}
