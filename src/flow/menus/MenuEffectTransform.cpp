/*
 * Maps the three menu states to their settings and passes them to PlayEffect, which derived
 * classes override. An override calls TransformEffectFinish when its motion ends.
 */
#include "flow/menus/MenuEffectTransform.h"

using namespace engine;

namespace Taldorin::UI {

void MenuEffectTransform::TransformEffect::Describe(TypeBuilder<TransformEffect>& type) {
    type.Field("enable", &TransformEffect::enable);
    type.Field("Ease", &TransformEffect::Ease);
    type.Field("Delay", &TransformEffect::Delay);
    type.Field("Duration", &TransformEffect::Duration);
    type.Field("WaitToFinish", &TransformEffect::WaitToFinish);
    type.Field("BeginState", &TransformEffect::BeginState);
    type.Field("FinishState", &TransformEffect::FinishState);
    type.Field("CoordinateType", &TransformEffect::CoordinateType);
    type.Field("Coordinate", &TransformEffect::Coordinate);
}

void MenuEffectTransform::Describe(TypeBuilder<MenuEffectTransform>& type) {
    type.Base<MenuEffectBase>();
    type.Field("OpenEffect", &MenuEffectTransform::OpenEffect);
    type.Field("CloseEffect", &MenuEffectTransform::CloseEffect);
    type.Field("DisableEffect", &MenuEffectTransform::DisableEffect);
}

void MenuEffectTransform::TransformEffectFinish(const TransformEffect& effect) {
    // The object's state is settled before the end is reported, because the report can let the
    // manager apply another menu's state.
    SetActiveState(effect.FinishState);
    EffectFinish();
}

void MenuEffectTransform::Play(const TransformEffect& effect) {
    // MenuInfo reads this after starting the effect. With enable off and WaitToFinish on it is
    // false, so the menu does not wait for an end that never comes.
    waitForEffect = effect.enable && effect.WaitToFinish;
    PlayEffect(effect);
}

}
