#include "missions/endless/EndlessEventsHandler.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

void Switch(const std::vector<Ref<SceneObject>>& objects, bool on) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(on);
}

}

void EndlessEventsHandler::Describe(TypeBuilder<EndlessEventsHandler>& type) {
    type.Field("EnableOnWaveEnd", &EndlessEventsHandler::EnableOnWaveEnd);
    type.Field("EnableOnWaveFailed", &EndlessEventsHandler::EnableOnWaveFailed);
    type.Field("DisableOnWaveClearAnimationFinished", &EndlessEventsHandler::DisableOnWaveClearAnimationFinished);
    type.Field("DisableOnWaveFailedAnimationFinished", &EndlessEventsHandler::DisableOnWaveFailedAnimationFinished);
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

void EndlessEventsHandler::OnDisabled() {
    EventManager::OnWaveClear.Remove(this, &EndlessEventsHandler::EventManager_OnWaveClear);
    EventManager::OnWaveFailed.Remove(this, &EndlessEventsHandler::EventManager_OnWaveFailed);
    EventManager::OnWaveClearAnimationFinished.Remove(this,
                                                      &EndlessEventsHandler::EventManager_OnWaveClearAnimationFinished);
    EventManager::OnWaveFailAnimationFinished.Remove(this,
                                                     &EndlessEventsHandler::EventManager_OnWaveFailAnimationFinished);
}

void EndlessEventsHandler::WaveClearedAnimationFinished() {
    EventManager::WaveClearAnimationFinished();
}

void EndlessEventsHandler::WaveFailedAnimationFinished() {
    EventManager::WaveFailAnimationFinished();
}

void EndlessEventsHandler::EventManager_OnWaveClear(int /*wave*/) {
    Switch(EnableOnWaveEnd, true);
}

void EndlessEventsHandler::EventManager_OnWaveFailed(int /*wave*/) {
    Switch(EnableOnWaveFailed, true);
}

void EndlessEventsHandler::EventManager_OnWaveClearAnimationFinished() {
    Switch(DisableOnWaveClearAnimationFinished, false);
}

void EndlessEventsHandler::EventManager_OnWaveFailAnimationFinished() {
    Switch(DisableOnWaveFailedAnimationFinished, false);
}
