/*
 * Turns the two answers of the revive dialog into events that EndlessManager acts on, and closes
 * the dialog.
 */
#include "missions/endless/EmergencyRepair.h"

#include "core/events/EventManager.h"
#include "engine/scene/World.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/menus/MenuManager.h"

namespace {

// Must match the id under which EndlessManager opens the dialog, or it would stay open.
constexpr const char* MenuId = "EmergencyRepair";

void CloseDialog() {
    if (const auto menus = Taldorin::UI::MenuManager::Instance())
        menus->CloseMenu(MenuId);
}

}

void EmergencyRepair::Describe(engine::TypeBuilder<EmergencyRepair>& type) {
    type.Method("WatchAd", &EmergencyRepair::WatchAd);
    type.Method("Close", &EmergencyRepair::Close);
}

void EmergencyRepair::WatchAd() {
    // Cleared before the event, because EndlessManager answers the event by calling the same
    // loader.
    if (const auto loader = LoadInScenes::UnSafeInstance())
        loader->ShowAdvertisement = false;
    EventManager::EmergencyRepairShip();
    CloseDialog();
}

void EmergencyRepair::Close() {
    // The revive already counts as used by now, so EndlessManager takes this as the end of the
    // run.
    EventManager::PlayerKilled();
    CloseDialog();
    // The player's health plays the vehicle's destruction, which it held back while the dialog was open.
    if (const auto vehicle = GetWorld().FindByTag("Player"))
        vehicle->Visit(engine::Search::ActiveOnly, [](engine::SceneObject& part) { return !part.Send("PlayDeath"); });
}
