#include "core/CoreTypes.h"

#include "core/events/LoadInScenesEvents.h"
#include "core/host/ADList.h"
#include "core/host/AdvertComponents.h"
#include "core/host/HXADManager.h"
#include "core/host/HX_RewardManager.h"
#include "core/host/ShowADManager.h"
#include "engine/content/TypeRegistry.h"

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<LoadInScenesEvents>();
    types.Add<HXADManager, HX_RewardManager, ShowADManager, ADList>();
    types.Add<ShowAdWhenLoaded, ShowMediatedAdOnLoad, ShowAdOnLoad, ShowADOnFinish>();
}
