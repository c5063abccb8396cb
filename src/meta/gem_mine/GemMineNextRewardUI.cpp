/*
 * Shows how many gems are collected against the next requirement and flashes a copy of the icon
 * when the count changes. Waking builds the hidden copy once, and every flash reuses it. While the
 * component is enabled, OnCollectedGemsUpdate leads through UpdateUIFx to UpdateUI. Enabling calls
 * UpdateUI directly, so the text is current without a flash.
 */
#include "meta/gem_mine/GemMineNextRewardUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "meta/gem_mine/GemMineCollectedGems.h"

using namespace engine;

namespace Taldorin::GemMine {

void GemMineNextRewardUI::Describe(TypeBuilder<GemMineNextRewardUI>& type) {
    type.Field("NextRewardText", &GemMineNextRewardUI::NextRewardText);
    type.Field("Icon", &GemMineNextRewardUI::Icon);
    type.Method("UpdateUI", &GemMineNextRewardUI::UpdateUI);
    type.Method("UpdateUIFx", &GemMineNextRewardUI::UpdateUIFx);
}

void GemMineNextRewardUI::OnWake() {
    if (!Icon)
        return;
    // The copy hangs under the icon itself, so local scale 1 and local position 0 put it at the
    // icon's own place and size.
    SceneObject& copy = GetWorld().Spawn(Icon->GetOwner(), &Icon->GetTransform());
    copy.SetName("Flash");
    copy.GetTransform().SetLocalScale(Vec3(1));
    copy.GetTransform().SetLocalPosition(Vec3(0));
    copy.SetActive(false);
    flash = copy.Find<Image>();
}

void GemMineNextRewardUI::OnEnabled() {
    GemMineCollectedGems::OnCollectedGemsUpdate.Add(this, &GemMineNextRewardUI::UpdateUIFx);
    UpdateUI();
}

void GemMineNextRewardUI::OnDisabled() {
    GemMineCollectedGems::OnCollectedGemsUpdate.Remove(this, &GemMineNextRewardUI::UpdateUIFx);
}

void GemMineNextRewardUI::UpdateUIFx() {
    if (flash) {
        // An update that comes within the 1 s flash stops both tweens first; otherwise the old
        // fade would go on writing alpha, and its completion could hide the restarted flash.
        for (const Ref<Tween>& running : {grow, fade})
            if (running)
                running->Stop();
        Image& image = *flash;
        image.GetOwner().SetActive(true);
        image.GetTransform().SetLocalScale(Vec3(1));
        image.SetColor(Color{1, 1, 1, 1});
        // Growth and fade run linearly over the same second: halfway through, the copy is at scale
        // 1.5 with alpha 0.5.
        grow = &Tweens::Scale(image.GetTransform(), Vec3(FlashScale), FlashSeconds).SetEase(Ease::Linear).InRealTime();
        const Ref<Image> target = flash;
        fade = &Tweens::Value(image, 1.f, 0.f, FlashSeconds,
                              [target](float alpha) {
                                  if (target)
                                      target->SetColor(Color{1, 1, 1, alpha});
                              })
                    .SetEase(Ease::Linear)
                    .InRealTime()
                    .OnComplete(Action(&image, std::function<void()>([target] {
                        if (target)
                            target->GetOwner().SetActive(false);
                    })));
    }
    UpdateUI();
}

void GemMineNextRewardUI::UpdateUI() {
    if (!NextRewardText)
        return;
    const int gems = GemMineCollectedGems::CollectedGems();
    NextRewardText->SetText(
        fmt::format("{} {}/{}", Translate(NextRewardTerm), gems, GemMineCollectedGems::GetNextRequiredGems(gems)));
}

}
