/*
 * Runs a two-stage colour tween over a list of interface graphics. Enabling starts the first stage
 * towards StartColor, its completion adds the second towards EndColor, and the completion of that
 * one deactivates the owner. Both stages keep their tweens in one list, which OnDisabled passes to
 * StopTweens.
 */
#include "combat/effects/FadeInFadeOutImage.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace Taldorin::Effects {

void FadeInFadeOutImage::Describe(TypeBuilder<FadeInFadeOutImage>& type) {
    type.Field("Graphics", &FadeInFadeOutImage::Graphics);
    type.Field("StartColor", &FadeInFadeOutImage::StartColor);
    type.Field("EndColor", &FadeInFadeOutImage::EndColor);
    type.Field("StartEase", &FadeInFadeOutImage::StartEase);
    type.Field("EndEase", &FadeInFadeOutImage::EndEase);
    type.Field("StartFadeDuration", &FadeInFadeOutImage::StartFadeDuration);
    type.Field("EndFadeDuration", &FadeInFadeOutImage::EndFadeDuration);
    type.Field("StartFade", &FadeInFadeOutImage::StartFade);
    type.Field("EndFade", &FadeInFadeOutImage::EndFade);
}

void FadeInFadeOutImage::OnEnabled() {
    tweens.clear();
    // Empty slots are passed over. With no graphic at all no completion runs, and the owner stays
    // active.
    for (const Ref<Graphic>& graphic : Graphics)
        if (graphic)
            tweens.emplace_back(
                Tweens::Property(*graphic, &Graphic::GetColor, &Graphic::SetColor, StartColor, StartFadeDuration)
                    .SetEase(StartEase)
                    .SetDelay(StartFade)
                    .OnComplete({this, &FadeInFadeOutImage::OnStartFadeComplete}));
}

// EndFade counts from the end of the first fade. With the default times a single graphic fades
// during the first second, rests for one, fades again for one, and the owner goes off after about
// 3 seconds.
void FadeInFadeOutImage::OnStartFadeComplete() {
    for (const Ref<Graphic>& graphic : Graphics)
        if (graphic)
            tweens.emplace_back(
                Tweens::Property(*graphic, &Graphic::GetColor, &Graphic::SetColor, EndColor, EndFadeDuration)
                    .SetEase(EndEase)
                    .SetDelay(EndFade)
                    .OnComplete({this, [this] { GetOwner().SetActive(false); }}));
}

void FadeInFadeOutImage::OnDisabled() {
    StopTweens(tweens);
}

}
