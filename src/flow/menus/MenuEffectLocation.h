#pragma once

#include "engine/tween/Tween.h"
#include "flow/menus/MenuEffectTransform.h"

namespace Taldorin::UI {

/// Slides its object to a position for each state of the menu, on real time, so that it also moves in a paused game.
/// The object starts where the close effect leaves it.
class MenuEffectLocation : public MenuEffectTransform {
protected:
    void IniEffect() override;
    void PlayEffect(const TransformEffect& effect) override;

private:
    void Place(const TransformEffect& effect);

    engine::Ref<engine::Tween> moving;
};

}
