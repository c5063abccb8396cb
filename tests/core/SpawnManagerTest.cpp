/*
 * Checks that shells and models asked for through EventManager come out of the scene's pools and
 * can be used again. The fixture writes a small template and a Battle scene with two pools and the
 * service that answers the requests. The tests then follow one object from request to return to
 * the next request, comparing its parent and its identity.
 */
#include "core/pool/SpawnManager.h"
#include "engine/content/Library.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class SpawnManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AddContent("templates/Test/Shell.yaml", "{name: Shell}");
        // The pools' PoolName values differ from their objects' names; the parent checks below use
        // the object names, Shells and Models.
        AddContent("scenes/Battle.yaml", R"(
- {name: Pools, children: [{name: Shells, SpawnPool: {PoolName: Projectiles}}, {name: Models, SpawnPool: {PoolName: Ships}}]}
- {name: Spawning, SpawnManager: {}}
)");
        LoadScene("Battle");
    }

    Ref<SceneObject> Shell() { return GetWorld().GetLibrary().FindTemplate("Test/Shell"); }
};

TEST_F(SpawnManagerTest, ShellsComeFromThePoolAndGoBackOnce) {
    const Ref<SceneObject> shell = EventManager::RequestSpawnProjectile(Shell());
    ASSERT_TRUE(shell);
    EXPECT_TRUE(shell->IsActive());
    EXPECT_EQ(shell->Parent()->Name(), "Shells");

    EventManager::DespawnProjectile(shell);
    EXPECT_FALSE(shell->IsActive());
    // Returning the shell twice, or returning an object that came from no pool, changes nothing:
    // Spawning stays active.
    EventManager::DespawnProjectile(shell);
    EventManager::DespawnProjectile(GetWorld().FindByName("Spawning"));
    EXPECT_TRUE(GetWorld().FindByName("Spawning")->IsActive());
    // The same object comes back, so it was kept for reuse and not built anew.
    EXPECT_EQ(EventManager::RequestSpawnProjectile(Shell()), shell);

    EXPECT_FALSE(EventManager::RequestSpawnProjectile(nullptr));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a template that is gone")));
}

TEST_F(SpawnManagerTest, ModelsAreRecycledUnderTheService) {
    const Ref<SceneObject> model = EventManager::RequestEnemy(Shell());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Parent()->Name(), "Models");
    // Taken out of its pool's hierarchy, the model must still be recognised when it is returned.
    model->SetParent(nullptr);
    EventManager::ShipRecycle(nullptr);
    EXPECT_TRUE(model->IsActive());

    EventManager::ShipRecycle(model->GetTransform());
    EXPECT_FALSE(model->IsActive());
    // A recycled model waits under the service's object, not under the pool it came from.
    EXPECT_EQ(model->Parent()->Name(), "Spawning");
    EXPECT_EQ(EventManager::RequestEnemy(Shell()), model);
}

TEST_F(SpawnManagerTest, ADisabledServiceAnswersNothingAndAReloadedSceneIsFoundAgain) {
    GetWorld().FindByName("Spawning")->SetActive(false);
    EXPECT_FALSE(EventManager::RequestSpawnProjectile(Shell()));

    // The old service and pools go with the scene; the next request must reach the new ones, so
    // the shell belongs to the newly loaded Battle.
    GetWorld().GetScenes().Unload("Battle");
    LoadScene("Battle");
    const Ref<SceneObject> shell = EventManager::RequestSpawnProjectile(Shell());
    ASSERT_TRUE(shell);
    EXPECT_EQ(&shell->GetScene(), GetWorld().GetScenes().Find("Battle").Get());
}

}
