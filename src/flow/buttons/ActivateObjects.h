#pragma once

#include "engine/content/WiredEvent.h"
#include "flow/buttons/ButtonBehaviour.h"

namespace Taldorin::UI {

/// An event with one bool, for showing and hiding other objects as a state comes and goes.
using BoolEvent = engine::WiredEvent<bool>;

/// Raises bool events as the button becomes selected or interactable and stops being so, to show or hide other
/// objects with it.
class ActivateObjects : public ButtonBehaviour {
public:
    /// Which changes of the state an info passes on: both, only becoming true, or only becoming false.
    enum class IgnoreType { None, OnlyTrue, OnlyFalse };

    struct ActivateObjectInfo {
        bool Invert = false;
        IgnoreType IgnoreEvent = IgnoreType::None;
        BoolEvent Event;

        static void Describe(engine::TypeBuilder<ActivateObjectInfo>& type);

        void Apply(bool value) const;
    };

    std::vector<ActivateObjectInfo> Selected;
    std::vector<ActivateObjectInfo> Interactable;

    static void Describe(engine::TypeBuilder<ActivateObjects>& type);

    void Ini() override;
    void OnInteractable(bool value) override { Apply(Interactable, value); }
    void OnSelected() override { Apply(Selected, ButtonSelected()); }

private:
    static void Apply(const std::vector<ActivateObjectInfo>& infos, bool value);
};

}
