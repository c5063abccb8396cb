/*
 * Builds a shop page once, on the first frame. OnFirstFrame turns the names in Types into type
 * records, gathers the products that have ShowUI set and are of one of those kinds, and sorts them
 * by price. CreateIAPButton then spawns a copy of the template for each and gives its button the
 * product. OrderList is a separate sort that also heeds OrderProperty.
 */
#include "meta/shop/ui/IAPLoadUITemplates.h"

#include "core/utility/UtilityFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ui/IAPButtonDefault.h"

#include <algorithm>

using namespace engine;
using Taldorin::IAP::Products::DefaultProduct;
using Taldorin::Utility::UtilityFunctions;

namespace Taldorin::IAP::UI {

void IAPLoadUITemplates::Describe(TypeBuilder<IAPLoadUITemplates>& type) {
    type.Field("Types", &IAPLoadUITemplates::Types);
    type.Field("OrderProperty", &IAPLoadUITemplates::OrderProperty);
    type.Field("OrderBy", &IAPLoadUITemplates::OrderBy);
    type.Field("Template", &IAPLoadUITemplates::Template);
    type.Field("SpawnParent", &IAPLoadUITemplates::SpawnParent);
}

void IAPLoadUITemplates::OnFirstFrame() {
    // CreateIAPButton dereferences the template without a check, so the work stops here when it is
    // unset.
    if (!Template) {
        LogError("{}: there is no button template to list the products with", LogName());
        return;
    }
    std::vector<const TypeInfo*> kinds;
    for (const std::string& name : Types)
        if (const TypeInfo* kind = GetWorld().Types().Find(name))
            kinds.push_back(kind);
        else
            LogWarning("{}: there is no product kind '{}'", LogName(), name);
    std::vector<Ref<DefaultProduct>> listed;
    for (const Ref<Products::IAPProduct>& each : IAPManager::Instance().GetAllProducts()) {
        const Ref<DefaultProduct> product = each.As<DefaultProduct>();
        if (!product || !product->ShowUI)
            continue;
        // The test is on Types and not on kinds: if names were given but none is known, kinds is
        // empty and nothing is listed, where an empty Types lists everything.
        if (!Types.empty() && std::ranges::find(kinds, product->GetTypeInfo()) == kinds.end())
            continue;
        listed.push_back(product);
    }
    // Being stable, the sort keeps products of equal price in the shop's order, whichever way it
    // runs.
    std::ranges::stable_sort(listed, [this](const Ref<DefaultProduct>& a, const Ref<DefaultProduct>& b) {
        return OrderBy == OrderByType::Descend ? a->Price > b->Price : a->Price < b->Price;
    });
    for (const Ref<DefaultProduct>& product : listed)
        CreateIAPButton(product);
}

void IAPLoadUITemplates::CreateIAPButton(Ref<DefaultProduct> product) {
    SceneObject& copy = GetWorld().Spawn(*Template, SpawnParent ? SpawnParent : Ref<Transform>(GetTransform()));
    copy.SetName(product->ProductId);
    if (const Ref<Box> box = copy.Find<Box>())
        UtilityFunctions::ResetLocalRectTransform(*box);
    // Inactive objects are searched too, so a button in a hidden part of the template still gets
    // its product.
    if (const Ref<IAPButtonDefault> button = copy.FindInChildren<IAPButtonDefault>(Search::IncludeInactive))
        button->SetProduct(Ref<Products::IAPProduct>(product));
}

// The list is taken by value, so the caller's own order is left as it was.
std::vector<Ref<DefaultProduct>> IAPLoadUITemplates::OrderList(std::vector<Ref<DefaultProduct>> products) const {
    auto key = [this](const Ref<DefaultProduct>& product) -> std::string {
        return OrderProperty == OrderPropertyType::Name ? product->Name() : product->ProductId;
    };
    auto before = [&](const Ref<DefaultProduct>& a, const Ref<DefaultProduct>& b) {
        if (OrderProperty == OrderPropertyType::Price)
            return a->Price < b->Price;
        // Names and ids compare as text, which puts "pack10" before "pack2".
        return key(a) < key(b);
    };
    switch (OrderBy) {
    case OrderByType::Ascend: std::ranges::stable_sort(products, before); break;
    case OrderByType::Descend:
        // Swapping the arguments, rather than reversing an ascending result, keeps equal products
        // in their given order.
        std::ranges::stable_sort(products, [&](const auto& a, const auto& b) { return before(b, a); });
        break;
    }
    return products;
}

}
