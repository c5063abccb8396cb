#pragma once

#include "combat/weapons/Fireable.h"

/// A weapon group of the player's vehicle, which the player's fire input or its own target finder fires.
class PlayerFireable : public Fireable {};
