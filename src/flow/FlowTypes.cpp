#include "flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/loading/LoadingScreen.h"
#include "flow/loading/LoadingScreenImage.h"
#include "flow/loading/LoadingScreenTips.h"
#include "flow/loading/LoadingText.h"
#include "flow/loading/ProgressBar.h"
#include "flow/loading/SceneLoader.h"
#include "flow/progress/LevelManager.h"
#include "flow/startup/Initialization.h"
#include "flow/visuals/Bouncing.h"

void RegisterFlowTypes(engine::TypeRegistry& types) {
    types.Add<Initialization>();
    types.Add<LoadInScenes, LoadingScreen, LoadingText, LoadingScreenTips, LoadingScreenImage, ProgressBar>();
    types.Add<SceneLoader, LoadSceneAdditive, StartFakeLoading>();
    types.Add<LevelManager>();
    types.Add<Bouncing>();
}
