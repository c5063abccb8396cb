/*
 * Moves the object with a tween for each menu state and reports the end when the tween completes.
 */
#include "flow/menus/MenuEffectLocation.h"

#include "engine/tween/Tweens.h"

using namespace engine;

namespace Taldorin::UI {

void MenuEffectLocation::IniEffect() {
    // The base registers the effect with its menu, so it must still be called here.
    MenuEffectTransform::IniEffect();
    if (CloseEffect.enable)
        Place(CloseEffect);
}

void MenuEffectLocation::Place(const TransformEffect& effect) {
    if (effect.CoordinateType == CoordinateType::World)
        GetTransform().SetPosition(effect.Coordinate);
    else
        GetTransform().SetLocalPosition(effect.Coordinate);
}

void MenuEffectLocation::PlayEffect(const TransformEffect& effect) {
    if (!effect.enable)
        return;
    SetActiveState(effect.BeginState);
    // The earlier move is stopped first, so that two tweens do not pull at the same position.
    StopTween(moving);
    const Space space = effect.CoordinateType == CoordinateType::World ? Space::World : Space::Local;
    // The callback holds the effect by reference; MenuEffectTransform passes its own members,
    // which last as long as this object.
    moving = &Tweens::Move(GetTransform(), effect.Coordinate, effect.Duration, space)
                  .SetEase(effect.Ease)
                  .SetDelay(effect.Delay)
                  .InRealTime()
                  .OnComplete({this, [this, &effect] { TransformEffectFinish(effect); }});
}

}
