#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Label;
}
class Mission;
class ObjectiveCondition;

/// The objective lines of the battle HUD: a header with the objective's number out of all, and one line for each
/// line of its conditions, which refresh themselves when a condition reports a change. In the endless mode the first
/// line names the wave instead. Lines come from a pool that only grows. Each objective after the first is announced
/// with a sound, since the battle's own start announces the first.
class MissionObjectiveUI : public engine::Component {
public:
    struct Objective {
        std::shared_ptr<ObjectiveCondition> condition;
        int amount = 0;
        std::vector<engine::Ref<engine::Label>> texts;
        std::vector<std::string> prefix;
    };

    engine::Ref<engine::Label> ObjectiveText;
    engine::Ref<engine::SceneObject> ObjectiveTextTemplate;
    engine::Ref<engine::AudioClip> NextObjectiveSound;

    static void Describe(engine::TypeBuilder<MissionObjectiveUI>& type);

    virtual void OnObjectiveBegin();
    void OnConditionUpdated(int index);

    /// The lines that show, in order.
    std::vector<std::string> ShownLines() const;

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    void HideLines();
    engine::Ref<engine::Label> TakeLine();
    void EventManager_OnWaveStart(int wave);

    engine::Ref<Mission> mission;
    std::vector<engine::Ref<engine::Label>> pool;
    size_t _textIndex = 0;
    std::vector<Objective> objectives;
};
