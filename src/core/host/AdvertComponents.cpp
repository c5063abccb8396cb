/*
 * Stands in for interstitial adverts by running only their callbacks, so that a game flow that
 * waits for an advert goes on. One kind closes at once, another after a time, and both report
 * errors through the fail event and then hold back the close event. The rest log what would be
 * shown, or pass a request to the host.
 */
#include "core/host/AdvertComponents.h"

#include "core/host/HXADManager.h"
#include "engine/content/Settings.h"
#include "engine/net/Http.h"

using namespace engine;

void ShowAdWhenLoaded::Describe(TypeBuilder<ShowAdWhenLoaded>& type) {
    type.Method("Show", &ShowAdWhenLoaded::Show);
    type.Method("OnClose", &ShowAdWhenLoaded::OnClose);
    type.Method("OnError", &ShowAdWhenLoaded::OnError);
    type.Method("OnReceive", &ShowAdWhenLoaded::OnReceive);
}

void ShowAdWhenLoaded::OnClose() {
    // The list is emptied before its old content is raised. Each listener thus hears one closing,
    // and one that joins during the call is kept for the next showing.
    if (!error)
        std::exchange(OnCloseCallBack, {}).Raise();
}

void ShowAdWhenLoaded::OnError() {
    error = true;
    OnFailCallBack.Raise();
}

bool ShowAdWhenLoaded::HasInternetConnection() const {
    World& world = GetWorld();
    // The caller is held up until the reply comes, so this does not belong in code that runs every
    // frame.
    const HttpReply reply = Http::Fetch(world.GetSettings().Text("time.probe_url"), {}, world.Get<Http>().Policy());
    if (!reply.Succeeded()) {
        // An empty error text means that a reply came but did not count as a success, so its
        // status is logged instead, such as 404.
        LogWarning("{}: no internet: {}", LogName(),
                   reply.error.empty() ? fmt::format("the page answered {}", reply.status) : reply.error);
        return false;
    }
    LogInfo("Internet Available");
    return true;
}

void ShowMediatedAdOnLoad::Describe(TypeBuilder<ShowMediatedAdOnLoad>& type) {
    type.Field("timeoutLength", &ShowMediatedAdOnLoad::timeoutLength);
    type.Method("Show", &ShowMediatedAdOnLoad::Show);
    type.Method("Timeout", &ShowMediatedAdOnLoad::Timeout);
    type.Method("OnClose", &ShowMediatedAdOnLoad::OnClose);
    type.Method("OnError", &ShowMediatedAdOnLoad::OnError);
    type.Method("OnFail", &ShowMediatedAdOnLoad::OnFail);
    type.Method("OnReceive", &ShowMediatedAdOnLoad::OnReceive);
}

// Starts the wait afresh even if one is running, and forgets an earlier error so that this showing
// can close.
void ShowMediatedAdOnLoad::Show() {
    timeoutTimer = 0;
    timeoutRunning = true;
    error = false;
}

void ShowMediatedAdOnLoad::OnClose() {
    // The timer is stopped before the listeners run, so one that calls Show again starts a new
    // wait that stays running.
    timeoutRunning = false;
    timeoutTimer = 0;
    if (!error)
        OnCloseCallBack.Raise();
}

void ShowMediatedAdOnLoad::OnError(const std::string& /*message*/) {
    error = true;
    OnFailCallBack.Raise();
    timeoutRunning = false;
}

void ShowMediatedAdOnLoad::DebugLog(const std::string& message) const {
    LogInfo("{} : {}", LogName(), message);
}

void ShowMediatedAdOnLoad::OnFrame() {
    if (!timeoutRunning)
        return;
    // Real time is counted, so slowed game time does not stretch the wait. With a length of 2 and
    // frames of 0.5, the fourth frame reaches exactly 2 and the fifth closes the advert.
    timeoutTimer += GetClock().Delta(TimeBase::Real);
    if (timeoutTimer > timeoutLength)
        Timeout();
}

void ShowAdOnLoad::Describe(TypeBuilder<ShowAdOnLoad>& type) {
    type.Field("zoneID", &ShowAdOnLoad::zoneID);
    type.Field("useTimeout", &ShowAdOnLoad::useTimeout);
    type.Field("timeoutDuration", &ShowAdOnLoad::timeoutDuration);
    type.Field("yieldTime", &ShowAdOnLoad::yieldTime);
    type.Method("init_stage_ads", &ShowAdOnLoad::init_stage_ads);
}

void ShowAdOnLoad::init_stage_ads() {
    LogInfo("The advert service has finished initialising. Waiting for adverts to be ready...");
    LogInfo("Ads for {} are available and ready. Showing ad now...",
            zoneID.empty() ? "the default ad placement zone" : zoneID);
}

void ShowADOnFinish::OnEnabled() {
    HXADManager::ShowADOnFinish();
}
