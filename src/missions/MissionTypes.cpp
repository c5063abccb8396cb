/*
 * Registers the component types of battles with the engine's type registry, in groups that roughly
 * follow the game's features. Each type is passed as a template argument, so a new one needs both
 * its include above and a place in one of the Add calls. Content can then refer to it by type.
 */
#include "missions/MissionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "missions/Mission.h"
#include "missions/MissionBriefing.h"
#include "missions/SpecialMission.h"
#include "missions/ending/AbortMission.h"
#include "missions/ending/DifficultyFinished.h"
#include "missions/ending/GamePlayButtonUI.h"
#include "missions/ending/MissionEndScreenHandler.h"
#include "missions/ending/MissionEndStatusEvent.h"
#include "missions/ending/MissionFinishEvents.h"
#include "missions/ending/MissionStatusEvent.h"
#include "missions/endless/EmergencyRepair.h"
#include "missions/endless/EndlessAI.h"
#include "missions/endless/EndlessEventsHandler.h"
#include "missions/endless/EndlessFinishUI.h"
#include "missions/endless/EndlessManager.h"
#include "missions/endless/EndlessMechAI.h"
#include "missions/endless/PlayEndless.h"
#include "missions/hud/AudioSequencePlayer.h"
#include "missions/hud/BoostButton.h"
#include "missions/hud/BossSliderUI.h"
#include "missions/hud/ConvoyUI.h"
#include "missions/hud/GameRadar.h"
#include "missions/hud/HudObjective.h"
#include "missions/hud/KeptClearOfMarkers.h"
#include "missions/hud/MissionObjectiveUI.h"
#include "missions/hud/MissionTimeSliderUI.h"
#include "missions/hud/ObjectiveIcon.h"
#include "missions/hud/ObjectiveMarker.h"
#include "missions/hud/PickupMessage.h"
#include "missions/hud/PowerUpsEvent.h"
#include "missions/hud/SpecialPowerNotification.h"
#include "missions/hud/SpecialPowers.h"
#include "missions/hud/SpecialTurretFireButton.h"
#include "missions/hud/Status.h"
#include "missions/hud/Targetting.h"
#include "missions/hud/TempFireButtonFix.h"
#include "missions/objectives/ConvoyObjective.h"
#include "missions/objectives/DefendTerritoryObjective.h"
#include "missions/objectives/EnemySpawner.h"
#include "missions/objectives/MissionDestructibles.h"
#include "missions/objectives/Spawner.h"
#include "missions/objectives/SpawnerObjective.h"
#include "missions/objectives/TriggerObject.h"
#include "missions/player/PlayerHealth.h"
#include "missions/screens/CameraSensitivity.h"
#include "missions/screens/CanPlayMission.h"
#include "missions/screens/CanPlaySpecialMission.h"
#include "missions/screens/ControlPicker.h"
#include "missions/screens/ControlsUI.h"
#include "missions/screens/GameStats.h"
#include "missions/screens/MissionDescriptions.h"
#include "missions/screens/MissionFinishUI.h"
#include "missions/tutorial/GUIInputController.h"
#include "missions/tutorial/ShootingTutorial.h"
#include "missions/tutorial/ShowTutorialButton.h"
#include "missions/tutorial/SteeringTutorial.h"
#include "missions/tutorial/TutorialUI.h"
#include "missions/tutorial/UIPageSequence.h"

void RegisterMissionTypes(engine::TypeRegistry& types) {
    // Its Describe offers content the data, the mission number, the objectives and the global
    // conditions.
    types.Add<Mission>();
    // Describes no fields of its own and takes Mission's through Base. It is still registered
    // separately, because the type chosen in content decides which record is registered and which
    // completion is announced.
    types.Add<SpecialMission>();
    types.Add<MissionDestructibles>();
    types.Add<ConvoyObjective>();
    types.Add<TriggerObject>();
    types.Add<SpawnerObjective, EnemySpawner, Spawner>();
    types.Add<DefendTerritoryObjective>();
    // GameStats has its header among the screens but is registered here with the endless mode.
    types
        .Add<EndlessManager, EndlessAI, EndlessMechAI, GameStats, PlayEndless, EndlessEventsHandler, EmergencyRepair>();
    types.Add<MissionFinishEvents, MissionEndScreenHandler, MissionStatusEvent, MissionEndStatusEvent>();
    types.Add<PlayerHealth>();
    // The two finish screens come from different folders, MissionFinishUI from the screens and
    // EndlessFinishUI from the endless mode, and join the ending types here.
    types.Add<AbortMission, DifficultyFinished, GamePlayButtonUI, MissionFinishUI, EndlessFinishUI>();
    // One MissionBriefing type serves both kinds of mission; its ForSpecialMissions field tells
    // the panels apart.
    types.Add<MissionBriefing, CanPlayMission, CanPlaySpecialMission, MissionDescriptions>();
    types.Add<ControlsUI, ControlPicker, CameraSensitivity, AudioSequencePlayer, Targetting>();
    // Types in the Taldorin::Hud and Taldorin::UI namespaces are written out in full, as this
    // source has no using directive for them.
    types.Add<MissionObjectiveUI, MissionTimeSliderUI, Taldorin::Hud::HudObjective, Taldorin::Hud::ObjectiveIcon>();
    types.Add<Taldorin::Hud::KeptClearOfMarkers>();
    // No include above bears Radar's name, so its declaration arrives through another header;
    // removing an include that looks unneeded can break this line.
    types.Add<Radar, GameRadar, Taldorin::UI::Status, BossSliderUI, ConvoyUI, PickupMessage>();
    types.Add<SpecialPowers, SpecialPowerNotification, SpecialTurretFireButton, BoostButton, PowerUpsEvent>();
    types.Add<TempFireButtonFix, ShootingTutorial>();
    types.Add<UIPageSequence, SteeringTutorial, GUIInputController, Taldorin::UI::TutorialUI>();
    types.Add<Taldorin::UI::ShowTutorialButton, Taldorin::Hud::ObjectiveMarker>();
}
