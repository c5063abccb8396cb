#pragma once

#include "missions/screens/CanPlayMission.h"

/// The twin of the campaign screen for special missions: two pages, no mech check, and difficulties chosen only
/// through the toggles.
class CanPlaySpecialMission : public CanPlayMission {
public:
    static void Describe(engine::TypeBuilder<CanPlaySpecialMission>& type);

    int CurrentSpecialMission() const { return currentLevel; }

    void StartMission() override;

protected:
    int UnlockedCount() const override;
    std::pair<int, int> PageRange(int page) const override;
    int PageOf(int index) const override;
    int PageCount() const override { return 2; }
    void AnnounceMission(int number) override;
    void PickMission(int index) override;
    int DifficultiesUnlocked(int number) const override;
    bool HasDifficulty(int number, int difficulty) const override;
    bool IsCompleted(int number, int difficulty) const override;
};
