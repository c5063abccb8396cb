/*
 * Links the waves of the endless mode with their closing animations. EndlessManager reports a wave
 * cleared or failed, and the objects listed for that outcome are switched on. When the animation
 * ends it calls back here, which raises a second event; that event both switches off this
 * component's listed objects and makes EndlessManager open the matching menu.
 */
#include "missions/endless/EndlessEventsHandler.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "missions/SwitchObjects.h"

using namespace engine;

void EndlessEventsHandler::Describe(TypeBuilder<EndlessEventsHandler>& type) {
    type.Field("EnableOnWaveEnd", &EndlessEventsHandler::EnableOnWaveEnd);
    type.Field("EnableOnWaveFailed", &EndlessEventsHandler::EnableOnWaveFailed);
    type.Field("DisableOnWaveClearAnimationFinished", &EndlessEventsHandler::DisableOnWaveClearAnimationFinished);
    type.Field("DisableOnWaveFailedAnimationFinished", &EndlessEventsHandler::DisableOnWaveFailedAnimationFinished);
    // Registered by name for the animations to call; without these calls the menu after a wave
    // would not open.
    type.Method("WaveClearedAnimationFinished", &EndlessEventsHandler::WaveClearedAnimationFinished);
    type.Method("WaveFailedAnimationFinished", &EndlessEventsHandler::WaveFailedAnimationFinished);
}

void EndlessEventsHandler::OnEnabled() {
    EventManager::OnWaveClear.Add(this, &EndlessEventsHandler::EventManager_OnWaveClear);
    EventManager::OnWaveFailed.Add(this, &EndlessEventsHandler::EventManager_OnWaveFailed);
    EventManager::OnWaveClearAnimationFinished.Add(this,
                                                   &EndlessEventsHandler::EventManager_OnWaveClearAnimationFinished);
    EventManager::OnWaveFailAnimationFinished.Add(this,
                                                  &EndlessEventsHandler::EventManager_OnWaveFailAnimationFinished);
}

// Takes back the four subscriptions of OnEnabled, so a disabled handler no longer reacts to waves.
void EndlessEventsHandler::OnDisabled() {
    EventManager::OnWaveClear.Remove(this, &EndlessEventsHandler::EventManager_OnWaveClear);
    EventManager::OnWaveFailed.Remove(this, &EndlessEventsHandler::EventManager_OnWaveFailed);
    EventManager::OnWaveClearAnimationFinished.Remove(this,
                                                      &EndlessEventsHandler::EventManager_OnWaveClearAnimationFinished);
    EventManager::OnWaveFailAnimationFinished.Remove(this,
                                                     &EndlessEventsHandler::EventManager_OnWaveFailAnimationFinished);
}

// Raises an event instead of switching the objects directly, because EndlessManager waits for the
// same signal.
void EndlessEventsHandler::WaveClearedAnimationFinished() {
    EventManager::WaveClearAnimationFinished();
}

void EndlessEventsHandler::WaveFailedAnimationFinished() {
    EventManager::WaveFailAnimationFinished();
}

// The objects are the same for every wave, so the number is ignored.
void EndlessEventsHandler::EventManager_OnWaveClear(int /*wave*/) {
    SwitchObjects(EnableOnWaveEnd, true);
}

void EndlessEventsHandler::EventManager_OnWaveFailed(int /*wave*/) {
    SwitchObjects(EnableOnWaveFailed, true);
}

// Reached through the event, so it also runs when something other than this component raises it.
void EndlessEventsHandler::EventManager_OnWaveClearAnimationFinished() {
    SwitchObjects(DisableOnWaveClearAnimationFinished, false);
}

void EndlessEventsHandler::EventManager_OnWaveFailAnimationFinished() {
    SwitchObjects(DisableOnWaveFailedAnimationFinished, false);
}
