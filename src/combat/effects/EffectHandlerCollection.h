#pragma once

#include "combat/effects/IEffectHandler.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>

namespace Taldorin::Effects::Impl {

/// Effect handlers by id. An unknown id, or any call before Instantiation, does nothing and answers false or 0,
/// with a message while debugging.
class EffectHandlerCollection : public engine::Component {
public:
    static constexpr bool DefaultDebugState = true;

    static void Describe(engine::TypeBuilder<EffectHandlerCollection>& type);

    void Instantiation() { Instantiation(DefaultDebugState); }
    void Instantiation(bool debug);
    int Count() const { return _effectHandlers ? static_cast<int>(_effectHandlers->size()) : 0; }
    void Clear();
    void SetDebug(bool debug) { _isDebugging = debug; }

    /// An id that is already known is refused.
    void Add(int id, engine::Ref<Api::IEffectHandler> handler);
    void Remove(int id);
    bool IsPlaying(int id) const;
    int CountAlive(int id) const;
    void Play(int id);
    void Play(int id, engine::Vec3 position);
    void Play(int id, engine::Vec3 position, engine::Quat rotation);
    void Pause(int id);
    void Stop(int id);
    void PlayAll();
    void PauseAll();
    void StopAll();

private:
    engine::Ref<Api::IEffectHandler> Known(int id) const;
    void Debug(std::string_view message) const;

    bool _isDebugging = false;
    std::optional<std::map<int, engine::Ref<Api::IEffectHandler>>> _effectHandlers;
};

}
