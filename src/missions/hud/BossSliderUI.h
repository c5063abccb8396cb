#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}
class Enemy;
class Health;

/// The health bar and name of the battle's boss, once a boss has registered.
class BossSliderUI : public engine::Component {
public:
    engine::Ref<engine::Label> BossName;
    engine::Ref<engine::SceneObject> HideObject;
    engine::Ref<engine::Image> BossSlider;
    /// The frame of the bar, shown while a boss is known and still there, so that battles without one show none.
    engine::Ref<engine::SceneObject> Bar;

    static void Describe(engine::TypeBuilder<BossSliderUI>& type);

protected:
    void OnWake() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void EventManager_OnRegisterEnemy(engine::Ref<engine::Transform> unit);

    engine::Ref<Health> bossHealth;
    engine::Ref<Enemy> boss;
    bool known = false;
};
