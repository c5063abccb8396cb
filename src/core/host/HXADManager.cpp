/*
 * Calls host methods by name for adverts and logs those that the host does not carry out. The
 * overloads differ only in how many strings they send along. A counter kept in the preferences can
 * thin out the calls, and the first manager to wake becomes the shared instance.
 */
#include "core/host/HXADManager.h"

#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace {

// The parameters text is only for the log: it shows the signature that the host would need, and
// must match the arguments.
void CallHost(const std::string& name, const Host::Arguments& arguments, std::string_view parameters) {
    if (!World::Current().Get<Host>().Call(name, arguments))
        LogInfo("接口：{}({})没有实现", name, parameters);
}

}

void HXADManager::Describe(TypeBuilder<HXADManager>& type) {
    type.Order(-400);
}

void HXADManager::ShowAD(const std::string& name) {
    CallHost(name, {}, "");
}

void HXADManager::ShowAD(const std::string& name, const std::string& objectName) {
    CallHost(name, {objectName}, "String GameObjectName");
}

void HXADManager::ShowAD(const std::string& name, const std::string& objectName, const std::string& method) {
    CallHost(name, {objectName, method}, "String GameObjectName,String Method");
}

void HXADManager::ShowAD(const std::string& name, const std::string& objectName, const std::string& method,
                         const std::string& callbackValue) {
    CallHost(name, {objectName, method, callbackValue}, "String GameObjectName,String Method,String CallbackValue");
}

void HXADManager::ShowOV() {
    ShowOPPO();
    ShowVIVO();
}

void HXADManager::ShowOV(const std::string& key, int clickNum) {
    Preferences& preferences = Preferences::Current();
    const int earlier = preferences.GetInt(key);
    // The count is stored before the advert is asked for. With clickNum 2, stored counts of 0 and
    // 1 become 1 and 2, and the third call finds 2, resets it to 0 and shows. With clickNum 0, a
    // count of 0 shows at once.
    preferences.SetInt(key, earlier >= clickNum ? 0 : earlier + 1);
    if (earlier >= clickNum)
        ShowOV();
}

void HXADManager::OnWake() {
    // A later manager destroys its whole object, not just itself, so other components on that
    // object go too.
    if (_instance)
        GetOwner().Destroy();
    else
        _instance = this;
}
