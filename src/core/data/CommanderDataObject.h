#pragma once

#include "core/types/GameEnums.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Sprite.h"

/// A commander whom the player can hire, and the bonus that he adds to each of the vehicle's stats.
class CommanderDataObject : public engine::Asset {
public:
    std::string Name;

    /// The portrait, and the grey one shown while he is locked.
    engine::Ref<engine::Sprite> Avatar;
    engine::Ref<engine::Sprite> AvatarBW;
    int Rank = 0;

    /// He must be bought before he serves.
    bool Locked = true;
    int SoftCurrency = 0;
    int HardCurrency = 0;

    float PrimaryGun = 0;
    float AutomaticGun = 0;
    float Armor = 0;
    float Speed = 0;

    static void Describe(engine::TypeBuilder<CommanderDataObject>& type);

    /// 0 for what is no stat.
    float GetCommanderValue(UpgradeSlotType slot) const;
};
