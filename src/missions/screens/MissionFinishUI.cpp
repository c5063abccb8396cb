#include "missions/screens/MissionFinishUI.h"

#include "core/host/HX_RewardManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.5f;
constexpr Vec3 PulsePunch{0.4f};
constexpr float PulseSeconds = 0.6f;
constexpr int PulseVibrato = 5;
constexpr float PulseElasticity = 1;

std::string Money(float value) {
    return Taldorin::Utility::UtilityFunctions::ConvertToMoney(RoundToInt(value));
}

}

void MissionFinishUI::StatsBar::Describe(TypeBuilder<StatsBar>& type) {
    type.Field("CashText", &StatsBar::CashText);
    type.Field("GoldText", &StatsBar::GoldText);
    type.Field("CashObject", &StatsBar::CashObject);
    type.Field("GoldObject", &StatsBar::GoldObject);
    type.Field("CanvasGroup", &StatsBar::CanvasGroup);
}

void MissionFinishUI::Describe(TypeBuilder<MissionFinishUI>& type) {
    type.Field("FailType", &MissionFinishUI::FailType);
    type.Field("Speed", &MissionFinishUI::Speed);
    type.Field("MissionRewardBar", &MissionFinishUI::MissionRewardBar);
    type.Field("GoldenShipBonus", &MissionFinishUI::GoldenShipBonus);
    type.Field("UnitsDestroyedBar", &MissionFinishUI::UnitsDestroyedBar);
    type.Field("ItemDropsBar", &MissionFinishUI::ItemDropsBar);
    type.Field("RepairBar", &MissionFinishUI::RepairBar);
    type.Field("TotalBar", &MissionFinishUI::TotalBar);
    type.Field("CurrentCurrency", &MissionFinishUI::CurrentCurrency);
    type.Field("RewardVideo", &MissionFinishUI::RewardVideo);
    type.Field("CurrentEpisodeText", &MissionFinishUI::CurrentEpisodeText);
    type.Method("OnClick", &MissionFinishUI::OnClick);
    type.Method("KillAllTweens", &MissionFinishUI::KillAllTweens);
}

void MissionFinishUI::OnWake() {
    if (RewardVideo)
        RewardVideo->onClick.Add(this, &MissionFinishUI::OnClick);
}

void MissionFinishUI::ShowMissionFinishScreen(const MissionData& record) {
    _missionData = record;
    SetEndScreenResult();
    GetClock().SetScale(0);
}

void MissionFinishUI::ShowSpecialMissionFinishScreen(const MissionData& record) {
    _specialMissionData = record;
    SetEndScreenResult();
    GetClock().SetScale(0);
}

void MissionFinishUI::OnClick() {
    HX_RewardManager::ShowVideo({this, [this] { RewardVideoComplete(); }});
}

void MissionFinishUI::KillAllTweens() {
    for (const auto& tween : _tweenPool)
        if (tween)
            tween->Stop();
    _tweenPool.clear();
}

void MissionFinishUI::SetBarStats(StatsBar& bar, float delay, int cash, int gold, bool invert, bool fade) {
    StatsBar* shown = &bar;
    if (bar.CashText) {
        const std::string sign = invert ? "- " : "+ ";
        _tweenPool.emplace_back(&Tweens::Value(*this, bar.CurrentCashCount, static_cast<float>(cash), Speed,
                                               [this, shown, sign](float value) {
                                                   shown->CurrentCashCount = value;
                                                   if (shown->CashText)
                                                       shown->CashText->SetText(sign + Money(value));
                                               })
                                     .SetDelay(delay)
                                     .InRealTime());
    }
    if (bar.GoldText)
        _tweenPool.emplace_back(&Tweens::Value(*this, bar.CurrentGoldCount, static_cast<float>(gold), Speed,
                                               [this, shown](float value) {
                                                   shown->CurrentGoldCount = value;
                                                   if (shown->GoldText)
                                                       shown->GoldText->SetText("+ " + Money(value));
                                               })
                                     .SetDelay(delay)
                                     .InRealTime());
    if (bar.CanvasGroup && fade) {
        const Ref<Group> group = bar.CanvasGroup;
        group->SetAlpha(0);
        _tweenPool.emplace_back(&Tweens::Value(*this, 0.0f, 1.0f, FadeSeconds,
                                               [group](float alpha) {
                                                   if (group)
                                                       group->SetAlpha(alpha);
                                               })
                                     .SetDelay(delay)
                                     .InRealTime());
    }
}

void MissionFinishUI::PulseEffect(StatsBar& display, int cash, int gold, float delay) {
    Pulse(display.CashObject, display.CashText, display.CurrentCashCount, cash, delay);
    Pulse(display.GoldObject, display.GoldText, display.CurrentGoldCount, gold, delay);
}

void MissionFinishUI::Pulse(const Ref<Transform>& object, const Ref<Label>& text, float& shown, int value,
                            float delay) {
    if (!object || static_cast<float>(value) == shown)
        return;
    if (text)
        text->SetText(Money(shown));
    float* count = &shown;
    _tweenPool.emplace_back(&Tweens::PunchScale(*object, PulsePunch, PulseSeconds, PulseVibrato, PulseElasticity)
                                 .SetDelay(delay)
                                 .InRealTime()
                                 .OnStart({this, [count, text, value] {
                                               *count = static_cast<float>(value);
                                               if (text)
                                                   text->SetText(Money(static_cast<float>(value)));
                                           }}));
}

void MissionFinishUI::ShowBalances(StatsBar& display) {
    const Account& account = Account::Instance();
    if (display.CashText)
        display.CashText->SetText(Money(static_cast<float>(account.SoftCurrency())));
    if (display.GoldText)
        display.GoldText->SetText(Money(static_cast<float>(account.HardCurrency())));
}
