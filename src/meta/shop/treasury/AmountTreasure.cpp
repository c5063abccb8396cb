/*
 * Describes the icon, amount and card look of rewards that come as a number, and merges two of
 * them by summing.
 */
#include "meta/shop/treasury/AmountTreasure.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::MiniGames::Treasury {

void AmountTreasure::Describe(TypeBuilder<AmountTreasure>& type) {
    type.Base<TreasureItem>();
    type.Field("_icon", &AmountTreasure::_icon);
    type.Field("_amount", &AmountTreasure::_amount);
    type.Field("_cardHDRIColor", &AmountTreasure::_cardHDRIColor);
    type.Field("_cardTemplate", &AmountTreasure::_cardTemplate);
}

// Checks no type: the caller has to match the kinds first, or gems would be added to gold.
bool AmountTreasure::Duplicate(const TreasureItem& other) {
    _amount += other.Amount();
    return true;
}

}
