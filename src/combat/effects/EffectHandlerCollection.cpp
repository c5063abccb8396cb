/*
 * Keeps a map from id to handler and passes each operation on to the handler it finds. The map is
 * optional: until Instantiation creates it, lookups and additions are refused. Known is the common
 * gate for operations on a single id and reports why a lookup failed, while the operations on all
 * handlers go through the single ones.
 */
#include "combat/effects/EffectHandlerCollection.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void EffectHandlerCollection::Describe(TypeBuilder<EffectHandlerCollection>& type) {
    type.Method("PlayAll", &EffectHandlerCollection::PlayAll);
    type.Method("StopAll", &EffectHandlerCollection::StopAll);
}

void EffectHandlerCollection::Debug(std::string_view message) const {
    if (_isDebugging)
        LogInfo("<color=orange>{0}</color> - <b>{1}</b>", LogName(), message);
}

void EffectHandlerCollection::Instantiation(bool debug) {
    // Replaces a map that already exists, so a second call drops the handlers added so far.
    _effectHandlers.emplace();
    _isDebugging = debug;
}

void EffectHandlerCollection::Clear() {
    // The map is emptied but stays present, so Add keeps working without another Instantiation.
    if (_effectHandlers)
        _effectHandlers->clear();
}

Ref<Api::IEffectHandler> EffectHandlerCollection::Known(int id) const {
    if (!_effectHandlers) {
        Debug("EffectHandler dictionary is null, did you called any Instantiation method?");
        return nullptr;
    }
    const auto found = _effectHandlers->find(id);
    if (found == _effectHandlers->end()) {
        Debug("The provided id is not known, are you sure this id is added?");
        return nullptr;
    }
    return found->second;
}

void EffectHandlerCollection::Add(int id, Ref<Api::IEffectHandler> handler) {
    if (!_effectHandlers) {
        Debug("EffectHandler dictionary is null, did you called any Instantiation method?");
        return;
    }
    // On a known id, emplace leaves the existing entry alone and returns false in second, so the
    // first handler added under an id stays.
    if (!_effectHandlers->emplace(id, handler).second)
        Debug("The provided id is already known, please use a different id");
}

void EffectHandlerCollection::Remove(int id) {
    // Known also covers the absent map and reports an unknown id, which erase alone would pass
    // over silently.
    if (Known(id))
        _effectHandlers->erase(id);
}

bool EffectHandlerCollection::IsPlaying(int id) const {
    const Ref<Api::IEffectHandler> handler = Known(id);
    return handler && handler->IsPlaying();
}

int EffectHandlerCollection::CountAlive(int id) const {
    const Ref<Api::IEffectHandler> handler = Known(id);
    return handler ? handler->CountAlive() : 0;
}

void EffectHandlerCollection::Play(int id) {
    if (const Ref<Api::IEffectHandler> handler = Known(id))
        handler->Play();
}

void EffectHandlerCollection::Play(int id, Vec3 position) {
    if (const Ref<Api::IEffectHandler> handler = Known(id))
        handler->Play(position);
}

void EffectHandlerCollection::Play(int id, Vec3 position, Quat rotation) {
    if (const Ref<Api::IEffectHandler> handler = Known(id))
        handler->Play(position, rotation);
}

void EffectHandlerCollection::Pause(int id) {
    if (const Ref<Api::IEffectHandler> handler = Known(id))
        handler->Pause();
}

void EffectHandlerCollection::Stop(int id) {
    if (const Ref<Api::IEffectHandler> handler = Known(id))
        handler->Stop();
}

void EffectHandlerCollection::PlayAll() {
    // The loop runs over a copy, so handlers may be added or removed meanwhile without
    // invalidating it. Play looks the id up again, so an entry removed during the loop is no
    // longer played. PauseAll and StopAll work the same way.
    if (_effectHandlers)
        for (const auto& [id, handler] : std::map(*_effectHandlers))
            Play(id);
}

void EffectHandlerCollection::PauseAll() {
    if (_effectHandlers)
        for (const auto& [id, handler] : std::map(*_effectHandlers))
            Pause(id);
}

void EffectHandlerCollection::StopAll() {
    if (_effectHandlers)
        for (const auto& [id, handler] : std::map(*_effectHandlers))
            Stop(id);
}

}
