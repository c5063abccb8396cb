/*
 * Shows the current objective's conditions as text lines, driven by events rather than by polling.
 * A new objective hides the old lines, detaches the old conditions and builds one record per
 * condition, whose callback carries its index back to OnConditionUpdated. Lines are taken in order
 * from a pool through _textIndex, which HideLines resets, so hiding must come before taking. A
 * wave start uses the same pool for its single line.
 */
#include "missions/hud/MissionObjectiveUI.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "missions/Mission.h"
#include "missions/conditions/ObjectiveCondition.h"
#include "missions/objectives/MissionObjective.h"

using namespace engine;

namespace {

// Returns a reference, so the fallback is a static string that outlives the call. A condition may
// thus supply fewer prefixes or suffixes than it has lines.
const std::string& EntryOr(const std::vector<std::string>& list, size_t index) {
    static const std::string none;
    return index < list.size() ? list[index] : none;
}

}

void MissionObjectiveUI::Describe(TypeBuilder<MissionObjectiveUI>& type) {
    type.Field("ObjectiveText", &MissionObjectiveUI::ObjectiveText);
    type.Field("ObjectiveTextTemplate", &MissionObjectiveUI::ObjectiveTextTemplate);
    type.Field("NextObjectiveSound", &MissionObjectiveUI::NextObjectiveSound);
    type.Method("OnObjectiveBegin", &MissionObjectiveUI::OnObjectiveBegin);
    type.Method("OnConditionUpdated", &MissionObjectiveUI::OnConditionUpdated);
}

void MissionObjectiveUI::OnWake() {
    MissionEvents::OnNewObjectiveBegin.Add(this, &MissionObjectiveUI::OnObjectiveBegin);
    EventManager::OnWaveStart.Add(this, &MissionObjectiveUI::EventManager_OnWaveStart);
}

// The conditions are shared and may outlive this component, so their callbacks are cleared along
// with the event subscriptions.
void MissionObjectiveUI::OnDestroyed() {
    MissionEvents::OnNewObjectiveBegin.Remove(this, &MissionObjectiveUI::OnObjectiveBegin);
    EventManager::OnWaveStart.Remove(this, &MissionObjectiveUI::EventManager_OnWaveStart);
    for (const Objective& objective : objectives)
        if (objective.condition)
            objective.condition->SetConditionUpdatedCallback(nullptr, 0);
}

void MissionObjectiveUI::OnObjectiveBegin() {
    // A special mission is a kind of mission, so one search finds either.
    if (!mission)
        mission = GetWorld().Find<Mission>(Search::IncludeInactive);
    HideLines();
    // An old condition left attached would report its index into the new list and refresh the
    // wrong record.
    for (const Objective& old : objectives)
        if (old.condition)
            old.condition->SetConditionUpdatedCallback(nullptr, 0);
    objectives.clear();
    MissionObjective* current = mission ? mission->CurrentMissionObjective() : nullptr;
    // With no current objective the lines stay hidden and the header keeps its last text.
    if (!current)
        return;
    // The index counts from 0, so the first of three objectives reads 1/3.
    if (ObjectiveText)
        ObjectiveText->SetText(fmt::format("{} {}/{}", Translate("Objectives/Objectives Text"),
                                           mission->CurrentObjectiveIndex() + 1, mission->TotalObjectives()));
    if (NextObjectiveSound && mission->CurrentObjectiveIndex() > 0)
        Taldorin::Audio::AudioManager::Instance().PlayOneShot(NextObjectiveSound, 1, Taldorin::Audio::SoundType::UI, 1);
    const auto& conditions = current->objectiveConditions();
    for (size_t i = 0; i < conditions.size(); ++i) {
        Objective record{conditions[i]};
        // The callback is kept by the condition, so it tests this reference before using the
        // component.
        const Ref<MissionObjectiveUI> self = this;
        record.condition->SetConditionUpdatedCallback(
            [self](int index) {
                if (self)
                    self->OnConditionUpdated(index);
            },
            static_cast<int>(i));
        // A negative amount counts as no lines.
        record.amount = std::max(record.condition->GetConditionAmount(), 0);
        for (int line = 0; line < record.amount; ++line)
            record.texts.push_back(TakeLine());
        // Prefixes are read once per objective, while suffixes are read again at every update, so
        // changing values such as progress belong in the suffix.
        record.prefix = record.condition->GetPrefixes();
        // The record must be in the list before the first refresh, which looks it up by index.
        // Records are stored in the order of the conditions, so the two indices agree.
        objectives.push_back(std::move(record));
        OnConditionUpdated(static_cast<int>(i));
    }
}

void MissionObjectiveUI::OnConditionUpdated(int index) {
    if (index < 0 || static_cast<size_t>(index) >= objectives.size())
        return;
    const Objective& record = objectives[static_cast<size_t>(index)];
    const std::vector<std::string> suffix = record.condition->GetSuffix();
    // A line is null when TakeLine had no template to copy, and is then skipped.
    for (size_t line = 0; line < record.texts.size(); ++line)
        if (record.texts[line])
            record.texts[line]->SetText(EntryOr(record.prefix, line) + EntryOr(suffix, line));
}

std::vector<std::string> MissionObjectiveUI::ShownLines() const {
    std::vector<std::string> shown;
    for (const Ref<Label>& line : pool)
        if (line && line->GetOwner().IsActive())
            shown.push_back(line->Text());
    return shown;
}

// Lines are switched off, not destroyed, and the index returns to 0 so that the next TakeLine
// starts again with the first.
void MissionObjectiveUI::HideLines() {
    for (const Ref<Label>& line : pool)
        if (line)
            line->GetOwner().SetActive(false);
    _textIndex = 0;
}

// Reuses the pooled line at _textIndex, or spawns one when the pool is used up or that slot is
// empty. With two pooled lines and an index of 2, the copy is appended and the index becomes 3.
// Without a template it returns null and the index stays.
Ref<Label> MissionObjectiveUI::TakeLine() {
    if (_textIndex < pool.size() && pool[_textIndex]) {
        pool[_textIndex]->GetOwner().SetActive(true);
        return pool[_textIndex++];
    }
    if (!ObjectiveTextTemplate)
        return nullptr;
    SceneObject& copy = GetWorld().Spawn(*ObjectiveTextTemplate, GetTransform());
    copy.SetActive(true);
    copy.GetTransform().SetLocalPosition(Vec3(0));
    copy.GetTransform().SetLocalScale(Vec3(1));
    const Ref<Label> line = copy.FindInChildren<Label>();
    // An empty slot inside the pool is refilled in place, which keeps the lines in order.
    if (_textIndex < pool.size())
        pool[_textIndex] = line;
    else
        pool.push_back(line);
    ++_textIndex;
    return line;
}

void MissionObjectiveUI::EventManager_OnWaveStart(int wave) {
    // Hiding first makes each wave rewrite the pool's first line instead of adding another.
    HideLines();
    if (const Ref<Label> line = TakeLine())
        line->SetText(fmt::format("{} {}", Translate("Objectives/Endless Objective"), wave));
}
