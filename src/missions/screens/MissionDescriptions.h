#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// The description panel beside the mission screens: the episode's title and the chosen mission's number, title,
/// story and what winning it pays at the chosen difficulty; half the cash and no gold once it has been won there.
class MissionDescriptions : public engine::Component {
public:
    struct Components {
        engine::Ref<engine::Label> episodeTitle;
        engine::Ref<engine::Label> missionNumber;
        engine::Ref<engine::Label> missionTitle;
        engine::Ref<engine::Label> missionDescription;
        engine::Ref<engine::Label> missionOverview;
        engine::Ref<engine::Label> gold;
        engine::Ref<engine::Label> money;

        static void Describe(engine::TypeBuilder<Components>& type);
    };

    /// By page; each a term or plain words.
    std::vector<std::string> episodeTitlesData;
    Components DescriptionComponents;

    static void Describe(engine::TypeBuilder<MissionDescriptions>& type);

    void ShowPage(int page);
    void ShowMission(int mission);
    void ShowSpecialMission(int mission);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(int number, const class MissionDataObject* data, bool completed);
};
