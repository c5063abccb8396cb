/*
 * Finds the IEffect on its effect object on waking and forwards play, pause and stop to it,
 * keeping a playing flag of its own. The shorter Play overloads fill in the missing parts from the
 * handler's current pose and end in the full one.
 */
#include "combat/effects/EffectHandler.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void EffectHandler::Describe(TypeBuilder<EffectHandler>& type) {
    type.Field("_effectGO", &EffectHandler::_effectGO);
}

void EffectHandler::OnWake() {
    if (!_effectGO) {
        LogError("_effectGO is null, did you forgot to drag in a prefab in to inspector");
        return;
    }
    _effect = _effectGO->Find<Api::IEffect>();
}

// Play, Pause and Stop all pass this check first, so without an effect they log an error and leave
// the playing flag unchanged.
bool EffectHandler::HasEffect() const {
    if (!_effect)
        LogError("_effect is null, does the prefab has an IEffect script on it?");
    return static_cast<bool>(_effect);
}

void EffectHandler::Play() {
    Play(GetTransform().Position(), GetTransform().Rotation());
}

void EffectHandler::Play(Vec3 position) {
    Play(position, GetTransform().Rotation());
}

void EffectHandler::Play(Vec3 position, Quat rotation) {
    if (!HasEffect())
        return;
    _effect->Play();
    GetTransform().SetPose(position, rotation);
    _isPlaying = true;
}

void EffectHandler::Pause() {
    if (!HasEffect())
        return;
    _effect->Pause();
    _isPlaying = false;
}

void EffectHandler::Stop() {
    if (!HasEffect())
        return;
    _effect->Stop();
    _isPlaying = false;
}

}
