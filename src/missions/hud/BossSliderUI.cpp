/*
 * Remembers the boss that registers and, each frame, shows its health as a fill and its name as a
 * label. The flag known stays set after the first boss, which tells a boss that has since gone
 * from a battle where none has appeared yet.
 */
#include "missions/hud/BossSliderUI.h"

#include "combat/damage/Health.h"
#include "combat/vehicles/Enemy.h"
#include "core/data/ShipDataObject.h"
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"

using namespace engine;

void BossSliderUI::Describe(TypeBuilder<BossSliderUI>& type) {
    type.Field("BossName", &BossSliderUI::BossName);
    type.Field("HideObject", &BossSliderUI::HideObject);
    type.Field("BossSlider", &BossSliderUI::BossSlider);
    type.Field("Bar", &BossSliderUI::Bar);
}

void BossSliderUI::OnWake() {
    EventManager::OnRegisterEnemy.Add(this, &BossSliderUI::EventManager_OnRegisterEnemy);
}

void BossSliderUI::OnDestroyed() {
    EventManager::OnRegisterEnemy.Remove(this, &BossSliderUI::EventManager_OnRegisterEnemy);
}

void BossSliderUI::EventManager_OnRegisterEnemy(Ref<Transform> unit) {
    const Ref<Enemy> enemy = unit ? unit->GetOwner().Find<Enemy>() : nullptr;
    if (!enemy || !enemy->IsBoss)
        return;
    // A later boss takes the place of the earlier one, as only one is followed at a time.
    boss = enemy;
    bossHealth = unit->GetOwner().Find<Health>();
    known = true;
}

void BossSliderUI::OnFrame() {
    if (!BossSlider)
        return;
    const bool fighting = known && boss && bossHealth;
    // The divisor is at least 0.001, so a start health of 0 can't divide by zero, and the clamp
    // keeps the result within 0 to 1: 30 of 120 gives 0.25.
    const float fill =
        fighting ? std::clamp(bossHealth->CurrentHealth() / std::max(bossHealth->StartHealth, 0.001f), 0.0f, 1.0f)
                 : 0.0f;
    // Each is set once a frame: the hide object shows while a boss is known and its bar is empty, and it then takes
    // the bar's place rather than lying over the boss's name.
    const bool emptied = known && (!fighting || fill == 0);
    if (HideObject)
        HideObject->SetActive(emptied);
    // Without a hide object the bar stays up even when empty, for as long as the boss is there.
    if (Bar)
        Bar->SetActive(known && boss && !(HideObject && emptied));
    if (!fighting)
        return;
    BossSlider->SetFillAmount(fill);
    if (BossName) {
        const Ref<ShipDataObject> data = boss->Data();
        BossName->SetText(fmt::format("{} {}", Translate("Battle/Enemy Boss"), data ? data->DisplayName() : ""));
    }
}
