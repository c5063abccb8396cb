#pragma once

#include "missions/Mission.h"

/// Runs a special mission. It differs from a campaign mission only in the record it registers and the completion
/// it announces.
class SpecialMission : public Mission {
public:
    static void Describe(engine::TypeBuilder<SpecialMission>& type);

protected:
    void OnWake() override;
    void RegisterData(const MissionData& record) override;
    void RaiseCompletion() override;
    const char* CompletionLine() const override { return "SPECIAL MISSION COMPLETE"; }
};
