/*
 * Runs the shooting lesson as a chain of event handlers, one per page. Each handler turns the page
 * with Next, drops itself and adds the listener for the next step: fire, target, kill, first
 * power, repair. Alongside the chain, OnEnabled lends the player three powers and holds back
 * account saves, OnSpecialUsed refills what is spent, and OnFrame keeps the health up and watches
 * the crosshair. OnDestroyed and OnQuit undo the loan, with the began flag making sure that it is
 * done once.
 */
#include "missions/tutorial/ShootingTutorial.h"

#include "combat/damage/Health.h"
#include "combat/vehicles/Player.h"
#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"
#include "missions/hud/Targetting.h"
#include "missions/tutorial/GUIInputController.h"

using namespace engine;

namespace {

constexpr double LookupDelay = 0.1;
constexpr float CameraYaw = 160;
constexpr double WellDoneSeconds = 4;

constexpr std::array HiddenAtStart{"MissionObjectives",
                                   "Status",
                                   "NewControls/Power-Ups",
                                   "NewControls/Pauze",
                                   "NewControls/Targetting/MissionTimeBG",
                                   "NewControls/Boost",
                                   "NewControls/Zoom"};

constexpr std::array FreePowers{SpecialType::Flamethrower, SpecialType::Repair, SpecialType::Airstrike};

// Does nothing when there is no controller, so the lesson also runs without that HUD.
void Switch(const char* part, bool on) {
    if (!GUIInputController::Instance)
        return;
    if (on)
        GUIInputController::Instance->TurnOnByName(part);
    else
        GUIInputController::Instance->TurnOffByName(part);
}

}

void ShootingTutorial::Describe(TypeBuilder<ShootingTutorial>& type) {
    type.Base<UIPageSequence>();
    type.Field("TargetCount", &ShootingTutorial::TargetCount);
}

// OnEnabled and RestoreStock use the result unchecked for the types in FreePowers, so a type added
// there needs a case here.
ShootingTutorial::Stock* ShootingTutorial::StockOf(SpecialType type) {
    switch (type) {
    case SpecialType::Flamethrower: return &Flamethrower;
    case SpecialType::Repair: return &Repair;
    case SpecialType::Airstrike: return &Airstrike;
    default: return nullptr;
    }
}

void ShootingTutorial::OnEnabled() {
    StartRoutine(FindPlayer());
    for (const char* part : HiddenAtStart)
        Switch(part, false);
    EventManager::OnPickup.Add(this, &ShootingTutorial::EventManager_OnPickup);

    Account& account = Account::Instance();
    for (const SpecialType type : FreePowers) {
        Stock& stock = *StockOf(type);
        // This is a reference into the account, so the loan below changes the player's real stock.
        int& amount = account.SpecialPowerAmounts[type];
        stock.taken = true;
        stock.wasEmpty = amount <= 0;
        // An empty stock is lent one, and found keeps its default of 1 to match; a stock of 3 is
        // left alone and noted as found = 3.
        if (stock.wasEmpty)
            amount = 1;
        else
            stock.found = amount;
    }
    // Saves stay blocked until RestoreStock, so the lent powers are not written out while the
    // lesson runs.
    account.SetIgnoreSave(true);
    began = true;
    account.AccountChanged();
    EventManager::OnFireInput.Add(this, &ShootingTutorial::EventManager_OnFireInput);
}

// Looks for the player after a short wait, first by event and then by tag. If both fail the lesson
// goes on without health, so playerHealth has to be tested wherever it is used.
Routine ShootingTutorial::FindPlayer() {
    co_await RealSeconds(LookupDelay);
    Ref<Transform> found = EventManager::RequestPlayer();
    if (!found)
        if (const Ref<SceneObject> tagged = GetWorld().FindByTag("Player"))
            found = tagged->GetTransform();
    if (!found) {
        LogError("Player is NULL in the ShootingTutorial");
    } else {
        player = found->GetOwner().Find<::Player>();
        playerHealth = found->GetOwner().Find<Health>();
    }
    co_await RealSeconds(LookupDelay);
    if (const Ref<SceneObject> camera = GetWorld().FindByTag("GameCamera")) {
        Vec3 euler = camera->GetTransform().Euler();
        euler.y = CameraYaw;
        camera->GetTransform().SetEuler(euler);
    }
}

// Each pickup counts as one whatever its amount, and is kept apart from found so that it survives
// the restoring.
void ShootingTutorial::EventManager_OnPickup(PickupType type, float /*amount*/) {
    switch (type) {
    case PickupType::Repair: ++Repair.pickedUp; break;
    case PickupType::Airstrike: ++Airstrike.pickedUp; break;
    case PickupType::Flamethrower: ++Flamethrower.pickedUp; break;
    default: break;
    }
}

void ShootingTutorial::EventManager_OnFireInput() {
    Next();
    LogInfo("Gun Fire!");
    EventManager::OnFireInput.Remove(this, &ShootingTutorial::EventManager_OnFireInput);
    EventManager::OnTargetChanged.Add(this, &ShootingTutorial::EventManager_OnTargetChanged);
    aiming = true;
}

void ShootingTutorial::EventManager_OnTargetChanged(Ref<Transform> target) {
    // Losing a target is announced with an empty reference, which must not count as aiming.
    if (target)
        Aimed();
}

void ShootingTutorial::Aimed() {
    // Both the event and OnFrame lead here. Clearing the flag and removing the listener below
    // close both ways, so the page turns once.
    aiming = false;
    Next();
    LogInfo("Targeted something!");
    EventManager::OnTargetChanged.Remove(this, &ShootingTutorial::EventManager_OnTargetChanged);
    EventManager::OnEnemyKilled.Add(this, &ShootingTutorial::EventManager_OnEnemyKilled);
}

