/*
 * Hands the component types of the account, the loading flow, the buttons, the menus and the info
 * screens to the engine's registry, in one function that keeps no state of its own. A type is
 * known to content by what its Describe function lists, so a new component needs both a Describe
 * function and a place in one of these lists.
 */
#include "flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "flow/account/Account.h"
#include "flow/account/CurrencyUI.h"
#include "flow/buttons/ActivateObjects.h"
#include "flow/buttons/ColorTint.h"
#include "flow/buttons/ContinuingRotation.h"
#include "flow/buttons/ForceFeedback.h"
#include "flow/buttons/LocalScale.h"
#include "flow/buttons/RotationTween.h"
#include "flow/buttons/Sound.h"
#include "flow/buttons/SpriteSwap.h"
#include "flow/buttons/TextColorTint.h"
#include "flow/buttons/YoyoScale.h"
#include "flow/dialogue/DialogueText.h"
#include "flow/dialogue/DisplayDialogueText.h"
#include "flow/dialogue/ExampleDialogue.h"
#include "flow/drag/UIDraggable.h"
#include "flow/drag/UIDroppable.h"
#include "flow/groups/ButtonStateGroup.h"
#include "flow/groups/CrossPlatformButton.h"
#include "flow/groups/UISlider.h"
#include "flow/groups/UISwitchMenu.h"
#include "flow/info/InfoButton.h"
#include "flow/info/InfoOverlay.h"
#include "flow/info/InfoOverlayMultipleScreens.h"
#include "flow/info/InfoScreenManager.h"
#include "flow/lists/RowItem.h"
#include "flow/lists/UIScroll.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/loading/LoadingScreen.h"
#include "flow/loading/LoadingScreenImage.h"
#include "flow/loading/LoadingScreenTips.h"
#include "flow/loading/LoadingText.h"
#include "flow/loading/ProgressBar.h"
#include "flow/loading/SceneLoader.h"
#include "flow/menus/MenuButton.h"
#include "flow/menus/MenuEffectBlur.h"
#include "flow/menus/MenuEffectLocation.h"
#include "flow/menus/MenuEffectRotation.h"
#include "flow/menus/MenuEffectScale.h"
#include "flow/menus/MenuEffectVignetting.h"
#include "flow/menus/MenuManager.h"
#include "flow/menus/MessageMenu.h"
#include "flow/progress/LevelManager.h"
#include "flow/startup/Initialization.h"
#include "flow/startup/SaveProblemNotice.h"
#include "flow/visuals/Bouncing.h"
#include "flow/visuals/ChildAffector.h"
#include "flow/visuals/MeshCanvasRender.h"
#include "flow/visuals/ScaleWobble.h"
#include "flow/visuals/UIRotate.h"

// The types are template arguments, so one that is renamed or removed stops the build here instead
// of failing later while content loads.
void RegisterFlowTypes(engine::TypeRegistry& types) {
    using namespace Taldorin;
    using namespace Taldorin::UI;
    types.Add<Initialization, SaveProblemNotice>();
    types.Add<LoadInScenes, LoadingScreen, LoadingText, LoadingScreenTips, LoadingScreenImage, ProgressBar>();
    // LoadSceneAdditive and StartFakeLoading have no header of their own name in the list above;
    // like UIButton and UIToggleGroup they come in with another header.
    types.Add<SceneLoader, LoadSceneAdditive, StartFakeLoading>();
    types.Add<Account, CurrencyUI, LevelManager>();
    types.Add<Bouncing>();
    // ButtonBehaviour is left out because it is only a base: ActivateObjects and LocalScale name
    // it through type.Base in their own Describe, as ColorTint does with StateTint.
    types.Add<UIButton, ColorTint, TextColorTint, LocalScale, RotationTween, SpriteSwap, ActivateObjects, YoyoScale>();
    types.Add<ContinuingRotation, ForceFeedback, Sound>();
    types.Add<MenuManager, MenuButton, MessageMenu>();
    types.Add<ButtonStateGroup, UIToggleGroup, UISwitchMenu, CrossPlatformButton, UISlider>();
    types.Add<MenuEffectLocation, MenuEffectRotation, MenuEffectScale, MenuEffectBlur, MenuEffectVignetting>();
    types.Add<RowItem, UIScroll, UIDraggable, UIDroppable>();
    types.Add<ChildAffector, ScaleWobble, UIRotate, MeshCanvasRender>();
    types.Add<DialogueText, DisplayDialogueText, Examples::DialogueData, Examples::DisplayDialogueTest>();
    // The using directives open Taldorin and Taldorin::UI but not InfoScreens::Impl, so these
    // types carry that prefix.
    types.Add<InfoScreens::Impl::InfoScreenManager, InfoScreens::Impl::InfoOverlay,
              InfoScreens::Impl::InfoOverlayMultipleScreens, InfoScreens::Impl::InfoScreen,
              InfoScreens::Impl::InfoButton>();
}
