#pragma once

#include "engine/scene/Component.h"
#include "flow/info/InfoScreenApi.h"

namespace Taldorin::InfoScreens::Impl {

/// A screen of help, shown by activating its object.
class InfoScreen : public engine::Component, public Api::IScreen {
public:
    static void Describe(engine::TypeBuilder<InfoScreen>& type);

    bool IsShowing() const override { return _isShowing; }
    void Show() override;
    void Hide() override;

private:
    bool _isShowing = false;
};

}
