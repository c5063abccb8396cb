/*
 * Gives a component access by id to the effects in its EffectHandlerCollection. On waking it makes
 * sure of a collection, sets it up and lets the subclass register handlers through the virtual
 * Instantiation. After that, plays, pauses and stops are forwarded by id, and do nothing without a
 * collection.
 */
#include "combat/effects/EffectsHandler.h"

#include "combat/effects/EffectHandlerBase.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void EffectsHandler::Describe(TypeBuilder<EffectsHandler>& type) {
    type.Field("_collection", &EffectsHandler::_collection);
    type.Field("_isDebugging", &EffectsHandler::_isDebugging);
}

void EffectsHandler::Debug(std::string_view message) const {
    if (_isDebugging)
        LogInfo("<color=blue>{0}</color> - <b>{1}</b>", LogName(), message);
}

void EffectsHandler::OnWake() {
    if (!_collection)
        _collection = GetOwner().FindOrAdd<EffectHandlerCollection>();
    // This must come before the subclass adds its handlers: the collection refuses additions until
    // it is set up, and setting it up again would discard them.
    _collection->Instantiation(_isDebugging);
    Instantiation();
}

void EffectsHandler::Play(int id) {
    if (_collection)
        _collection->Play(id);
}

void EffectsHandler::Play(int id, Vec3 position) {
    if (_collection)
        _collection->Play(id, position);
}

void EffectsHandler::Play(int id, Vec3 position, Quat rotation) {
    if (_collection)
        _collection->Play(id, position, rotation);
}

void EffectsHandler::Pause(int id) {
    if (_collection)
        _collection->Pause(id);
}

void EffectsHandler::Stop(int id) {
    if (_collection)
        _collection->Stop(id);
}

void EffectsHandler::Add(int id, Ref<EffectHandlerBase> effectHandler) {
    if (!_collection) {
        Debug("EffectHandlerCollection is null, did you linked it in the inspector?");
        return;
    }
    if (!effectHandler) {
        Debug("effectHandler is null");
        return;
    }
    // The handler takes the id before the collection accepts it, so one refused as a duplicate
    // still carries that id.
    effectHandler->Instantiation(id);
    _collection->Add(id, Ref<Api::IEffectHandler>(effectHandler.Get()));
}

}
