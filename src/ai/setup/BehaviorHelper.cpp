/*
 * Fills in missing references when the object wakes, then writes RootObject to the tree's "Self"
 * variable. Code that changes RootObject later must call RegisterPlayer to pass the change on; the
 * argument plays no part, so waking passes null.
 */
#include "ai/setup/BehaviorHelper.h"

#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void BehaviorHelper::Describe(TypeBuilder<BehaviorHelper>& type) {
    type.Field("_BehaviorTree", &BehaviorHelper::_BehaviorTree);
    type.Field("RootObject", &BehaviorHelper::RootObject);
    type.Method("RegisterPlayer", &BehaviorHelper::RegisterPlayer);
}

void BehaviorHelper::OnWake() {
    if (!_BehaviorTree)
        _BehaviorTree = GetOwner().Find<BehaviorTree>();
    if (!RootObject)
        RootObject = GetOwner();
    RegisterPlayer(nullptr);
}

void BehaviorHelper::RegisterPlayer(Ref<Transform> /*player*/) {
    if (_BehaviorTree)
        _BehaviorTree->SetVariable("Self", Variable(RootObject));
}
