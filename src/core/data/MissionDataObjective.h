#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

/// The objectives of a mission as its briefing lists them.
class MissionDataObjective : public engine::Asset {
public:
    std::string MissionName;
    std::vector<std::string> Objectives = std::vector<std::string>(3);

    static void Describe(engine::TypeBuilder<MissionDataObjective>& type);
};
