#pragma once

#include "flow/menus/MenuEffectTransform.h"

namespace Taldorin::UI {

/// A menu effect of the transform family that turns nothing: its states are played as instant, so that a menu with
/// it still reports its end.
class MenuEffectRotation : public MenuEffectTransform {};

}
