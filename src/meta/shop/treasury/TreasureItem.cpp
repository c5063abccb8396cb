/*
 * Describes the fields common to rewards, and copies a reward through its type description, so
 * that a subclass needs no copying code of its own.
 */
#include "meta/shop/treasury/TreasureItem.h"

#include "engine/base/Log.h"
#include "engine/content/TypeInfo.h"

using namespace engine;

namespace Taldorin::MiniGames::Treasury {

void TreasureItem::Describe(TypeBuilder<TreasureItem>& type) {
    type.Field("_rarity", &TreasureItem::_rarity);
    type.Field("_weight", &TreasureItem::_weight);
    type.Field("_cap", &TreasureItem::_cap);
    type.Field("_color", &TreasureItem::_color);
}

std::unique_ptr<TreasureItem> TreasureItem::Clone() const {
    const TypeInfo* type = GetTypeInfo();
    if (!type) {
        LogError("{}: a reward that content did not make cannot be copied", LogName());
        return nullptr;
    }
    // Creates the reward's own type, not the base. The pointer keeps ownership until the cast
    // succeeds, so a failed cast frees the object.
    std::unique_ptr<Object> made = type->Create();
    auto* copy = dynamic_cast<TreasureItem*>(made.get());
    if (!copy)
        return nullptr;
    made.release();
    // A member that Describe leaves out is not carried over and stays as Create made it.
    for (const FieldInfo& field : type->fields)
        field.type->assign(field.In(static_cast<Object*>(copy)), field.In(static_cast<const Object*>(this)));
    copy->SetPath(Path());
    return std::unique_ptr<TreasureItem>(copy);
}

}
