/*
 * Registers the reward types with the engine's registry, one group of related types per call to
 * Add. The function keeps no state of its own; its whole effect is the entries it leaves in the
 * registry passed in. Each inner block opens one namespace for its own call alone, which keeps the
 * names of the login, calendar and wheel code out of each other's scope.
 */
#include "meta/rewards/RewardTypes.h"

#include "engine/content/TypeRegistry.h"
#include "meta/rewards/calendar/DailyRewardCollectButton.h"
#include "meta/rewards/calendar/DailyRewardInitialize.h"
#include "meta/rewards/calendar/DailyRewardsData.h"
#include "meta/rewards/calendar/DailyRewardsUI.h"
#include "meta/rewards/calendar/GoldReward.h"
#include "meta/rewards/calendar/IAPReward.h"
#include "meta/rewards/calendar/MoneyReward.h"
#include "meta/rewards/feedback/FeedBackManager.h"
#include "meta/rewards/feedback/FeedBackObject.h"
#include "meta/rewards/login/DailyCard.h"
#include "meta/rewards/login/DailyRewardMediator.h"
#include "meta/rewards/login/DailyRewardMessage.h"
#include "meta/rewards/login/DailyRewardUI.h"
#include "meta/rewards/missions/DailyMissionsHandler.h"
#include "meta/rewards/wheel/ChangeSpinType.h"
#include "meta/rewards/wheel/DailySpin.h"
#include "meta/rewards/wheel/DailySpinGlow.h"
#include "meta/rewards/wheel/DailySpinTheWheelReward.h"
#include "meta/rewards/wheel/FreeSpinWheelItem.h"
#include "meta/rewards/wheel/HardCurrencyWheelItem.h"
#include "meta/rewards/wheel/IAPCurrencyWheelItem.h"
#include "meta/rewards/wheel/IAPObjectWheelItem.h"
#include "meta/rewards/wheel/NoLuckWheelItem.h"
#include "meta/rewards/wheel/PaidSpin.h"
#include "meta/rewards/wheel/SoftCurrencyWheelItem.h"
#include "meta/rewards/wheel/SpinWheelNotification.h"
#include "meta/rewards/wheel/VideoAdFreeSpinButton.h"

void RegisterRewardTypes(engine::TypeRegistry& types) {
    // These three resolve without any namespace being opened, so they stand outside the blocks.
    types.Add<FeedBackManager, FeedBackObject, DailyMissionsHandler>();
    {
        using namespace Taldorin::GamerServices::DailyReward;
        // DailyCard belongs to a different namespace from the one this block opens, so it is
        // written in full.
        types.Add<DailyRewardMediator, DailyRewardUI, DailyRewardMessage, Taldorin::UI::DailyCard>();
    }
    {
        using namespace Taldorin::DailyReward;
        types.Add<DailyRewardsUI, DailyRewardsData, GoldReward, MoneyReward, IAPReward, DailyRewardCollectButton,
                  DailyRewardInitialize>();
    }
    {
        using namespace Taldorin::SpinTheWheel;
        // The last two types are qualified because the namespace opened here does not contain
        // them. A type added to this list also needs its header included above.
        types.Add<DailySpin, FreeSpinWheelItem, HardCurrencyWheelItem, IAPCurrencyWheelItem, IAPObjectWheelItem,
                  SoftCurrencyWheelItem, VideoAdFreeSpinButton, SpinWheelNotification, DailySpinGlow, PaidSpin,
                  ChangeSpinType, Scrapvale::SpinTheWheelMiniGame::NoLuckWheelItem,
                  Scrapvale::SpinTheWheel::DailySpinTheWheelReward>();
    }
}
