#pragma once

#include "engine/scene/Component.h"

/// Marks the object of a model under which its gun mounts lie.
class GunSlots : public engine::Component {};
