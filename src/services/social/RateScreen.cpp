/*
 * Decides from two saved numbers whether to show the rating prompt, and records the player's
 * answer in them. OnWake reads them once; Rate and NotNow write them and then close, while Close
 * alone writes nothing, which is why an unanswered prompt can return.
 */
#include "services/social/RateScreen.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "services/adverts/HouseAdSettings.h"

using namespace engine;

void RateScreen::Describe(TypeBuilder<RateScreen>& type) {
    type.Field("Screen", &RateScreen::Screen);
    type.Method("Rate", &RateScreen::Rate);
    type.Method("NotNow", &RateScreen::NotNow);
    type.Method("Close", &RateScreen::Close);
}

void RateScreen::OnWake() {
    const Preferences& saved = Preferences::Current();
    // Rate sets this flag, and it outranks the mission count.
    if (saved.GetInt("NoRate", 0) != 0)
        return;
    // A count of 2 keeps the prompt hidden; 3 or more shows it.
    if (saved.GetInt("AskToRate", 0) >= MissionsBeforeAsking && Screen)
        Screen->SetActive(true);
}

// The menus, where there are any, pass Escape on to the prompt before they see it themselves.
void RateScreen::OnFrame() {
    if (GetWorld().Get<Input>().WentUp(Key::Escape))
        CloseOnBack();
}

// True means that the prompt was open and has used up the key press; false leaves the press to the
// caller.
bool RateScreen::CloseOnBack() {
    if (!Screen || !Screen->IsActive())
        return false;
    Close();
    return true;
}

void RateScreen::Rate() {
    GetWorld().Get<Device>().OpenLink("market://details?id=" + HouseAdSettings::GBundleId);
    Preferences::Current().SetInt("NoRate", 1);
    Close();
}

void RateScreen::NotNow() {
    Preferences::Current().SetInt("AskToRate", 0);
    Preferences::Current().SetInt("ShowRateButton", 1);
    Close();
}

void RateScreen::Close() {
    if (Screen)
        Screen->SetActive(false);
}
