#pragma once

#include "ai/fire/EnemyFireGroup.h"

class BehaviorEventListener;
class Player;

/// The weapon group of one gun slot on a computer-driven tank or mech: it takes its fire orders from the vehicle's
/// behaviour tree, aims ahead of the player on the Hard and Veteran difficulties, puts its shells on "EnemyFire", and
/// answers the targeting tasks' questions about all its guns.
class EnemyFireable : public EnemyFireGroup {
public:
    engine::Ref<BehaviorEventListener> BehaviorAgent;
    ::DifficultyType difficulty = ::DifficultyType::Normal;

    static void Describe(engine::TypeBuilder<EnemyFireable>& type);

    void FireCommand(engine::Ref<engine::Transform> target);
    engine::Vec3 GetProjectedPosition(::DifficultyType type);
    void OnFireCommand(engine::Vec3 targetPosition, engine::Ref<engine::Transform> target, bool noSpread) override;

    /// Each is asked of every gun, and holds only when it holds for all; true without guns.
    bool LockOnTarget(engine::Ref<engine::Transform> target);
    bool SetGunRotation(engine::Quat rotation, bool local);
    bool CanHitTarget(engine::Ref<engine::Transform> target, engine::LayerMask layerMask);

    void SetDifficulty(::DifficultyType value) { difficulty = value; }
    void EventManager_OnRegisterPlayer(engine::Ref<engine::Transform> player);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool LeadsThePlayer() const { return difficulty != ::DifficultyType::Normal; }

    engine::Ref<::Player> player;
    double projectTime = -10;
    engine::Vec3 projectedPosition{0};
    bool listening = false;
};
