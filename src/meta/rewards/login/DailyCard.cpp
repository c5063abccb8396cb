/*
 * Runs one day's card of the daily reward menu: its texts, its look and its button. A click is
 * announced first and may then close the menu after a delay, once the model reports the earlier
 * days as claimed. The texts are filled in from templates only when SetPageText is called, so a
 * changed field shows after the next call.
 */
#include "meta/rewards/login/DailyCard.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuManager.h"
#include "meta/rewards/login/IDailyRewardModel.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

constexpr const char* DayButtonTerm = "Daily Rewards/Day Button";

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // itself does not loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}

void DailyCard::Describe(TypeBuilder<DailyCard>& type) {
    type.Field("Titel", &DailyCard::Titel);
    type.Field("CardNumber", &DailyCard::CardNumber);
    type.Field("Ammount", &DailyCard::Ammount);
    type.Field("CloseMenu", &DailyCard::CloseMenu);
    type.Field("UnlockedCard", &DailyCard::UnlockedCard);
    type.Field("CurrentCard", &DailyCard::CurrentCard);
    type.Field("LockedCard", &DailyCard::LockedCard);
    type.Field("CurrentButton", &DailyCard::CurrentButton);
    type.Field("CardExpression", &DailyCard::CardExpression);
    type.Field("DelayedCloseMenu", &DailyCard::DelayedCloseMenu);
    type.Method("ButtonClick", &DailyCard::ButtonClick);
}

void DailyCard::OnEnabled() {
    if (CurrentButton)
        CurrentButton->onClick.Add(this, &DailyCard::ButtonClick);
}

void DailyCard::OnDisabled() {
    if (CurrentButton)
        CurrentButton->onClick.Remove(this, &DailyCard::ButtonClick);
}

void DailyCard::ButtonClick() {
    // Listeners run before the claims are checked below, so a claim they make during the call
    // already counts.
    OnClick.Raise();
    if (!Model || CloseMenu.empty())
        return;
    // With CurrentDay() at 3, days 0, 1 and 2 must all be claimed; at 0 there is nothing to check
    // and the menu closes.
    for (int day = 0; day < Model->CurrentDay(); ++day)
        if (!Model->RewardClaimed(day))
            return;
    StartRoutine(CloseLater(CloseMenu, DelayedCloseMenu));
}

// `menu` is taken by value because the routine still needs it after ButtonClick has returned.
Routine DailyCard::CloseLater(std::string menu, float seconds) {
    co_await RealSeconds(seconds);
    if (const Ref<MenuManager> menus = MenuManager::Instance())
        menus->CloseMenu(menu);
}

void DailyCard::SetPageText(const PageExpressionInfo& expression) {
    if (!expression.PageText)
        return;
    // Works on a copy, so the template keeps its placeholders for the next call. The title goes in
    // first, so a placeholder written inside it is filled in by the later steps.
    std::string text = expression.PageExpression;
    ReplaceAll(text, "{Titel}", Titel);
    ReplaceAll(text, "{CardNumber}", std::to_string(CardNumber));
    ReplaceAll(text, "{Ammount}", std::to_string(Ammount));
    ReplaceAll(text, "{Localise}", Translate(DayButtonTerm));
    expression.PageText->SetText(text);
}

void DailyCard::SetPageText() {
    for (const PageExpressionInfo& expression : CardExpression)
        SetPageText(expression);
}

// At most one of the three looks is shown; a state other than these three hides them all.
void DailyCard::SetButtonState(RewardState state) {
    if (UnlockedCard)
        UnlockedCard->SetActive(state == RewardState::Unlocked);
    if (CurrentCard)
        CurrentCard->SetActive(state == RewardState::Current);
    if (LockedCard)
        LockedCard->SetActive(state == RewardState::Locked);
}

}
