#pragma once

#include "engine/scene/Component.h"
#include "flow/menus/MenuInterfaces.h"
#include "flow/menus/MenuKinds.h"

namespace Taldorin::UI {

class MenuManager;
struct MenuInfo;

/// An effect that joins the menu of its id when it wakes, and leaves it when destroyed.
class MenuEffectBase : public engine::Component, public IMenuEffect {
public:
    std::string MenuId;

    static void Describe(engine::TypeBuilder<MenuEffectBase>& type);

    /// The menu it belongs to; null when no menu of the manager has its id.
    MenuInfo* Menu() const;

    engine::Event<IMenuEffect*>& OnEffectFinish() override { return effectFinished; }
    bool WaitforEffectToFinish() const override { return false; }

protected:
    void OnWake() override;
    void OnDestroyed() override;

    virtual void IniEffect();

    /// Reports that what the effect played has ended.
    virtual void EffectFinish() { effectFinished.Raise(this); }

    void SetActiveState(ActiveState state);

private:
    engine::Event<IMenuEffect*> effectFinished;
    engine::Ref<MenuManager> manager;
    int menuIndex = -1;
};

}
