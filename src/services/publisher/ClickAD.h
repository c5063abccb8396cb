#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// The host's advert methods that a tap can ask for; each value's name is the method.
enum class ADClass { ShowTestNative, ShowTestTable, ShowADOnPlay, ShowADOnAnyWhere, ShowOPPO, ShowVIVO, ShowOV };

/// Asks the host for an advert on every so many presses of its object.
class ClickAD : public engine::Component, public engine::PointerListener {
public:
    ADClass _adtype = ADClass::ShowADOnAnyWhere;
    int pressesBeforeAdvert = 0;
    int ClickTime = 0;

    static void Describe(engine::TypeBuilder<ClickAD>& type);

    void ShowAD();
    void OnPointerDown(const engine::PointerEvent& pointer) override;
};

/// Calls a host method by name, and logs when the host has none.
class OV_ClickAD {
public:
    OV_ClickAD() = delete;

    static void ShowAD(const std::string& name);
};
