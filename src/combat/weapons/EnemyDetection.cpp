/*
 * Trigger contacts keep a list of units, and a routine picks a target from it at intervals and
 * announces it through FireOnEnemy. The routine starts when the list gets its first entry and ends
 * when the list is empty.
 */
#include "combat/weapons/EnemyDetection.h"

#include "combat/damage/Health.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr double ChoiceInterval = 0.5;

}

void EnemyDetection::Describe(TypeBuilder<EnemyDetection>& /*type*/) {}

void EnemyDetection::OnTriggerEntered(Collider& other) {
    Transform& root = other.GetTransform().Root();
    targets.push_back({root, root.GetOwner().Find<::Health>()});
    // One choosing routine at most: a routine that is still winding down is replaced.
    if (targets.size() == 1) {
        StopRoutine(loop);
        loop = StartRoutine(LoopThroughTargets());
    }
}

void EnemyDetection::OnTriggerLeft(Collider& other) {
    Transform& root = other.GetTransform().Root();
    const auto found = std::ranges::find_if(targets, [&](const Target& each) { return each.Enemy.Get() == &root; });
    if (found != targets.end())
        targets.erase(found);
    if (targets.empty())
        StopRoutine(loop);
    // Listeners are told at once instead of at the next look, which also chooses the successor.
    if (curTarget.Get() == &root) {
        curTarget = nullptr;
        FireOnEnemy.Raise(nullptr);
    }
}

Routine EnemyDetection::LoopThroughTargets() {
    while (true) {
        // A unit that has vanished never leaves the sphere: it goes from the list at once.
        std::erase_if(targets, [](const Target& each) { return !each.Enemy; });
        if (targets.empty()) {
            curTarget = nullptr;
            FireOnEnemy.Raise(nullptr);
            co_await NextFrame();
            co_return;
        }
        if (targets.size() > 1) {
            // Units without Health sort last. Healths of 80, none, 0 and 35 become 0, 35, 80,
            // none; the dead front entry is then dropped and 35 is chosen. If an entry without
            // Health reaches the front, no other kind is left and the list empties.
            std::ranges::stable_sort(targets, {}, [](const Target& each) {
                return each.Health ? each.Health->CurrentHealth() : std::numeric_limits<float>::infinity();
            });
            while (!targets.empty() && (!targets.front().Health || !targets.front().Health->IsAlive()))
                targets.erase(targets.begin());
        }
        const bool alive =
            !targets.empty() && targets.front().Enemy && targets.front().Health && targets.front().Health->IsAlive();
        curTarget = alive ? targets.front().Enemy : nullptr;
        // Raised at every look, even when the choice is unchanged, so listeners must bear repeats.
        FireOnEnemy.Raise(curTarget);
        co_await Seconds(ChoiceInterval);
    }
}
