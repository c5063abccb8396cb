#pragma once

#include "engine/scene/Component.h"
#include "meta/gem_mine/GeneratedRewardSaveData.h"

namespace engine {
class Transform;
class Tween;
}
namespace Taldorin::UI {
class UIButton;
}
namespace Taldorin::IAP::Products {
class IAPProduct;
}

namespace Taldorin::GemMine {

class GemMineCollectButton;
class GemMineRewardsData;

/// The gem mine's reward track: a row of `MaxSpawn` cards joined by arrows. Card i opens once the mine's lifetime
/// collected gems reach 70 × (i + 1), and a tap claims it. When every card of the set is claimed, a new set is drawn
/// and 280 gems are taken off the count, so the track starts over. The set is kept encrypted under
/// "GemMineRewards".
class GemMineRewards : public engine::Component {
public:
    static constexpr const char* SaveKey = "GemMineRewards";

    /// What a finished set costs, whatever the number of cards.
    static constexpr int SetPrice = 280;

    /// Real seconds from a tap to the grant.
    static constexpr float ClaimDelay = 0.6f;

    struct GemMineRewardsSaveData {
        std::vector<GeneratedRewardSaveData> GenerateRewards;

        static void Describe(engine::TypeBuilder<GemMineRewardsSaveData>& type);
    };

    engine::Ref<::Taldorin::GemMine::GemMineRewardsData> GemMineRewardsData;
    engine::Ref<GemMineCollectButton> CollectButtonTemplate;
    engine::Ref<engine::SceneObject> CollectArrows;
    int MaxSpawn = 4;
    engine::Ref<engine::Transform> SpawnParent;
    std::string ProductId;
    engine::Ref<UI::UIButton> VideoAdButton;

    static void Describe(engine::TypeBuilder<GemMineRewards>& type);

    virtual void CreateButtons();
    void Init();
    void Load();
    void Save();
    void CheckRewardsState();
    void SetButtons();
    void MenuUpdate();
    void OnCollectButtonClick(int index);
    void OnVideoAdButtonClick() {}

    const GemMineRewardsSaveData& Record() const { return record; }
    const std::vector<engine::Ref<GemMineCollectButton>>& Cards() const { return cards; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Generate();

    /// Puts a fresh draw in place of each saved card that no longer fits the content.
    void Repair();
    void Claim(int index);
    void FinishClaim();

    GemMineRewardsSaveData record;
    std::vector<engine::Ref<GemMineCollectButton>> cards;
    engine::Ref<IAP::Products::IAPProduct> product;
    bool newSetGlow = false;
    int waitingCard = -1;
    engine::Ref<engine::Tween> pendingClaim;
};

}
