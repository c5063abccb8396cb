#pragma once

#include "combat/damage/Death.h"

/// The death of something that simply stays where it fell: it is over at once.
class GroundDeath : public Death {};
