#pragma once

#include "engine/platform/Date.h"
#include "engine/scene/Component.h"
#include "meta/gem_mine/GemMineSaveData.h"
#include "meta/gem_mine/TimeInfo.h"

namespace engine {
class Label;
class Transform;
class Tween;
}
namespace Taldorin::UI {
class UIButton;
}
namespace Taldorin::IAP::Products {
class IAPProduct;
}
namespace Taldorin::Hub {
class GemItemUI;
}

namespace Taldorin::GemMine {

/// The gem mine's page. Once its product is bought the mine runs in cycles of `MaxHours` on the protected clock: a
/// cart travels along its track and takes on `MaxGems` gems of drawn kinds at equal intervals. Collecting credits
/// the value of the gems in the cart as gold and to the lifetime count that the reward track follows, drops the rest
/// of the cycle and begins the next one at once. The page shows the cart's content, the time left, the time to the
/// next gem and whether the mine runs.
class GemMineUI : public engine::Component {
public:
    static constexpr float CartSeconds = 5;
    static constexpr float CartDelay = 0.3f;
    static constexpr float PopInterval = 0.15f;
    static constexpr float JumpSeconds = 1;

    int MaxGems = 5;
    std::int64_t MaxHours = 24;
    std::vector<engine::Ref<Hub::GemItemUI>> GemTemplates;
    std::string ProductId;
    engine::Ref<engine::Transform> Cart;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> EndPoint;
    std::vector<engine::Ref<engine::Transform>> CartGems;
    engine::Ref<engine::Transform> GemImageSpawn;
    engine::Ref<UI::UIButton> BuyButton;
    engine::Ref<UI::UIButton> CollectGemsButton;
    engine::Ref<engine::Label> InCardText;
    engine::Ref<engine::Label> RemainingTimeText;
    engine::Ref<engine::Label> NextGemTimeText;
    engine::Ref<engine::Label> GemMineCurrentState;
    std::string ActiveStateLocalization = "GemMine/Active";
    std::string InActiveStateLocalization = "GemMine/InActive";
    std::string DayLocalization = "GemMine/Day";
    std::string DaysLocalization = "GemMine/Days";

    /// Minutes added to "now" to try out later hours of a cycle; 0 whenever the page opens.
    std::int64_t CheatTime = 0;

    static void Describe(engine::TypeBuilder<GemMineUI>& type);

    virtual void SetLocalizationText();
    virtual void OnProductPurchase(engine::Ref<IAP::Products::IAPProduct> product);
    virtual void SpawnGems(const std::vector<int>& gemIndex);
    virtual void SetCartPosition(float value);
    virtual void SetUIInformation();
    virtual std::string DrawTime(engine::Span span) const;
    virtual void OnClickCollectGems();
    virtual void OnClickBuy();
    void MenuUpdate();
    void ResetGemMine();

    /// The gold that the first `p` of the cart's slots hold.
    int CalcGemAmount(float value) const;

    const Hub::GemMineSaveData& Record() const { return record; }
    const Hub::TimeInfo& Countdown() const { return countdown; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    bool Bought() const;

    /// Logs and mends what the saved mine holds that the content no longer allows.
    void Repair();

    Hub::GemMineSaveData record;
    Hub::TimeInfo countdown;
    engine::Ref<IAP::Products::IAPProduct> product;
    engine::Ref<engine::Tween> cartTween;
    std::vector<engine::Ref<Hub::GemItemUI>> spawnedGems;
    float currentPosition = 0;
    std::string activeText;
    std::string inactiveText;
    std::string dayText;
    std::string daysText;
};

}
