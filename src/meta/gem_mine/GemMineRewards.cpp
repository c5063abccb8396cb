/*
 * Runs the reward track: it loads or draws a set of cards, opens them as the gem count grows and
 * pays the one that is tapped. Waking loads the record and spawns the buttons. Enabling and each
 * gem update then go through CheckRewardsState, which changes the record, and SetButtons, which
 * shows it, in that order. A tap sets waitingCard and starts a delayed Claim; FinishClaim, run by
 * the reward's callback, frees the track for the next tap. Record and buttons are matched by
 * index, so both lists must keep the same order.
 */
#include "meta/gem_mine/GemMineRewards.h"

#include "core/storage/EncryptedPrefs.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "flow/buttons/UIButton.h"
#include "meta/gem_mine/GemMineCollectButton.h"
#include "meta/gem_mine/GemMineCollectedGems.h"
#include "meta/gem_mine/GemMineRewardsData.h"
#include "meta/rewards/feedback/FeedBackManager.h"
#include "meta/shop/IAPManager.h"

using namespace engine;

namespace Taldorin::GemMine {

void GemMineRewards::GemMineRewardsSaveData::Describe(TypeBuilder<GemMineRewardsSaveData>& type) {
    type.Field("GenerateRewards", &GemMineRewardsSaveData::GenerateRewards);
}

void GemMineRewards::Describe(TypeBuilder<GemMineRewards>& type) {
    type.Field("GemMineRewardsData", &GemMineRewards::GemMineRewardsData);
    type.Field("CollectButtonTemplate", &GemMineRewards::CollectButtonTemplate);
    type.Field("CollectArrows", &GemMineRewards::CollectArrows);
    type.Field("MaxSpawn", &GemMineRewards::MaxSpawn);
    type.Field("SpawnParent", &GemMineRewards::SpawnParent);
    type.Field("ProductId", &GemMineRewards::ProductId);
    type.Field("VideoAdButton", &GemMineRewards::VideoAdButton);
    type.Method("MenuUpdate", &GemMineRewards::MenuUpdate);
    type.Method("OnCollectButtonClick", &GemMineRewards::OnCollectButtonClick);
    type.Method("OnVideoAdButtonClick", &GemMineRewards::OnVideoAdButtonClick);
}

void GemMineRewards::OnWake() {
    Init();
}

void GemMineRewards::Init() {
    Load();
    CreateButtons();
    if (!ProductId.empty())
        product = IAP::IAPManager::Instance().GetProduct(ProductId);
    if (VideoAdButton)
        VideoAdButton->onClick.Add(this, &GemMineRewards::OnVideoAdButtonClick);
}

void GemMineRewards::OnEnabled() {
    // Subscribed before the first check, because that check can finish a set and take gems off,
    // and the announcement of the smaller count has to reach MenuUpdate.
    GemMineCollectedGems::OnCollectedGemsUpdate.Add(this, &GemMineRewards::MenuUpdate);
    CheckRewardsState();
    SetButtons();
}

void GemMineRewards::OnDisabled() {
    GemMineCollectedGems::OnCollectedGemsUpdate.Remove(this, &GemMineRewards::MenuUpdate);
    // A tapped card is granted even when the track goes before its grant was due.
    if (pendingClaim && !pendingClaim->IsDone())
        Claim(waitingCard);
}

void GemMineRewards::Load() {
    const std::string saved = SecurePlayerPrefs::GetString(SaveKey, "");
    // Emptied first, so that a missing save and an unreadable one both leave an empty set, which
    // CheckRewardsState then fills.
    record = {};
    if (saved.empty())
        return;
    if (std::optional<GemMineRewardsSaveData> read =
            SerializeToString::XmlDeserializeFromString<GemMineRewardsSaveData>(saved))
        record = std::move(*read);
    else
        LogError("{}: the saved reward track does not read and starts afresh: '{}'", LogName(), saved);
    Repair();
}

void GemMineRewards::Repair() {
    if (record.GenerateRewards.empty() || !GemMineRewardsData)
        return;
    // A set saved under another MaxSpawn is dropped whole, claimed states included. The empty
    // record makes CheckRewardsState draw a new one.
    if (static_cast<int>(record.GenerateRewards.size()) != MaxSpawn) {
        LogError("{}: the saved reward track has {} cards instead of {}; a new set is drawn", LogName(),
                 record.GenerateRewards.size(), MaxSpawn);
        record.GenerateRewards.clear();
        return;
    }
    for (GeneratedRewardSaveData& card : record.GenerateRewards) {
        if (GemMineRewardsData->GetReward(card))
            continue;
        // Asks for a single card from place MaxSpawn on. With 4 cards the fixed rewards would have
        // to run from place 4 to below 1, so none is taken and the replacement comes from the
        // random pool.
        const std::vector<GeneratedRewardSaveData> fresh =
            GemMineRewardsData->GenerateRewards(MaxSpawn, 1, GetWorld().GetRandom());
        LogError("{}: the saved card '{}' names no reward any more and is drawn again", LogName(), card.id);
        // An empty pool offers no replacement, and the card stays as it was saved.
        if (fresh.empty())
            continue;
        // A fresh draw comes back Locked, so the old state is carried over: a claimed card must
        // not become claimable again, and an open one stays open.
        const RewardState state = card.State;
        card = fresh.front();
        card.State = state;
    }
}

void GemMineRewards::Save() {
    SecurePlayerPrefs::SetString(SaveKey, SerializeToString::XmlSerializeToString(record));
}

void GemMineRewards::Generate() {
    // The number of claimed rewards is the starting place: at 0 the fixed rewards lead the set,
    // and from MaxSpawn on only random cards are drawn. Without reward data the set stays empty.
    record.GenerateRewards = GemMineRewardsData
                                 ? GemMineRewardsData->GenerateRewards(GemMineCollectedGems::CollectedRewards(),
                                                                       MaxSpawn, GetWorld().GetRandom())
                                 : std::vector<GeneratedRewardSaveData>();
}

void GemMineRewards::CheckRewardsState() {
    if (record.GenerateRewards.empty())
        Generate();
    // An empty set does not count as finished; otherwise a track without reward data would take
    // SetPrice off at every check.
    bool allCollected = !record.GenerateRewards.empty();
    const int gems = GemMineCollectedGems::CollectedGems();
    for (int i = 0; i < static_cast<int>(record.GenerateRewards.size()); ++i) {
        GeneratedRewardSaveData& card = record.GenerateRewards[static_cast<size_t>(i)];
        allCollected = allCollected && card.State == RewardState::Collected;
        // Opening goes one way: an UnLocked card stays open even if the count falls later. With
        // 150 gems, cards 0 and 1 open at 70 and 140, while card 2 waits for 210.
        if (card.State != RewardState::Collected && gems >= GemMineCollectedGems::GetRequiredGems(i))
            card.State = RewardState::UnLocked;
    }
    if (allCollected) {
        // The new set and the glow flag must be in place before the gems come off. The
        // announcement leads back into MenuUpdate, which would find the finished set again and
        // charge for it twice. From 360 gems, 80 are left, enough to open card 0 of the new set.
        Generate();
        newSetGlow = true;
        Save();
        // Announced, so that the new set opens at once as far as the smaller count reaches.
        GemMineCollectedGems::SubtractCollectedGem(SetPrice);
    }
    Save();
}

void GemMineRewards::SetButtons() {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        // The tapped card keeps its look until FinishClaim clears waitingCard, even when gems
        // arrive in between. Buttons without a card in the record are left as they are.
        if (i == waitingCard || i >= static_cast<int>(record.GenerateRewards.size()))
            continue;
        const GeneratedRewardSaveData& card = record.GenerateRewards[static_cast<size_t>(i)];
        GemMineCollectButton& button = *cards[static_cast<size_t>(i)];
        button.SetGemAmount(GemMineCollectedGems::GetRequiredGems(i));
        button.SetGoldAmount(card.GoldAmount);
        if (const Ref<GemMineRewardBase> reward = GemMineRewardsData ? GemMineRewardsData->GetReward(card) : nullptr) {
            button.SetIcon(reward->GetIcon(card));
            button.SetItemAmountText(reward->GetItemAmount(card));
            button.SetName(reward->GetName(card));
        }
        button.Setstate(card.State);
        if (newSetGlow)
            button.PlayGlowEffect();
    }
    // The glow is meant for one pass over the buttons; left set, it would play again at every gem
    // update.
    newSetGlow = false;
}

