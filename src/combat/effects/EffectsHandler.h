#pragma once

#include "combat/effects/EffectHandlerCollection.h"

namespace Taldorin::Effects::Impl {

class EffectHandlerBase;

/// A component's effects by id: it owns a collection, which its subclasses fill with their handlers.
class EffectsHandler : public engine::Component {
public:
    engine::Ref<EffectHandlerCollection> _collection;
    bool _isDebugging = false;

    static void Describe(engine::TypeBuilder<EffectsHandler>& type);

    engine::Ref<EffectHandlerCollection> Collection() const { return _collection; }
    int CountAlive(int id) const { return _collection ? _collection->CountAlive(id) : 0; }
    bool IsPlaying(int id) const { return _collection && _collection->IsPlaying(id); }
    void Play(int id);
    void Play(int id, engine::Vec3 position);
    void Play(int id, engine::Vec3 position, engine::Quat rotation);
    void Pause(int id);
    void Stop(int id);

    /// Sets the handler up under the id and adds it; refused without a collection or a handler.
    void Add(int id, engine::Ref<EffectHandlerBase> effectHandler);

protected:
    void OnWake() override;

    /// Where subclasses add their handlers.
    virtual void Instantiation() {}

private:
    void Debug(std::string_view message) const;
};

}
