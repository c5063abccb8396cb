/*
 * Keeps the caller's callback until Complete; this base completes at once, while an override may
 * call Complete later.
 */
#include "combat/damage/Death.h"

using namespace engine;

void Death::Describe(TypeBuilder<Death>& type) {
    type.Method("DoDeath", static_cast<void (Death::*)()>(&Death::DoDeath));
}

void Death::DoDeath(Callback<void()> whenDone) {
    callback = std::move(whenDone);
    DoDeath();
}

void Death::DoDeath() {
    Complete();
}

void Death::Complete() {
    // Emptied before the call, so a second Complete finds nothing to run.
    if (const Callback<void()> once = std::exchange(callback, nullptr))
        once();
}
