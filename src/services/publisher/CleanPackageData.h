#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// The channel's log-out button: it asks the host to clear the app's data.
class CleanPackageData : public engine::Component, public engine::PointerListener {
public:
    static constexpr const char* LogOutButton_Name = "HX_LogOutButton";

    static void Describe(engine::TypeBuilder<CleanPackageData>& type);

    /// The host's answer, which needs nothing done.
    void CleanPackageCallBack() {}

    void OnPointerClick(const engine::PointerEvent& pointer) override;
};