void GemMineRewards::MenuUpdate() {
    CheckRewardsState();
    SetButtons();
}

void GemMineRewards::CreateButtons() {
    cards.clear();
    if (!CollectButtonTemplate)
        return;
    Transform& parent = SpawnParent ? *SpawnParent : GetTransform();
    // With 4 cards the places run from 0 to 6, even ones for cards and odd ones for arrows: place
    // 3 becomes Arrow2, and place 4 becomes Card3 with index 2. Spawning in this order under one
    // parent puts each arrow between its two cards.
    for (int place = 0; place <= 2 * MaxSpawn - 2; ++place) {
        if (place % 2 == 1) {
            if (CollectArrows) {
                SceneObject& arrow = GetWorld().Spawn(*CollectArrows, &parent);
                arrow.SetName(fmt::format("Arrow{}", place / 2 + 1));
            }
            continue;
        }
        const int index = place / 2;
        SceneObject& copy = GetWorld().Spawn(CollectButtonTemplate->GetOwner(), &parent);
        copy.SetName(fmt::format("Card{}", index + 1));
        GemMineCollectButton& card = *copy.Find<GemMineCollectButton>();
        card.SetButtonIndex(index);
        const Ref<GemMineRewards> self = this;
        card.OnClick = [self, index] {
            if (self)
                self->OnCollectButtonClick(index);
        };
        cards.push_back(&card);
    }
}

