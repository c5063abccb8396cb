/*
 * Checks the calendar when the component wakes and, if a card is waiting, schedules its menu to
 * open.
 */
#include "meta/rewards/calendar/DailyRewardInitialize.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "flow/menus/MenuManager.h"
#include "meta/rewards/calendar/DailyRewardsUI.h"

using namespace engine;

namespace Taldorin::DailyReward {

void DailyRewardInitialize::Describe(TypeBuilder<DailyRewardInitialize>& type) {
    type.Field("DailyRewardsUI", &DailyRewardInitialize::DailyRewardsUI);
    type.Field("DelayTime", &DailyRewardInitialize::DelayTime);
    type.Method("Reset", &DailyRewardInitialize::Reset);
}

void DailyRewardInitialize::OnWake() {
    // The member has the same name as its type and hides it here, hence the word class in the
    // search. Inactive objects are included because the window may still be closed.
    if (!DailyRewardsUI)
        DailyRewardsUI = GetWorld().Find<class DailyRewardsUI>(Search::IncludeInactive);
    if (!DailyRewardsUI || shown || !DailyRewardsUI->CheckRewardsState())
        return;
    // Set when the opening is scheduled, not when it happens. Being static, it also holds for
    // other instances of this component.
    shown = true;
    const std::string menu = DailyRewardsUI->DailyRewardMenuName;
    pendingOpen = &Tweens::CallAfter(*this, OpenDelay, [menu] {
                       if (const Ref<UI::MenuManager> menus = UI::MenuManager::Instance())
                           menus->OpenMenu(menu, false, true);
                   }).InRealTime();
}

void DailyRewardInitialize::Reset() {
    // Stops an opening that is still pending, which would otherwise bring the menu back after the
    // close below.
    if (pendingOpen)
        pendingOpen->Stop();
    shown = false;
    if (DailyRewardsUI)
        if (const Ref<UI::MenuManager> menus = UI::MenuManager::Instance())
            menus->CloseMenu(DailyRewardsUI->DailyRewardMenuName);
}

}
