#include "services/ServiceTypes.h"

#include "engine/content/TypeRegistry.h"
#include "services/publisher/HX_BgmManager.h"
#include "services/publisher/HX_CanvasController.h"
#include "services/publisher/HX_MusicSetting.h"
#include "services/publisher/HX_PausePanelController.h"
#include "services/publisher/HX_PausePanelManager.h"
#include "services/publisher/TipTimer.h"

void RegisterServiceTypes(engine::TypeRegistry& types) {
    types.Add<HX_CanvasController, HX_PausePanelController, HX_PausePanelManager, TipTimer>();
    types.Add<HX_BgmManager, HX_MusicSetting>();
}
