#pragma once

#include "core/types/GameEnums.h"
#include "missions/tutorial/UIPageSequence.h"

class Health;
class Player;
class Targetting;

/// The second lesson: fire, aim at something, destroy it, use a special power, then repair, after which it wins the
/// mission itself. While it runs the powers cost nothing and the player cannot be destroyed; at its end the stock is
/// put back as it was, with what was picked up on the way, and nothing it did to the account is saved. With auto-aim
/// off the crosshair tells no one what it is on, so on the aiming page the lesson watches it turn red itself.
class ShootingTutorial : public UIPageSequence {
public:
    /// What the lesson keeps of one power: whether it took the stock over, whether that was empty, what it was, and
    /// what was picked up since.
    struct Stock {
        bool taken = false;
        bool wasEmpty = false;
        int found = 1;
        int pickedUp = 0;
    };

    engine::Ref<::Player> player;
    engine::Ref<Health> playerHealth;
    int TargetCount = 0;
    Stock Flamethrower;
    Stock Repair;
    Stock Airstrike;

    static void Describe(engine::TypeBuilder<ShootingTutorial>& type);

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnQuit() override;

private:
    engine::Routine FindPlayer();
    engine::Routine CompleteSoon();
    Stock* StockOf(SpecialType type);

    /// Puts back the stock that the lesson took; only the stocks it filled go back to empty.
    void RestoreStock();
    void StopListening();
    void EventManager_OnPickup(PickupType type, float amount);
    void EventManager_OnFireInput();
    void EventManager_OnTargetChanged(engine::Ref<engine::Transform> target);
    /// The aiming page is done: the crosshair lay on a target.
    void Aimed();
    void EventManager_OnEnemyKilled(engine::Ref<engine::Transform> unit);
    void EventManager_OnSpecialUsed(SpecialType type, int amount);
    void EventManager_OnSpecialUsedFirst(SpecialType type, int amount);
    void EventManager_OnSpecialUsedRepair(SpecialType type, int amount);

    bool began = false;
    bool aiming = false;
    engine::Ref<Targetting> crosshair;
};
