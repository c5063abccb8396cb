/*
 * Asks the host for adverts by method name, either directly or after counted presses.
 */
#include "services/publisher/ClickAD.h"

#include "engine/base/Enum.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

using namespace engine;

void ClickAD::Describe(TypeBuilder<ClickAD>& type) {
    type.Field("_adtype", &ClickAD::_adtype);
    type.Field("弹出广告的点击次数", &ClickAD::pressesBeforeAdvert);
    type.Method("ShowAD", &ClickAD::ShowAD);
}

void ClickAD::ShowAD() {
    GetWorld().Get<Host>().Call(EnumName(_adtype));
}

void ClickAD::OnPointerDown(const PointerEvent&) {
    // The set number of presses passes first: with 2, the third press asks and the count restarts;
    // with 0, every press asks.
    if (++ClickTime > pressesBeforeAdvert) {
        ClickTime = 0;
        ShowAD();
    }
}

void OV_ClickAD::ShowAD(const std::string& name) {
    if (!World::Current().Get<Host>().Call(name))
        LogInfo("接口：{}没有实现。", name);
}
