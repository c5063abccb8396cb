/*
 * Turns a set flag into one death report, clearing it first, and switches the object off after the
 * report.
 */
#include "core/events/TestAlly.h"

#include "core/events/EventManager.h"

void TestAlly::Describe(engine::TypeBuilder<TestAlly>& type) {
    type.Field("killMe", &TestAlly::killMe);
}

void TestAlly::OnFrame() {
    if (!std::exchange(killMe, false))
        return;
    EventManager::AllyKilled(GetTransform());
    GetOwner().SetActive(false);
}
