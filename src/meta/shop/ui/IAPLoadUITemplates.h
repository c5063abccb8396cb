#pragma once

#include "engine/scene/Component.h"
#include "meta/shop/IAPProduct.h"

namespace Taldorin::IAP::UI {

enum class OrderPropertyType { Price, Name, Id };
enum class OrderByType { Ascend, Descend };

/// Fills a page of the shop with one button for each listed product of the chosen kinds, ordered by price.
class IAPLoadUITemplates : public engine::Component {
public:
    /// Names of product kinds; empty for all. A product of a kind derived from a named one is not listed.
    std::vector<std::string> Types;
    OrderPropertyType OrderProperty = OrderPropertyType::Price;
    OrderByType OrderBy = OrderByType::Ascend;
    /// Copied for each product; an IAPButtonDefault on it or below it sells the product.
    engine::Ref<engine::SceneObject> Template;
    /// Where the buttons go: its own object when unset.
    engine::Ref<engine::Transform> SpawnParent;

    static void Describe(engine::TypeBuilder<IAPLoadUITemplates>& type);

    /// A stable sort by OrderProperty and OrderBy.
    virtual std::vector<engine::Ref<Products::DefaultProduct>>
    OrderList(std::vector<engine::Ref<Products::DefaultProduct>> products) const;
    virtual void CreateIAPButton(engine::Ref<Products::DefaultProduct> product);

protected:
    void OnFirstFrame() override;
};

}
