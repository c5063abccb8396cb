/*
 * Turns a click on its object into a host call and, when that call returns false, logs which
 * object and method the host can call back.
 */
#include "services/publisher/CleanPackageData.h"

#include "engine/platform/Host.h"
#include "engine/scene/World.h"

using namespace engine;

void CleanPackageData::Describe(TypeBuilder<CleanPackageData>& type) {
    type.Method("CleanPackageCallBack", &CleanPackageData::CleanPackageCallBack);
}

void CleanPackageData::OnPointerClick(const PointerEvent&) {
    if (!GetWorld().Get<Host>().Call("CleanPackageData"))
        LogInfo("CleanPackageData\n如果游戏内有需要因此清理的游戏数据，请回调(\"{}\",\"CleanPackageCallBack\",\"\")",
                LogOutButton_Name);
}
