#pragma once

#include "engine/scene/Component.h"

/// Marks an object of a menu that is meant to scale in; it has no behaviour of its own.
class MenuEffectScale : public engine::Component {};
