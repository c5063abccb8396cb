#pragma once

#include "engine/scene/SceneObject.h"
#include "flow/menus/MenuKinds.h"

namespace Taldorin::UI {

/// Tells the components of one object of a change of their menu.
class MenuUtilitys {
public:
    MenuUtilitys() = delete;

    /// Opening calls MenuOpen of each IMenuOpen, covering MenuDisable of each IMenuDisable, closing MenuClose of
    /// each IMenuClose, on the object itself and not on its children.
    static void InterfaceFunctionCall(engine::Transform& transform, MenuState state);

    /// Calls the described method of that name on each component of the object that is a T and has the method.
    template <class T, class... Args>
    static void InterfaceFunctionCall(engine::Transform& transform, std::string_view methodName, Args... parameters) {
        const std::array<engine::Argument, sizeof...(Args)> arguments{engine::ArgumentOf(parameters)...};
        for (const engine::Ref<engine::Component>& component : transform.GetOwner().FindAll<engine::Component>())
            if (dynamic_cast<T*>(component.Get()))
                CallDescribed(*component, methodName, arguments);
    }

private:
    static void CallDescribed(engine::Component& component, std::string_view methodName,
                              std::span<const engine::Argument> arguments);
};

}
