/*
 * Prepares a world for this game and then starts it. InstallGame must come before StartGame, since
 * the scene's content names types that the registration calls add.
 */
#include "app/Game.h"

#include "ai/AiTypes.h"
#include "app/DesktopHost.h"
#include "combat/CombatTypes.h"
#include "core/CoreTypes.h"
#include "core/language/LanguageManager.h"
#include "core/storage/EncryptedPrefs.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "flow/FlowTypes.h"
#include "meta/MetaTypes.h"
#include "missions/MissionTypes.h"
#include "services/ServiceTypes.h"

namespace Taldorin {

// The engine goes in first, as InstallDesktopHost then fetches the Host from the world. Only the
// exact language "zh" selects Chinese; other values fall back to English.
void InstallGame(engine::World& world) {
    engine::InstallEngine(world);
    InstallDesktopHost(world);
    EncryptedPrefs::InitializeFromSettings();
    // Texts that code picks by language are right from the first frame, before any language manager wakes.
    LanguageManager::mLanguage = world.GetEnvironment().language == "zh" ? Language::Chinese : Language::English;

    engine::TypeRegistry& types = world.Types();
    RegisterCoreTypes(types);
    RegisterFlowTypes(types);
    RegisterCombatTypes(types);
    RegisterAiTypes(types);
    RegisterMissionTypes(types);
    RegisterMetaTypes(types);
    RegisterServiceTypes(types);
}

void StartGame(engine::World& world) {
    engine::Scenes& scenes = world.GetScenes();
    // The first scene is the one at index 0, so reordering the build's list changes where the game
    // begins.
    scenes.Load(scenes.NameAt(0));
}

}
