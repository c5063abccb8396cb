/*
 * Passes a menu's change of state to the components on one object, either through the menu
 * interfaces or by a described method's name. Each call runs inside Guarded, with the component it
 * concerns.
 */
#include "flow/menus/MenuUtilitys.h"

#include "flow/menus/MenuInterfaces.h"

using namespace engine;

namespace Taldorin::UI {

// The state picks a single interface, so a component that implements several gets one call per
// change.
void MenuUtilitys::InterfaceFunctionCall(Transform& transform, MenuState state) {
    for (const Ref<Component>& component : transform.GetOwner().FindAll<Component>()) {
        Guarded(component.Get(), [&] {
            if (state == MenuState::Open)
                if (auto* listener = dynamic_cast<IMenuOpen*>(component.Get()))
                    listener->MenuOpen();
            if (state == MenuState::Disable)
                if (auto* listener = dynamic_cast<IMenuDisable*>(component.Get()))
                    listener->MenuDisable();
            if (state == MenuState::Close)
                if (auto* listener = dynamic_cast<IMenuClose*>(component.Get()))
                    listener->MenuClose();
        });
    }
}

void MenuUtilitys::CallDescribed(Component& component, std::string_view methodName,
                                 std::span<const Argument> arguments) {
    // A component without the method, or whose method does not accept these arguments, is passed
    // over silently.
    if (const MethodInfo* method = component.GetTypeInfo()->FindMethod(methodName);
        method && method->Accepts(arguments))
        Guarded(&component, [&] { method->Call(component, arguments); });
}

}
