#pragma once

#include "engine/scene/Component.h"

class CommanderDataObject;

namespace engine {
class Image;
class Label;
}

/// What every commander card shows: the portrait, name, rank and the four bonuses of one commander of the roster.
class CommanderBase : public engine::Component {
public:
    /// The commander's place in the database's roster.
    int index = 0;

    engine::Ref<engine::Label> PrimaryGunText;
    engine::Ref<engine::SceneObject> PrimaryGunObject;
    engine::Ref<engine::Label> AutomaticGunText;
    engine::Ref<engine::SceneObject> AutomaticGunObject;
    engine::Ref<engine::Label> ArmorText;
    engine::Ref<engine::SceneObject> ArmorObject;
    engine::Ref<engine::Label> Speed;
    engine::Ref<engine::SceneObject> SpeedObject;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Label> Rank;

    static void Describe(engine::TypeBuilder<CommanderBase>& type);

    /// The roster's entry at `index`; none when there is no such entry.
    engine::Ref<CommanderDataObject> CommanderData() const;

    /// Owned: free from the start, or hired.
    static bool IsOwned(int index, const CommanderDataObject& commander);

    virtual void SetCommanderUI(const CommanderDataObject& commander);

    /// The portrait in colour when owned, in grey when not.
    virtual void UnLocked(bool value, const CommanderDataObject& commander);
};
