/*
 * Keeps a list of registered enemies and settles each frame which one the turret should engage.
 * Hub events add and remove records and report the crosshair's target; OnFrame then tests that
 * target first and falls back to the nearest visible record. The outcome is held in
 * usePlayerTarget and currentTargetIndex, which GetTarget only reads. Because the choice is an
 * index into enemyList, records must be erased through Remove, which keeps the index in step.
 */
#include "combat/weapons/PlayerTurretAI.h"

#include "combat/vehicles/BoundsBox.h"
#include "core/events/EventManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

using namespace engine;

void PlayerTurretAI::Describe(TypeBuilder<PlayerTurretAI>& type) {
    type.Field("ViewLayer", &PlayerTurretAI::ViewLayer);
}

void PlayerTurretAI::OnWake() {
    EventManager::OnRegisterEnemy.Add(this, &PlayerTurretAI::OnRegisterEnemy);
    EventManager::OnEnemyKilled.Add(this, &PlayerTurretAI::OnEnemyKilled);
    EventManager::OnTargetChanged.Add(this, &PlayerTurretAI::OnTargetChanged);
    enemyListCount = 0;
    currentTargetIndex = -1;
    usePlayerTarget = false;
}

void PlayerTurretAI::OnDestroyed() {
    EventManager::OnRegisterEnemy.Remove(this, &PlayerTurretAI::OnRegisterEnemy);
    EventManager::OnEnemyKilled.Remove(this, &PlayerTurretAI::OnEnemyKilled);
    EventManager::OnTargetChanged.Remove(this, &PlayerTurretAI::OnTargetChanged);
}

Vec3 PlayerTurretAI::AimPoint(Transform& root, Ref<::BoundsBox> box) const {
    // With a box, reach and sight are measured to the point nearest the turret, so a large vehicle
    // counts as soon as its near side is within range.
    return box ? box->ClosestPoint(GetTransform().Position()) : root.Position();
}

bool PlayerTurretAI::IsVisible(Transform& root, Vec3 aim) const {
    const Vec3 origin = GetTransform().Position();
    const Ray ray{origin, Normalized(aim - origin)};
    const std::optional<Hit> hit = GetWorld().Get<Physics>().CastRay(ray, VIEW_DISTANCE, ViewLayer);
    // Roots are compared, so a hit on a child collider of the vehicle counts as seeing it. A ray
    // that hits nothing counts as not visible.
    return hit && hit->collider && &hit->collider->GetTransform().Root() == &root;
}

void PlayerTurretAI::OnRegisterEnemy(Ref<Transform> enemy) {
    if (!enemy)
        return;
    Transform& root = enemy->Root();
    // Records hold the root, which the kill handler and the sight tests compare against. The
    // distance stays infinite until Measure first fills it in.
    enemyList.push_back({root, std::numeric_limits<float>::infinity(), root.GetOwner().Find<::BoundsBox>()});
    ++enemyListCount;
}

void PlayerTurretAI::Remove(size_t index) {
    const int removed = static_cast<int>(index);
    enemyList.erase(enemyList.begin() + removed);
    --enemyListCount;
    // Erasing shifts later records down by one: with the choice at index 3, removing index 1 moves
    // it to 2, and removing index 3 clears it to -1.
    if (removed == currentTargetIndex)
        currentTargetIndex = -1;
    else if (removed < currentTargetIndex)
        --currentTargetIndex;
}

void PlayerTurretAI::OnEnemyKilled(Ref<Transform> enemy) {
    if (!enemy)
        return;
    const Transform& root = enemy->Root();
    for (size_t index = 0; index < enemyList.size(); ++index)
        if (enemyList[index].Enemy.Get() == &root) {
            Remove(index);
            return;
        }
}

void PlayerTurretAI::OnTargetChanged(Ref<Transform> target) {
    if (!target) {
        usePlayerTarget = false;
        playerTarget = nullptr;
        return;
    }
    playerTarget = target->Root();
    playerBoundsBox = playerTarget->GetOwner().Find<::BoundsBox>();
    const Vec3 aim = AimPoint(*playerTarget, playerBoundsBox);
    // The crosshair's target is judged at once, so GetTarget can return it before the next
    // OnFrame.
    usePlayerTarget = SquaredLength(aim - GetTransform().Position()) < VIEW_DISTANCE && IsVisible(*playerTarget, aim);
}

bool PlayerTurretAI::Measure(TurretEnemy& record) const {
    record.Distance = SquaredLength(AimPoint(*record.Enemy, record.BoundsBox) - GetTransform().Position());
    return record.Distance < VIEW_DISTANCE;
}

void PlayerTurretAI::OnFrame() {
    if (playerTarget) {
        const Vec3 aim = AimPoint(*playerTarget, playerBoundsBox);
        // While the crosshair's target holds, the list is neither pruned nor measured, and
        // currentTargetIndex keeps its last value for when control returns to it.
        if (SquaredLength(aim - GetTransform().Position()) < VIEW_DISTANCE && IsVisible(*playerTarget, aim)) {
            usePlayerTarget = true;
            return;
        }
    }
    usePlayerTarget = false;
    // Enemies removed without a kill, as when a wave is cleared, leave no record behind.
    for (size_t index = enemyList.size(); index-- > 0;)
        if (!enemyList[index].Enemy)
            Remove(index);
    if (currentTargetIndex >= 0) {
        TurretEnemy& current = enemyList[static_cast<size_t>(currentTargetIndex)];
        const Vec3 origin = GetTransform().Position();
        const Vec3 aim = AimPoint(*current.Enemy, current.BoundsBox);
        const std::optional<Hit> hit =
            GetWorld().Get<Physics>().CastRay({origin, Normalized(aim - origin)}, VIEW_DISTANCE, ViewLayer);
        // Unlike IsVisible, this test lets a ray that hits nothing keep the current choice; only a
        // hit on some other object drops it.
        const bool blocked = hit && hit->collider && &hit->collider->GetTransform().Root() != current.Enemy.Get();
        // Measure comes first so that the current record's distance is refreshed even when the
        // view is blocked; the loop below compares against it.
        if (!Measure(current) || blocked)
            currentTargetIndex = -1;
    }
    for (size_t index = 0; index < enemyList.size(); ++index) {
        if (static_cast<int>(index) == currentTargetIndex)
            continue;
        TurretEnemy& record = enemyList[index];
        if (!Measure(record))
            continue;
        // The cheap distance test goes before the ray, so sight is checked only for enemies that
        // would replace the choice. With the current one at a squared distance of 400, a record at
        // 900 casts no ray and one at 100 does.
        const bool nearer =
            currentTargetIndex < 0 || record.Distance < enemyList[static_cast<size_t>(currentTargetIndex)].Distance;
        if (nearer && IsVisible(*record.Enemy, AimPoint(*record.Enemy, record.BoundsBox)))
            currentTargetIndex = static_cast<int>(index);
    }
}

Ref<Transform> PlayerTurretAI::GetTarget() const {
    if (usePlayerTarget)
        return playerTarget;
    // The range check covers the case of no choice, and null then tells the caller there is
    // nothing to engage.
    if (currentTargetIndex >= 0 && currentTargetIndex < static_cast<int>(enemyList.size()))
        return enemyList[static_cast<size_t>(currentTargetIndex)].Enemy;
    return nullptr;
}
