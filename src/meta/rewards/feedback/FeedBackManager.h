#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/feedback/FeedBackInfo.h"

namespace engine {
class Sprite;
}
namespace Taldorin::Pool::Impl {
class ComponentPool;
}
class FeedBackObject;

/// The scene's reward fly-in: streams of coin or cash icons from a point of the interface to the matching counter,
/// each crediting its share of the reward as it lands. Rewards that use it credit nothing themselves.
///
/// The fly-in works in world units of its own, `PixelsPerUnit` screen pixels each, so that speeds and offsets read
/// the same on every screen; it counts game time. Whatever is still on its way when the manager goes (the scene
/// ends or the game quits) is credited then, so that no reward is lost. What is on its way is kept in the save too,
/// so that a game killed while icons fly credits it when the fly-in wakes at the next start.
class FeedBackManager : public engine::Component {
public:
    static constexpr int PreparedIcons = 3;

    engine::Ref<engine::Transform> parent;
    engine::Ref<FeedBackObject> feedbackObject;
    engine::Ref<engine::Sprite> goldSprite;
    engine::Ref<engine::Sprite> cashSprite;
    engine::Ref<engine::Transform> goldPosition;
    engine::Ref<engine::Transform> cashPosition;
    float PixelsPerUnit = 1;

    static void Describe(engine::TypeBuilder<FeedBackManager>& type);

    /// The manager that woke last; absent when none is running.
    static engine::Ref<FeedBackManager> Instance() { return _instance; }

    /// Flies the reward to its counter; a reward of no type does nothing.
    static void spawnFeedback(const FeedBackInfo& info);

    static int calculateSpawnAmount(const FeedBackInfo& info);
    static std::uint64_t calculateAmountPerFeedbackObject(const FeedBackInfo& info);

    /// What the icons do not carry, credited at once.
    static void addLostCurrency(const FeedBackInfo& info);
    static std::uint64_t LostCurrency(const FeedBackInfo& info);

    /// The rectangle's place in the fly-in's units.
    static engine::Vec3 calculateUIPosition(const engine::Transform& rect);
    static engine::Vec3 randomizePosition(engine::Vec3 position, float offset, bool doZ);
    static engine::SceneObject* createCurrencyFeedbackObject(engine::Vec3 position, engine::Transform& parent,
                                                             const engine::Ref<engine::Sprite>& sprite,
                                                             const FeedBackInfo& info);
    static engine::SceneObject* createBoosterFeedbackObject(engine::Vec3 position, engine::Transform& parent,
                                                            const engine::Ref<engine::Sprite>& sprite,
                                                            const FeedBackInfo& info);

    /// Adds to the player's balance, and strikes it from what is still owed.
    void Credit(FeedBackInfo::FeedBackType type, std::uint64_t amount);

protected:
    void OnWake() override;
    void OnDestroyed() override;
    void OnQuit() override;

private:
    static inline engine::Ref<FeedBackManager> _instance;
    static inline engine::Ref<Taldorin::Pool::Impl::ComponentPool> _pool;

    engine::Routine Deploy(FeedBackInfo info);
    static engine::SceneObject* CreateFeedbackObject(engine::Vec3 position, engine::Transform& parent,
                                                     const engine::Ref<engine::Sprite>& sprite,
                                                     const FeedBackInfo& info, engine::Vec3 scale);

    /// Credits every share still on its way.
    void Settle();

    /// Keeps what is still on its way in the save, and credits what a game that was killed left there.
    void KeepOwed();
    void CreditOwedByAKilledGame();

    std::uint64_t owedGold = 0;
    std::uint64_t owedCash = 0;
};
