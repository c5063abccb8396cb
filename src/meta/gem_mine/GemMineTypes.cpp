/*
 * Adds the mine's page, its rewards, the tab window and the treasure button to the type registry
 * in one call.
 */
#include "meta/gem_mine/GemMineTypes.h"

#include "engine/content/TypeRegistry.h"
#include "meta/gem_mine/GemItemUI.h"
#include "meta/gem_mine/GemMineCollectButton.h"
#include "meta/gem_mine/GemMineNextRewardUI.h"
#include "meta/gem_mine/GemMineRewards.h"
#include "meta/gem_mine/GemMineRewardsData.h"
#include "meta/gem_mine/GemMineTreasureButton.h"
#include "meta/gem_mine/GemMineUI.h"
#include "meta/gem_mine/GoldMineManager.h"

void RegisterGemMineTypes(engine::TypeRegistry& types) {
    using namespace Taldorin::GemMine;
    types
        .Add<GemMineUI, GemMineRewards, GemMineCollectButton, GemMineNextRewardUI, GemMineRewardsData, GemMineGemReward,
             GemMineSpecialPowerReward, GemMineIAPReward, GemMineTreasureChestReward, GoldMineManager>();
    using namespace Taldorin::Hub;
    // Both using directives are in force here, so a name found in both namespaces would be
    // ambiguous.
    types.Add<GemItemUI, GemMineTreasureButton>();
}
