#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Color.h"
#include "meta/shop/treasury/IRarity.h"

namespace engine {
class SceneObject;
class Sprite;
}

namespace Taldorin::MiniGames::Treasury {

/// How the wait of an unlocked chest may be cut short.
enum class UnlockType { None, Ad, Gems };

/// One kind of treasure chest, such as "Normal", "Epic" or "Legendary".
struct TreasureChest final : IRarity {
    std::string Id;
    /// The term of the display name.
    std::string NameLocalization;
    engine::Color TextColor{1, 1, 1, 1};
    engine::Ref<engine::Sprite> Icon;
    engine::Ref<engine::SceneObject> MeshTemplate;
    int _rarity = 0;
    int _Weight = 0;
    /// Names of reward kinds.
    std::vector<std::string> SupportedTypes;
    int TotalTreasureItems = 4;
    int RarityMinItems = 0;
    int RarityMaxItems = 0;
    /// Seconds to wait after unlocking.
    int WaitTime = 60;
    Treasury::UnlockType UnlockType = Treasury::UnlockType::None;
    bool _isRandomItem = true;

    static void Describe(engine::TypeBuilder<TreasureChest>& type);

    int Rarity() const override { return _rarity; }
    int Weight() const override { return _Weight; }
    bool IsRandomItem() const override { return _isRandomItem; }
    std::string ItemName() const;

    /// The game's types that SupportedTypes name; none for a name that names no type.
    std::vector<const engine::TypeInfo*> GetSupportedTypes() const;
};

/// One chest that the player owns. After unlocking, RemainingTime is the end of the wait in ticks of the protected
/// clock, not a length.
struct TreasureInfoSaveData {
    std::string TreasureChestId = "Normal";
    std::int64_t RemainingTime = -1;
    bool Unlocking = false;
    bool SlotOnly = true;
    int Value = 0;
    int PushNotificationId = -1;

    static void Describe(engine::TypeBuilder<TreasureInfoSaveData>& type);

    bool operator==(const TreasureInfoSaveData&) const = default;
};

}
