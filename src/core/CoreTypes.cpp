/*
 * Hands the core services' types to the engine's type registry in one function, grouped by
 * service. The types are template arguments, so nothing is created here and no service starts.
 * Most of the file is the includes that make those types known, and a type added to a group needs
 * its header among them unless another one already brings it in.
 */
#include "core/CoreTypes.h"

#include "core/audio/AudioManager.h"
#include "core/audio/ButtonSound.h"
#include "core/audio/PlaySoundOnEnable.h"
#include "core/audio/ui/AudioSettingsUI.h"
#include "core/data/Database.h"
#include "core/data/EnemyShipData.h"
#include "core/data/GunSlots.h"
#include "core/data/MissionDataObjective.h"
#include "core/data/ShipObject.h"
#include "core/events/BoxCollisionEvents.h"
#include "core/events/LoadInScenesEvents.h"
#include "core/events/TestAlly.h"
#include "core/events/TestEnemy.h"
#include "core/events/TestPlayer.h"
#include "core/events/VisibleEvents.h"
#include "core/host/ADList.h"
#include "core/host/AdvertComponents.h"
#include "core/host/HXADManager.h"
#include "core/host/HX_RewardManager.h"
#include "core/host/ShowADManager.h"
#include "core/language/FPS2.h"
#include "core/language/GameObjectDisabler.h"
#include "core/language/LanguageImageComponent.h"
#include "core/language/LanguageManager.h"
#include "core/language/LanguageTextComponent.h"
#include "core/language/LanguageTextMeshComponent.h"
#include "core/language/ReplaceTextAfterLocalisation.h"
#include "core/pool/ComponentPool.h"
#include "core/pool/PoolableItem.h"
#include "core/pool/SpawnManager.h"
#include "core/quality/LayerDistance.h"
#include "core/quality/QualityManager.h"
#include "core/quality/ui/QualitySettingsUI.h"
#include "engine/content/TypeRegistry.h"

using namespace Taldorin::Audio;

void RegisterCoreTypes(engine::TypeRegistry& types) {
    // The using directive above allows the short names of the audio types, UI::AudioSettingsUI
    // included; the pool and quality types below need their full names. AudioInfo is an asset
    // rather than a component, and its header comes in through AudioManager.h.
    types.Add<AudioManager, AudioInfo, PlaySoundOnEnable, ButtonSound, UI::AudioSettingsUI>();
    types.Add<Taldorin::Pool::Impl::ComponentPool, Taldorin::Pool::Impl::PoolableItem, SpawnManager>();
    types.Add<Taldorin::Quality::QualityManager, Taldorin::Quality::UI::QualitySettingsUI, LayerDistance>();
    types.Add<LanguageManager, LanguageImageComponent, LanguageTextComponent, LanguageTextMeshComponent>();
    types.Add<ReplaceTextAfterLocalisation, FPS2, GameObjectDisabler>();
    types.Add<LoadInScenesEvents, BoxCollisionEvents, VisibleEvents, TestPlayer, TestEnemy, TestAlly>();
    // Several types of this group and the next have no include of their own name above and arrive
    // through the other headers.
    types.Add<Database, ShipObject, GunSlots, ShipDataObject, PlayerShipData, EnemyShipData, CommanderDataObject>();
    types.Add<ProjectileData, SpecialGun, MissionDataObject, SpecialMissionDataObject, MissionDataObjective>();
    types.Add<DialogueData>();
    types.Add<HXADManager, HX_RewardManager, ShowADManager, ADList>();
    // Add takes a list of any length, so a new type can join the call of its group.
    types.Add<ShowAdWhenLoaded, ShowMediatedAdOnLoad, ShowAdOnLoad, ShowADOnFinish>();
}
