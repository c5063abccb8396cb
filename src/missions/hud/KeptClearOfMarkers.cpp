#include "missions/hud/KeptClearOfMarkers.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "missions/hud/HudObjective.h"

using namespace engine;

namespace Taldorin::Hud {

void KeptClearOfMarkers::Describe(TypeBuilder<KeptClearOfMarkers>& /*type*/) {}

void KeptClearOfMarkers::OnEnabled() {
    Ask();
}

// The HUD's scene may wake after this one, as the scenes of a battle load together.
void KeptClearOfMarkers::OnFirstFrame() {
    Ask();
}

void KeptClearOfMarkers::OnDisabled() {
    if (const Ref<HudObjective> hud = HudObjective::Instance(GetWorld()))
        hud->RemoveKeepClear(*GetOwner().FindOrAdd<Box>());
}

void KeptClearOfMarkers::Ask() {
    if (const Ref<HudObjective> hud = HudObjective::Instance(GetWorld()))
        hud->AddKeepClear(*GetOwner().FindOrAdd<Box>());
}

}
