#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Shows a random tip on the loading screen, never the same one twice running, and now and then the advert tip.
class LoadingScreenTips : public engine::Component {
public:
    static constexpr std::array<const char*, 7> Tips{
        "You get a Daily Reward and a Daily Spin every time you log in on a new day!",
        "You can double your reward in the Result Screen by watching a video ad!",
        "You can buy a custom flag for your tank!",
        "You can get Assist Weapons by buying them in the shop, or picking them up in the game.",
        "Endless mode lets you fight an unlimited amount of enemies and places your score on a leaderboard.",
        "Starter packs are available for purchase to boost new players.",
        "Each Mission has 3 difficulties. A new difficulty is unlocked after completing a whole Episode.",
    };

    static inline int lastTip = -1;

    engine::Ref<engine::Label> text;
    int adCounter = 0;

    static void Describe(engine::TypeBuilder<LoadingScreenTips>& type);

    /// Draws a tip other than the last, remembers it and gives its English text.
    std::string GetTip();

protected:
    void OnEnabled() override;

private:
    int DrawTip() const;
};
