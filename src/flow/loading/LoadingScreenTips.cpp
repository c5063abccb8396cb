/*
 * Chooses a localisation term each time the component is enabled and hands it to the label, with a
 * counter that makes the advert term likelier after each ordinary tip.
 */
#include "flow/loading/LoadingScreenTips.h"

#include "engine/math/Random.h"
#include "engine/ui/text/Label.h"

using namespace engine;

namespace {

/// Each normal tip makes the next advert tip this many percent likelier.
constexpr int AdvertChancePerTip = 33;

}

void LoadingScreenTips::Describe(TypeBuilder<LoadingScreenTips>& type) {
    type.Field("text", &LoadingScreenTips::text);
    type.Field("adCounter", &LoadingScreenTips::adCounter);
}

std::string LoadingScreenTips::GetTip() {
    lastTip = DrawTip();
    return Tips[static_cast<size_t>(lastTip)];
}

int LoadingScreenTips::DrawTip() const {
    int tip = 0;
    do
        tip = GetRandom().Range(0, static_cast<int>(Tips.size()));
    while (tip == lastTip);
    return tip;
}

void LoadingScreenTips::OnEnabled() {
    std::string term = "Loading Screen Tips/Tip Ad";
    // The roll goes up to 99. With a counter of 1 the advert wins on 0 to 33; at 3 no roll exceeds
    // 99, so the advert is certain.
    if (GetRandom().Range(0, 100) > adCounter * AdvertChancePerTip) {
        ++adCounter;
        term = fmt::format("Loading Screen Tips/Tip {}", DrawTip());
    } else
        adCounter = 0;
    if (text)
        text->SetTerm(term);
}
