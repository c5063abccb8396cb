/*
 * Runs the gem mine's page from a saved record and a countdown built from it. OnWake loads and
 * repairs the record, then MenuUpdate saves it, starts a cycle if the product is bought and none
 * runs, spawns the gems and sends the cart to its place. From then on OnFrame refreshes the texts
 * and, once the cart's tween is done, keeps the cart in step with the countdown. Collecting and
 * buying both end in MenuUpdate, which rebuilds the page. Position is a share of the cycle
 * throughout, 0 at its start and 1 at its end.
 */
#include "meta/gem_mine/GemMineUI.h"

#include "core/storage/EncryptedPrefs.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "meta/gem_mine/GemItemUI.h"
#include "meta/gem_mine/GemMineCollectedGems.h"
#include "meta/shop/IAPManager.h"
#include "meta/time/ProtectedTime.h"

#include <cmath>

using namespace engine;
using Taldorin::Hub::GemItemUI;
using Taldorin::IAP::IAPManager;
using Taldorin::IAP::Products::IAPProduct;

namespace Taldorin::GemMine {

namespace {

constexpr const char* Green = "<Color=Green>";
constexpr const char* Red = "<Color=#B40000FF>";
constexpr const char* End = "</Color>";
constexpr const char* NoTime = "--:--:--";
constexpr const char* TimeUp = "<Color=#B40000FF>00:00:00</Color>";

void Write(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}

void GemMineUI::Describe(TypeBuilder<GemMineUI>& type) {
    type.Field("MaxGems", &GemMineUI::MaxGems);
    type.Field("MaxHours", &GemMineUI::MaxHours);
    type.Field("GemTemplates", &GemMineUI::GemTemplates);
    type.Field("ProductId", &GemMineUI::ProductId);
    type.Field("Cart", &GemMineUI::Cart);
    type.Field("StartPoint", &GemMineUI::StartPoint);
    type.Field("EndPoint", &GemMineUI::EndPoint);
    type.Field("CartGems", &GemMineUI::CartGems);
    type.Field("GemImageSpawn", &GemMineUI::GemImageSpawn);
    type.Field("BuyButton", &GemMineUI::BuyButton);
    type.Field("CollectGemsButton", &GemMineUI::CollectGemsButton);
    type.Field("InCardText", &GemMineUI::InCardText);
    type.Field("RemainingTimeText", &GemMineUI::RemainingTimeText);
    type.Field("NextGemTimeText", &GemMineUI::NextGemTimeText);
    type.Field("GemMineCurrentState", &GemMineUI::GemMineCurrentState);
    type.Field("ActiveStateLocalization", &GemMineUI::ActiveStateLocalization);
    type.Field("InActiveStateLocalization", &GemMineUI::InActiveStateLocalization);
    type.Field("DayLocalization", &GemMineUI::DayLocalization);
    type.Field("DaysLocalization", &GemMineUI::DaysLocalization);
    type.Field("CheatTime", &GemMineUI::CheatTime);
    type.Method("OnClickCollectGems", &GemMineUI::OnClickCollectGems);
    type.Method("OnClickBuy", &GemMineUI::OnClickBuy);
    type.Method("MenuUpdate", &GemMineUI::MenuUpdate);
}

void GemMineUI::OnWake() {
    record = Hub::GemMineSaveData::Load();
    // Repair comes before the countdown is built and before MenuUpdate saves the record, so both
    // see the mended values.
    Repair();
    countdown = Hub::TimeInfo(record.Time, static_cast<double>(MaxHours));
    product = IAPManager::Instance().GetProduct(ProductId);
    if (!product)
        LogError("{}: the shop has no product '{}' that opens the mine", LogName(), ProductId);
    if (CollectGemsButton)
        CollectGemsButton->onClick.Add(this, &GemMineUI::OnClickCollectGems);
    if (BuyButton)
        BuyButton->onClick.Add(this, &GemMineUI::OnClickBuy);
    MenuUpdate();
}

void GemMineUI::Repair() {
    // The latest end a cycle can have if it began this moment. With MaxHours 24, a saved end 40
    // hours away is pulled back to 24 hours away.
    const std::int64_t longest =
        (TimeTools::ProtectedTime::GetUTCTime() + Span::FromHours(static_cast<double>(MaxHours))).Ticks();
    if (record.Time > longest) {
        // The device's clock was set back, which its owner may do; it is no fault of the save.
        LogWarning("{}: the saved cycle ends later than a whole cycle from now; it ends a cycle from now", LogName());
        record.Time = longest;
    }
    for (const int gem : record.Gems)
        if (gem < 0 || gem >= static_cast<int>(GemTemplates.size())) {
            LogError("{}: the saved gem kind {} is not one of the {} kinds; the kinds are drawn again", LogName(), gem,
                     GemTemplates.size());
            record.Gems.clear();
            // clear() invalidates the iterators of this loop, so it must be left at once.
            // MenuUpdate calls GenerateGems afterwards.
            break;
        }
}

void GemMineUI::OnEnabled() {
    SetLocalizationText();
    IAPManager::Instance().OnPurchase.Add(this, &GemMineUI::OnProductPurchase);
    // Reset here so that minutes entered earlier do not carry over to the next opening.
    CheatTime = 0;
}

void GemMineUI::OnDisabled() {
    // The shop may already be gone when the page is disabled, so this takes the accessor whose
    // result can be tested for null.
    if (const Ref<IAPManager> shop = IAPManager::UnSafeInstance())
        shop->OnPurchase.Remove(this, &GemMineUI::OnProductPurchase);
}

void GemMineUI::OnFrame() {
    SetUIInformation();
}

// Translates the words once per enabling; SetUIInformation and DrawTime, which run each frame, use
// the stored copies.
void GemMineUI::SetLocalizationText() {
    activeText = Translate(ActiveStateLocalization);
    inactiveText = Translate(InActiveStateLocalization);
    dayText = Translate(DayLocalization);
    daysText = Translate(DaysLocalization);
}

void GemMineUI::OnProductPurchase(Ref<IAPProduct> /*product*/) {}

bool GemMineUI::Bought() const {
    return product && product->IsPurchased();
}

void GemMineUI::MenuUpdate() {
    // At most two passes. If the product is bought and no cycle runs, the first pass starts one
    // and the second rebuilds the countdown from the changed record, saves it and spawns the gems.
    // Otherwise the first pass is enough.
    for (int pass = 0; pass < 2; ++pass) {
        countdown = Hub::TimeInfo(record.Time, static_cast<double>(MaxHours));
        Hub::GemMineSaveData::Save(&record);
        const bool bought = Bought();
        if (CollectGemsButton)
            CollectGemsButton->SetButtonState(UI::ButtonState::HideButton, bought);
        if (BuyButton)
            BuyButton->SetButtonState(UI::ButtonState::HideButton, !bought);
        currentPosition = 0;
        if (!bought || record.Active) {
            if (bought)
                SetCartPosition(0);
            record.GenerateGems(static_cast<int>(GemTemplates.size()), MaxGems, true);
            SpawnGems(record.Gems);
            // Neither bought nor running: the gems are shown, but the cart stays at the start and
            // no tween is made.
            if (!bought && !record.Active) {
                SetCartPosition(0);
                return;
            }
            break;
        }
        // Bought with no cycle running: the next one begins now.
        record.GenerateGems(static_cast<int>(GemTemplates.size()), MaxGems, true);
        record.SetActive(static_cast<double>(MaxHours));
    }
    // The countdown was made anew above, so it has lost its cheat minutes and its NormalizedTime
    // is still 0. Without UpdateTime the inverse would read 1 and the cart would travel to the
    // very end.
    countdown.CheatMinutes = static_cast<double>(CheatTime);
    countdown.UpdateTime();
    if (cartTween)
        cartTween->Stop();
    const float to = static_cast<float>(countdown.NormalizedTimeInvert());
    // The cart drives from the start to its present place on real time. Until the tween is done it
    // alone sets the position, and SetUIInformation keeps off.
    cartTween = &Tweens::Value(*this, 0.f, to, CartSeconds, [this](float value) { SetCartPosition(value); })
                     .SetDelay(CartDelay)
                     .InRealTime();
}

void GemMineUI::SpawnGems(const std::vector<int>& gemIndex) {
    // Stops the cart's tween and removes the gems of the previous call, so repeated calls do not
    // pile up copies.
    ResetGemMine();
    if (!GemImageSpawn)
        return;
    for (size_t slot = 0; slot < gemIndex.size(); ++slot) {
        const int kind = gemIndex[slot];
        if (kind < 0 || kind >= static_cast<int>(GemTemplates.size()) || !GemTemplates[static_cast<size_t>(kind)])
            continue;
        SceneObject& copy = GetWorld().Spawn(GemTemplates[static_cast<size_t>(kind)]->GetOwner(), GemImageSpawn);
        copy.SetName(fmt::format("Gem{}", slot + 1));
        Utility::UtilityFunctions::ResetLocalTransform(copy.GetTransform());
        // The copied object is the owner of a GemItemUI template, so the component is there to be
        // found.
        GemItemUI& gem = *copy.Find<GemItemUI>();
        // The gems pop up one after another: slot 0 at once, slot 2 after 0.3 seconds.
        gem.SetActive(true, PopInterval * static_cast<float>(slot));
        spawnedGems.push_back(&gem);
    }
}

void GemMineUI::ResetGemMine() {
    if (cartTween)
        cartTween->Stop();
    for (const Ref<GemItemUI>& gem : spawnedGems)
        if (gem)
            gem->GetOwner().Destroy();
    spawnedGems.clear();
}

void GemMineUI::SetCartPosition(float value) {
    if (Cart && StartPoint && EndPoint)
        Cart->SetLocalPosition(Lerp(StartPoint->LocalPosition(), EndPoint->LocalPosition(), value));
    // One step more than there are pictures, so the last one shows before the end of the track.
    // With 3 pictures, a value of 0.5 gives floor(4 * 0.5) = 2 shown; at 1 the result is 4 and all
    // 3 show.
    const int shown = static_cast<int>(std::floor(static_cast<float>(CartGems.size() + 1) * value));
    for (int i = 0; i < static_cast<int>(CartGems.size()); ++i)
        if (const Ref<Transform>& picture = CartGems[static_cast<size_t>(i)])
            picture->GetOwner().SetActive(i + 1 <= shown);
    const int jumped = static_cast<int>(std::floor(static_cast<float>(spawnedGems.size()) * value));
    for (int i = 0; i < jumped && i < static_cast<int>(spawnedGems.size()); ++i) {
        const Ref<GemItemUI>& gem = spawnedGems[static_cast<size_t>(i)];
        // This runs again and again at similar positions, so a gem that is already playing, or
        // whose image is off, is not told to jump again.
        if (gem && gem->GemImage && gem->GemImage->IsEnabled() && !gem->IsPlaying() && !CartGems.empty())
            gem->DoJumpFx(CartGems.front(), JumpSeconds);
    }
    currentPosition = value;
}

int GemMineUI::CalcGemAmount(float value) const {
    // Only slots passed in full count: with 5 gems, 0.5 gives floor(2.5) = 2, and the values of
    // the first two kinds are added up.
    const int slots = static_cast<int>(std::floor(static_cast<float>(record.Gems.size()) * value));
    int amount = 0;
    for (int i = 0; i < slots && i < static_cast<int>(record.Gems.size()); ++i) {
        const int kind = record.Gems[static_cast<size_t>(i)];
        if (kind >= 0 && kind < static_cast<int>(GemTemplates.size()) && GemTemplates[static_cast<size_t>(kind)])
            amount += GemTemplates[static_cast<size_t>(kind)]->Value;
    }
    return amount;
}

void GemMineUI::SetUIInformation() {
    if (!record.Active) {
        Write(InCardText, fmt::format("<Color=#B40000FF>0/{}</Color>", MaxGems));
        Write(RemainingTimeText, NoTime);
        Write(NextGemTimeText, NoTime);
        Write(GemMineCurrentState, Red + inactiveText + End);
        return;
    }
    countdown.CheatMinutes = static_cast<double>(CheatTime);
    countdown.UpdateTime();
    if (!cartTween || cartTween->IsDone())
        SetCartPosition(static_cast<float>(countdown.NormalizedTimeInvert()));
    // Counts from the cart's shown position, not from the clock, so during the opening drive the
    // number grows as the cart passes each slot, and the collect button stays off until the amount
    // is above 0.
    const int amount = CalcGemAmount(currentPosition);
    Write(InCardText, fmt::format("{}{}/{}{}", amount != 0 ? Green : Red, amount, MaxGems, End));
    Write(RemainingTimeText, DrawTime(countdown.TimeSpan()));
    // Once the cycle is over there is no next gem. The formula below would count on to gem MaxGems
    // + 1 and show one more interval.
    if (countdown.NormalizedTime <= 0) {
        Write(NextGemTimeText, TimeUp);
    } else {
        const double hoursPerGem = static_cast<double>(MaxHours) / MaxGems;
        const double gemsIn = std::floor(countdown.NormalizedTimeInvert() * MaxGems) + 1;
        // Remaining time less the whole cycle is minus the time passed; adding the moment the next
        // gem is due leaves the wait. With 24 hours, 5 gems and 6 hours passed, gemsIn is 2, due
        // at 9.6 hours, so the wait is 18 - 24 + 9.6 = 3.6 hours.
        const Span next = countdown.TimeSpan() - Span::FromHours(static_cast<double>(MaxHours)) +
                          Span::FromHours(gemsIn * hoursPerGem);
        Write(NextGemTimeText, DrawTime(next));
    }
    if (CollectGemsButton)
        CollectGemsButton->SetInteractable(amount > 0);
    Write(GemMineCurrentState, countdown.NormalizedTime <= 0 ? Red + inactiveText + End : Green + activeText + End);
}

// From one day up only the whole days are written, so 30 hours reads as 1 and the word for a day;
// 5 hours reads 05:00:00. Zero or less becomes TimeUp.
std::string GemMineUI::DrawTime(Span span) const {
    const int days = span.Days();
    if (days > 1)
        return fmt::format("{}{} {}{}", Green, days, daysText, End);
    if (days == 1)
        return fmt::format("{}{} {}{}", Green, days, dayText, End);
    if (span.ticks <= 0)
        return TimeUp;
    return fmt::format("{}{:02}:{:02}:{:02}{}", Green, span.Hours(), span.Minutes(), span.Seconds(), End);
}

void GemMineUI::OnClickCollectGems() {
    countdown.UpdateTime();
    // The payout follows the clock, not currentPosition, so a tap while the cart is still driving
    // credits every gem that is due.
    const int amount = CalcGemAmount(static_cast<float>(countdown.NormalizedTimeInvert()));
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + amount);
    GemMineCollectedGems::AddCollectedGem(amount);
    // With the product bought, this sends MenuUpdate into the branch that starts a new cycle.
    record.Active = false;
    MenuUpdate();
    // The gold, the lifetime count and the new cycle are committed together.
    EncryptedPrefs::Save();
}

void GemMineUI::OnClickBuy() {
    LogInfo("buy gem mine!");
    IAPManager::Instance().BuyProduct(ProductId);
    MenuUpdate();
}

}
