#pragma once

#include "combat/damage/DestroyFxHealth.h"

/// The death of an allied vehicle: the loss is announced and the vehicle is wrecked.
class AllyHealth : public DestroyFxHealth {
protected:
    void Death() override;
};
