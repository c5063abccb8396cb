#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Sprite.h"

/// What every vehicle model shows of itself: its name and its nation's flag.
class ShipDataObject : public engine::Asset {
public:
    std::string UIFriendlyName;
    engine::Ref<engine::Sprite> UIFlag;

    /// The name in the player's language: its term under "Vehicles/" where the terms have one, else as given.
    std::string DisplayName() const;

    static void Describe(engine::TypeBuilder<ShipDataObject>& type);
};