void ShootingTutorial::EventManager_OnEnemyKilled(Ref<Transform> /*unit*/) {
    ++TargetCount;
    LogInfo("Enemy Killed, total: {}", TargetCount);
    Next();
    // The whole group is shown first, then its repair button hidden again. With the fire button
    // gone too, the player is led to one of the other powers.
    Switch("NewControls/Power-Ups", true);
    Switch("NewControls/Power-Ups/Repair", false);
    Switch("NewControls/Fire", false);
    // The first listener stays for the rest of the lesson and refills the stock; the second serves
    // a single use and then moves the lesson on.
    EventManager::OnSpecialUsed.Add(this, &ShootingTutorial::EventManager_OnSpecialUsed);
    EventManager::OnSpecialUsed.Add(this, &ShootingTutorial::EventManager_OnSpecialUsedFirst);
    EventManager::OnEnemyKilled.Remove(this, &ShootingTutorial::EventManager_OnEnemyKilled);
    LogInfo("All targets killed");
}

// Using a power costs nothing while the lesson runs.
void ShootingTutorial::EventManager_OnSpecialUsed(SpecialType type, int /*amount*/) {
    if (const Stock* stock = StockOf(type)) {
        // Whatever was spent is put back: 3 found and 1 picked up give 4 after each use. A lent
        // power returns to 1 in the same way.
        Account::Instance().SpecialPowerAmounts[type] = stock->found + stock->pickedUp;
        Account::Instance().AccountChanged();
    }
}

void ShootingTutorial::EventManager_OnSpecialUsedFirst(SpecialType /*type*/, int /*amount*/) {
    EventManager::OnSpecialUsed.Remove(this, &ShootingTutorial::EventManager_OnSpecialUsedFirst);
    Next();
    Switch("NewControls/Fire", true);
    Switch("Status", true);
    Switch("NewControls/Power-Ups/Repair", true);
    // Halving the health gives the repair something to mend.
    if (playerHealth)
        playerHealth->SetHealth(playerHealth->StartHealth / 2);
    EventManager::OnSpecialUsed.Add(this, &ShootingTutorial::EventManager_OnSpecialUsedRepair);
}

void ShootingTutorial::EventManager_OnSpecialUsedRepair(SpecialType type, int /*amount*/) {
    // Other powers may still be used here; the listener stays until a repair comes.
    if (type != SpecialType::Repair)
        return;
    EventManager::OnSpecialUsed.Remove(this, &ShootingTutorial::EventManager_OnSpecialUsedRepair);
    Next();
    StartRoutine(CompleteSoon());
}

Routine ShootingTutorial::CompleteSoon() {
    // The closing page stays up for this time, counted in real seconds, before the mission is won.
    co_await RealSeconds(WellDoneSeconds);
    Next();
    MissionEvents::ExternalCompleteMission();
}

void ShootingTutorial::OnFrame() {
    // The comparison is strict, so the exact half set by EventManager_OnSpecialUsedFirst stands
    // until the player repairs.
    if (playerHealth && playerHealth->CurrentHealth() < playerHealth->StartHealth / 2)
        playerHealth->RecoverHealth(playerHealth->StartHealth / 2);
    // A crosshair locked on a living enemy counts as aimed, whether or not auto-aim lets it tell the guns.
    if (!aiming)
        return;
    // The crosshair is looked up only while aiming, and again each frame until there is one.
    if (!crosshair)
        crosshair = GetWorld().Find<Targetting>();
    if (crosshair && crosshair->Locked())
        Aimed();
}

// The lesson can end on any page, so the handlers of every step are removed. For the pickup and
// refill handlers this is the only removal.
void ShootingTutorial::StopListening() {
    EventManager::OnPickup.Remove(this, &ShootingTutorial::EventManager_OnPickup);
    EventManager::OnFireInput.Remove(this, &ShootingTutorial::EventManager_OnFireInput);
    EventManager::OnTargetChanged.Remove(this, &ShootingTutorial::EventManager_OnTargetChanged);
    EventManager::OnEnemyKilled.Remove(this, &ShootingTutorial::EventManager_OnEnemyKilled);
    EventManager::OnSpecialUsed.Remove(this, &ShootingTutorial::EventManager_OnSpecialUsed);
    EventManager::OnSpecialUsed.Remove(this, &ShootingTutorial::EventManager_OnSpecialUsedFirst);
    EventManager::OnSpecialUsed.Remove(this, &ShootingTutorial::EventManager_OnSpecialUsedRepair);
}

void ShootingTutorial::RestoreStock() {
    Account& account = Account::Instance();
    for (const SpecialType type : FreePowers) {
        Stock& stock = *StockOf(type);
        // Clearing taken makes a second call harmless to the stock. A lent power counts as 0, so
        // an empty stock with 2 picked up ends at 2, not 3; 3 found and 1 picked up end at 4.
        if (std::exchange(stock.taken, false))
            account.SpecialPowerAmounts[type] = (stock.wasEmpty ? 0 : stock.found) + stock.pickedUp;
    }
    account.SetIgnoreSave(false);
}

void ShootingTutorial::OnDestroyed() {
    StopListening();
    if (!std::exchange(began, false))
        return;
    // Restoring comes before saving, since it takes back the loan and lifts the block on saves.
    RestoreStock();
    Account::Instance().Save();
}

void ShootingTutorial::OnQuit() {
    // Clearing began here means that an OnDestroyed that follows only stops listening.
    if (std::exchange(began, false))
        RestoreStock();
}
