/*
 * Owns the parts of the login reward and wires them together in OnWake, in an order that the parts
 * depend on. The model and the view are linked both through the controller and through the static
 * claim event. The parts hold plain pointers to one another, so their lifetimes are managed here.
 */
#include "meta/rewards/login/DailyRewardMediator.h"

#include "engine/scene/SceneObject.h"
#include "meta/rewards/login/DailyRewardController.h"
#include "meta/rewards/login/DailyRewardMessage.h"
#include "meta/rewards/login/DailyRewardModel.h"
#include "meta/rewards/login/DailyRewardService.h"
#include "meta/rewards/login/DailyRewardUI.h"

using namespace engine;

namespace Taldorin::GamerServices::DailyReward {

// Defined here because the unique_ptr members need their complete types, which the header only
// declares.
DailyRewardMediator::DailyRewardMediator() = default;
DailyRewardMediator::~DailyRewardMediator() = default;

void DailyRewardMediator::Describe(TypeBuilder<DailyRewardMediator>& type) {
    type.Field("ResetAfterAbscence", &DailyRewardMediator::ResetAfterAbscence);
    type.Field("ResetAfterMaxDays", &DailyRewardMediator::ResetAfterMaxDays);
    type.Field("Rewards", &DailyRewardMediator::Rewards);
}

void DailyRewardMediator::OnWake() {
    controller = std::make_unique<DailyRewardController>();
    model = std::make_unique<DailyRewardModel>();
    service = std::make_unique<DailyRewardService>();
    // The screen is preferred to the silent message view; with neither, `view` stays null and the
    // count is still kept.
    if (const Ref<DailyRewardUI> screen = GetOwner().Find<DailyRewardUI>())
        view = screen.Get();
    else if (const Ref<DailyRewardMessage> message = GetOwner().Find<DailyRewardMessage>())
        view = message.Get();

    // The model needs its length before Init, which sizes a fresh list of claims by it.
    model->SetMaxDays(static_cast<int>(Rewards.size()));
    controller->SetModel(model.get());
    controller->SetView(view);
    controller->SetService(service.get());
    if (view) {
        view->SetModel(model.get());
        view->SetRewards(Rewards);
        if (const Ref<DailyRewardUI> screen = GetOwner().Find<DailyRewardUI>())
            DailyRewardModel::OnRewardClaimed.Add(screen.Get(), &DailyRewardUI::UpdateView);
    }
    // The controller's Init loads through this store at once, so it has to be in place by then.
    service->SetLoadSave(std::make_unique<PlayerPrefsLoadSave>());
    // This raises the claim event, so the screen draws once before the day count is loaded; the
    // controller's Init then draws it again with the loaded count.
    model->Init();
    controller->Init(static_cast<int>(Rewards.size()), ResetAfterAbscence, ResetAfterMaxDays);
}

void DailyRewardMediator::OnEnabled() {
    if (!controller)
        return;
    controller->OnRewarded().Add(this, &DailyRewardMediator::OnRewarded);
    controller->OnRewardedResult().Add(this, &DailyRewardMediator::OnRewardedResult);
}

void DailyRewardMediator::OnDisabled() {
    if (!controller)
        return;
    controller->OnRewarded().Remove(this, &DailyRewardMediator::OnRewarded);
    controller->OnRewardedResult().Remove(this, &DailyRewardMediator::OnRewardedResult);
}

// The claim event is static and outlives the scene, so the screen is taken off it here. The
// controller goes before the model because it points to it.
void DailyRewardMediator::OnDestroyed() {
    if (const Ref<DailyRewardUI> screen = GetOwner().Find<DailyRewardUI>())
        DailyRewardModel::OnRewardClaimed.RemoveAllOf(screen.Get());
    controller.reset();
    model.reset();
    view = nullptr;
}

void DailyRewardMediator::OnRewarded(int /*day*/) {}

void DailyRewardMediator::OnRewardedResult(bool /*earned*/) {}

}
