#pragma once

#include "combat/effects/IEffectHandler.h"
#include "engine/scene/Component.h"

namespace Taldorin::Effects::Impl {

/// The base of the effect handlers; the positioned plays do nothing unless a handler gives them a meaning.
class EffectHandlerBase : public engine::Component, public Api::IEffectHandler {
public:
    void Play(engine::Vec3 /*position*/) override {}
    void Play(engine::Vec3 /*position*/, engine::Quat /*rotation*/) override {}
    using Api::IEffectHandler::Play;

protected:
    int _id = 0;
};

}