void GemMineRewards::OnCollectButtonClick(int index) {
    // One claim runs at a time: while waitingCard is set, taps on all cards are ignored, the
    // waiting one included.
    if (index < 0 || index >= static_cast<int>(record.GenerateRewards.size()) || waitingCard >= 0 ||
        !GemMineRewardsData)
        return;
    if (record.GenerateRewards[static_cast<size_t>(index)].State != RewardState::UnLocked)
        return;
    waitingCard = index;
    // Counted at the tap, ahead of the grant. Generate reads this count to find where the fixed
    // rewards of the next set begin.
    GemMineCollectedGems::AddCollectedReward(1);
    pendingClaim = &Tweens::CallAfter(*this, ClaimDelay, [this, index] { Claim(index); }).InRealTime();
}

void GemMineRewards::Claim(int index) {
    // OnDisabled can call this before the delay is over; stopping the tween keeps it from claiming
    // the card a second time.
    if (pendingClaim)
        pendingClaim->Stop();
    GeneratedRewardSaveData& card = record.GenerateRewards.at(static_cast<size_t>(index));
    // A card without a button still pays; its reward just flies from the origin.
    const Vec3 from = index < static_cast<int>(cards.size()) && cards[static_cast<size_t>(index)]
                          ? FeedBackManager::calculateUIPosition(cards[static_cast<size_t>(index)]->GetTransform())
                          : Vec3(0);
    const Ref<GemMineRewards> self = this;
    // The card is passed by reference and is marked Collected before this call returns. Saving any
    // earlier would store it as still open.
    GemMineRewardsData->ClaimReward(card, from, [self] {
        if (self)
            self->FinishClaim();
    });
    // Kept at once, so that leaving during the fly-in can neither lose the claim nor give it twice.
    Save();
    EncryptedPrefs::Save();
}

void GemMineRewards::FinishClaim() {
    // Reached about 1 s after the tap: 0.6 s of ClaimDelay, then 0.4 s of the reward's own wait.
    // Cleared before SetButtons, which would otherwise skip the claimed card. If that card was the
    // last of its set, the check below draws the next set.
    waitingCard = -1;
    CheckRewardsState();
    SetButtons();
}

}
