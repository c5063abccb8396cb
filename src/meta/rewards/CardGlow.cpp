/*
 * Plays a card's glow as two chained tweens, a rise whose completion starts the fall, which hides
 * the glow when done.
 */
#include "meta/rewards/CardGlow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace engine;

void CardGlow::Play(Component& owner, const Ref<Image>& glow, Ref<Tween>& running) {
    if (!glow)
        return;
    if (running)
        running->Stop();
    glow->GetOwner().SetActive(true);
    glow->SetColor(Color{1, 1, 1, 0});
    const Ref<Image> target = glow;
    const auto alpha = [target](float a) {
        if (target)
            target->SetColor(Color{1, 1, 1, a});
    };
    // Points at the caller's own handle, so the fall replaces the rise there and a later Play can
    // stop either. The handle must therefore live as long as owner.
    Ref<Tween>* handle = &running;
    const Ref<Component> self = &owner;
    const Action hide(&owner, std::function<void()>([target] {
        if (target)
            target->GetOwner().SetActive(false);
    }));
    const Action fall(&owner, std::function<void()>([self, handle, alpha, hide] {
        if (self)
            *handle = &Tweens::Value(*self, Alpha, 0.f, Fall, alpha).InRealTime().OnComplete(hide);
    }));
    running = &Tweens::Value(owner, 0.f, Alpha, Rise, alpha).InRealTime().OnComplete(fall);
}
