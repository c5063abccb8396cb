/*
 * Turns clicks on menu buttons into calls on the social service or the device. SocialButton does
 * the wiring once, in OnWake, and each derived class supplies just its own OnClick.
 */
#include "services/social/SocialButtons.h"

#include "engine/content/Settings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Social.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

void SocialButton::OnWake() {
    // The lambda calls the virtual OnClick, so the derived class's action runs although the base
    // class subscribes.
    if (const Ref<Taldorin::UI::UIButton> button = GetOwner().Find<Taldorin::UI::UIButton>())
        button->onClick.Add(Callback<void()>(this, [this] { OnClick(); }));
    else
        LogError("{}: there is no button to press", LogName());
}

void ShowLeaderboardsUI::Describe(TypeBuilder<ShowLeaderboardsUI>& type) {
    type.Method("OnClick", &ShowLeaderboardsUI::OnClick);
}

void ShowLeaderboardsUI::OnClick() {
    Social& social = GetWorld().Get<Social>();
    if (social.IsSignedIn()) {
        social.ShowLeaderboards();
        LogInfo("ShowLeaderboardUI");
        return;
    }
    LogInfo("Trying to activate");
    // Without a local user there is nobody to sign in, so the click ends here.
    if (!social.HasLocalUser())
        return;
    LogInfo("Trying to authenticate");
    // The callback is empty, so a successful sign-in does not open the leaderboards from here;
    // that takes another click.
    social.SignIn({});
}

void ShowAchievementsUI::Describe(TypeBuilder<ShowAchievementsUI>& type) {
    type.Method("OnClick", &ShowAchievementsUI::OnClick);
}

void ShowAchievementsUI::OnClick() {
    GetWorld().Get<Social>().ShowAchievements();
}

void FacebookButton::Describe(TypeBuilder<FacebookButton>& type) {
    type.Method("OnClick", &FacebookButton::OnClick);
}

void FacebookButton::OnClick() {
    GetWorld().Get<Device>().OpenLink(GetWorld().GetSettings().Text("social.page"));
}
