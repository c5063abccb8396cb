/*
 * Adds the components of the advert, publisher, more-games and social services to the type
 * registry in a single call. The lists are grouped by area, and nothing is created here.
 */
#include "services/ServiceTypes.h"

#include "engine/content/TypeRegistry.h"
#include "services/adverts/HouseBanner.h"
#include "services/adverts/tq_interstitial.h"
#include "services/moregames/MoreGamesButtons.h"
#include "services/moregames/MoreGamesContent.h"
#include "services/moregames/MoreGamesManager.h"
#include "services/moregames/PageTweens.h"
#include "services/publisher/CleanPackageData.h"
#include "services/publisher/ClickAD.h"
#include "services/publisher/HX_BgmManager.h"
#include "services/publisher/HX_CanvasController.h"
#include "services/publisher/HX_MusicSetting.h"
#include "services/publisher/HX_PausePanelController.h"
#include "services/publisher/HX_PausePanelManager.h"
#include "services/publisher/HostConfiguredButton.h"
#include "services/publisher/MenuMusic.h"
#include "services/publisher/MobileComponent.h"
#include "services/publisher/PlayVideoIcon.h"
#include "services/publisher/PopComponent.h"
#include "services/publisher/PopOutManager.h"
#include "services/publisher/TipTimer.h"
#include "services/social/LeaderboardHighscore.h"
#include "services/social/RateScreen.h"
#include "services/social/SocialButtons.h"
#include "services/social/SocialScreens.h"

void RegisterServiceTypes(engine::TypeRegistry& types) {
    // A new component of these services needs its header included above and its name in one of
    // these lists before content can name it.
    types.Add<HX_CanvasController, HX_PausePanelController, HX_PausePanelManager, TipTimer>();
    types.Add<HX_BgmManager, HX_MusicSetting, MenuMusic>();
    types.Add<PopComponent, PopMananager, PopOutManager, ClickAD, CleanPackageData, MobileComponent>();
    // MoreGameManager is a different type from MoreGamesManager in the block below, though the
    // names differ by one letter.
    types.Add<MoreGameManager, PolicyManager, EmailManager, PlayVideoIcon>();
    types
        .Add<RateScreen, ShowLeaderboardsUI, ShowAchievementsUI, FacebookButton, LeaderboardHighscore, SocialScreens>();
    {
        using namespace Taldorin::MoreGames;
        // The block keeps the using directive local, so the names of Taldorin::MoreGames are
        // visible unqualified only for these two calls.
        types.Add<MoreGamesManager, MoreGamesContent, BannerItem, MoreGamesButtonTQUI, MoreGamesUIButton,
                  OnPointerUpDown>();
        types.Add<TweenIn, TweenRotate, TweenScale, VerticalLayoutGroupCustom>();
    }
    types.Add<tq_interstitial, tq_owninterstitial, tq_interstitialingame, tq_banner, tq_moregames, tq_adtester>();
}
