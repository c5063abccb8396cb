/*
 * Asks the host program for a buzz when the flag of the pointer event is set.
 */
#include "flow/buttons/ForceFeedback.h"

#include "engine/platform/Host.h"
#include "engine/scene/World.h"

using namespace engine;

namespace Taldorin::UI {

void ForceFeedback::Describe(TypeBuilder<ForceFeedback>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("onClick", &ForceFeedback::onClick);
    type.Field("onUp", &ForceFeedback::onUp);
    type.Field("onDown", &ForceFeedback::onDown);
}

// Shared by the three pointer methods, each passing its own flag.
void ForceFeedback::BuzzIf(bool wanted) const {
    if (wanted)
        GetWorld().Get<Host>().Call("Vibrate");
}

}
