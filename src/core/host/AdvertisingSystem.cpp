/*
 * Forwards each request by name to the host of the current world, so a world must exist when one
 * is made. The host's result is dropped, and callers cannot learn whether the method was there.
 */
#include "core/host/AdvertisingSystem.h"

#include "engine/platform/Host.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

void Call(const std::string& method, const Host::Arguments& arguments = {}) {
    World::Current().Get<Host>().Call(method, arguments);
}

// Logs before the call, so the name is in the log even if the call does not return normally.
void LogAndCall(const std::string& method) {
    LogInfo("{}", method);
    Call(method);
}

}

void AdvertisingSystem::ADShowTable() {
    Call("ADShowTable");
}

void AdvertisingSystem::ADShowNativeCall() {
    LogAndCall("ADShowNativeCall");
}

void AdvertisingSystem::ADShowQuit() {
    Call("ADShowQuit");
}

void AdvertisingSystem::ADShowMoreExciting() {
    LogAndCall("ADShowMoreExciting");
}

void AdvertisingSystem::ADShowPrivacy() {
    LogAndCall("ADShowPrivacy");
}

void AdvertisingSystem::ADShowMobileType() {
    LogAndCall("ADShowMobileType");
}

void AdvertisingSystem::ADShowAward(const std::string& award) {
    Call("ADShowAward", {award});
}
