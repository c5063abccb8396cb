/*
 * Pays rewards out through flying icons while keeping count of what has not landed. spawnFeedback
 * books the whole amount as owed and saves it, then Deploy releases the icons one by one. Each
 * landing icon calls Credit, which moves its share from the owed count to the balance, and the
 * remainder of the division follows after the last icon. Settle pays what is still owed when the
 * manager goes, and OnWake pays what an earlier run left in the save. Any change to an owed count
 * has to be followed by KeepOwed, or the save and the balance disagree.
 */
#include "meta/rewards/feedback/FeedBackManager.h"

#include "core/pool/ComponentPool.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "flow/account/Account.h"
#include "meta/rewards/feedback/FeedBackObject.h"

using namespace engine;
using Taldorin::Pool::Impl::ComponentPool;
using FeedBackType = FeedBackInfo::FeedBackType;

namespace {

constexpr const char* OwedGoldKey = "FlyInOwedGold";
constexpr const char* OwedCashKey = "FlyInOwedCash";
/// As much as a balance can hold.
constexpr int MostOwed = 999'999'999;

/// Whether a limited fly-in caps its icons, which then carry more than one unit each.
bool IsCapped(const FeedBackInfo& info) {
    // The comparison is strict: an amount of 250 is capped by a limit of 40, but a limit of 250 or
    // more leaves 250 icons of one unit each.
    return info.LimitFeedback() && info.LimitAmount() < static_cast<int>(info.Amount());
}

float Unit() {
    const Ref<FeedBackManager> manager = FeedBackManager::Instance();
    // Falling back to 1 keeps calculateUIPosition from dividing by zero and covers calls made
    // while there is no manager.
    return manager && manager->PixelsPerUnit > 0 ? manager->PixelsPerUnit : 1;
}

// Touches the balance alone, so a caller paying out an owed share must lower the owed count
// itself. A type of None matches neither branch and changes nothing.
void AddToBalance(FeedBackType type, std::uint64_t amount) {
    Account& account = Account::Instance();
    const int value = static_cast<int>(amount);
    if (type == FeedBackType::Gold)
        account.SetHardCurrency(account.HardCurrency() + value);
    else if (type == FeedBackType::Cash)
        account.SetSoftCurrency(account.SoftCurrency() + value);
}

}

void FeedBackManager::Describe(TypeBuilder<FeedBackManager>& type) {
    type.Field("parent", &FeedBackManager::parent);
    type.Field("feedbackObject", &FeedBackManager::feedbackObject);
    type.Field("goldSprite", &FeedBackManager::goldSprite);
    type.Field("cashSprite", &FeedBackManager::cashSprite);
    type.Field("goldPosition", &FeedBackManager::goldPosition);
    type.Field("cashPosition", &FeedBackManager::cashPosition);
    type.Field("PixelsPerUnit", &FeedBackManager::PixelsPerUnit);
}

void FeedBackManager::OnWake() {
    // A manager that is still running keeps its own shares in the save.
    const bool alone = !_instance;
    // `alone` must be read before this assignment, since afterwards _instance is set in every
    // case.
    _instance = this;
    if (alone)
        CreditOwedByAKilledGame();
    // The pool is held in a static member so that the static create methods can reach it; the
    // manager that wakes last decides which pool they use.
    _pool = GetOwner().Find<ComponentPool>();
    if (!_pool)
        _pool = &GetOwner().Add<ComponentPool>();
    if (!feedbackObject) {
        LogError("{} has no icon to fly", LogName());
        return;
    }
    _pool->Instantiation(Taldorin::Pool::Api::ItemRef(feedbackObject.Get()), PreparedIcons, true, true, true);
}

void FeedBackManager::OnDestroyed() {
    Settle();
}

void FeedBackManager::OnQuit() {
    Settle();
}

// May run twice, on quit and again on destruction: the counts are zeroed as they are paid, so the
// second call stops at the first test. An icon landing after this credits nothing, because Credit
// pays no more than is owed.
void FeedBackManager::Settle() {
    if (owedGold == 0 && owedCash == 0)
        return;
    if (owedGold > 0)
        AddToBalance(FeedBackType::Gold, std::exchange(owedGold, 0));
    if (owedCash > 0)
        AddToBalance(FeedBackType::Cash, std::exchange(owedCash, 0));
    KeepOwed();
}

void FeedBackManager::Credit(FeedBackType type, std::uint64_t amount) {
    std::uint64_t& owed = type == FeedBackType::Gold ? owedGold : owedCash;
    // Bounds the payment by the owed count: with 4 gold owed, a share of 6 credits 4 and the next
    // one credits nothing.
    const std::uint64_t credited = std::min(amount, owed);
    if (credited == 0)
        return;
    owed -= credited;
    AddToBalance(type, credited);
    KeepOwed();
}

// The save holds plain ints, so the 64-bit counts are capped at 999,999,999 on the way out; the
// counts in memory stay as they are.
void FeedBackManager::KeepOwed() {
    // The balance and what is owed change in one frame, and so reach the disk together.
    SecurePlayerPrefs::SetInt(OwedGoldKey, static_cast<int>(std::min<std::uint64_t>(owedGold, MostOwed)));
    SecurePlayerPrefs::SetInt(OwedCashKey, static_cast<int>(std::min<std::uint64_t>(owedCash, MostOwed)));
}

void FeedBackManager::CreditOwedByAKilledGame() {
    // The clamp turns a negative stored value into 0 and limits an oversized one to MostOwed.
    const int gold = std::clamp(SecurePlayerPrefs::GetInt(OwedGoldKey, 0), 0, MostOwed);
    const int cash = std::clamp(SecurePlayerPrefs::GetInt(OwedCashKey, 0), 0, MostOwed);
    if (gold == 0 && cash == 0)
        return;
    LogInfo("Crediting {} gold and {} cash that were still flying when the game stopped", gold, cash);
    AddToBalance(FeedBackType::Gold, static_cast<std::uint64_t>(gold));
    AddToBalance(FeedBackType::Cash, static_cast<std::uint64_t>(cash));
    // This manager's own counts are still zero while it wakes, so saving them wipes the stored
    // shares; without this the next start would pay them again.
    KeepOwed();
}

void FeedBackManager::spawnFeedback(const FeedBackInfo& info) {
    if (info.Type() == FeedBackType::None || info.Amount() == 0)
        return;
    const Ref<FeedBackManager> manager = _instance;
    // With nobody to fly the icons, the amount goes straight to the balance and is never booked as
    // owed.
    if (!manager || !manager->IsRunning()) {
        LogError("A reward of {} was given with no fly-in running, and is credited at once", info.Amount());
        AddToBalance(info.Type(), info.Amount());
        return;
    }
    (info.Type() == FeedBackType::Gold ? manager->owedGold : manager->owedCash) += info.Amount();
    manager->KeepOwed();
    // The amount is booked and saved before the routine starts, because Credit would pay nothing
    // for an icon whose share was not yet owed.
    manager->StartRoutine(manager->Deploy(info));
}

// Takes its own copy of `info`, because the routine goes on across waits after the caller's object
// may be gone.
Routine FeedBackManager::Deploy(FeedBackInfo info) {
    const Ref<Transform> counter = info.Type() == FeedBackType::Gold ? goldPosition : cashPosition;
    const Ref<Sprite> sprite = info.Type() == FeedBackType::Gold ? goldSprite : cashSprite;
    const Vec3 destination = counter ? calculateUIPosition(*counter) : Vec3(0);
    const int count = calculateSpawnAmount(info);
    const std::uint64_t share = calculateAmountPerFeedbackObject(info);
    Transform& under = parent ? *parent : GetTransform();
    for (int i = 0; i < count; ++i) {
        const Vec3 start = randomizePosition(info.StartPosition(), static_cast<float>(info.Spread()), false);
        // When no icon can be made, its share is not credited here; it stays in the owed count
        // until Settle pays it.
        if (SceneObject* icon = createCurrencyFeedbackObject(start, under, sprite, info)) {
            FeedBackObject& flying = *icon->Find<FeedBackObject>();
            // Must come before init, which converts the icon's start position with this manager's
            // scale.
            flying.Manager = this;
            flying.init(destination, info.Type(), info.Speed(), share, info.CurveOffsetX(), info.CurveOffsetY());
        }
        co_await Seconds(info.TimeBetweenDeploy());
    }
    addLostCurrency(info);
}

// A limited 250 with a limit of 40 gives 40 icons. Each carries floor(250 / 40) = 6, which makes
// 240, and LostCurrency returns the other 10, so the parts add up to the reward.
int FeedBackManager::calculateSpawnAmount(const FeedBackInfo& info) {
    return IsCapped(info) ? info.LimitAmount() : static_cast<int>(info.Amount());
}

std::uint64_t FeedBackManager::calculateAmountPerFeedbackObject(const FeedBackInfo& info) {
    if (!IsCapped(info))
        return 1;
    return static_cast<std::uint64_t>(
        std::floor(static_cast<float>(info.Amount()) / static_cast<float>(info.LimitAmount())));
}

std::uint64_t FeedBackManager::LostCurrency(const FeedBackInfo& info) {
    if (!IsCapped(info))
        return 0;
    // A limit of 0 means no icons at all, so the whole amount counts as left over, and the modulo
    // by zero is avoided.
    return info.LimitAmount() == 0 ? info.Amount() : info.Amount() % static_cast<std::uint64_t>(info.LimitAmount());
}

void FeedBackManager::addLostCurrency(const FeedBackInfo& info) {
    const std::uint64_t lost = LostCurrency(info);
    if (lost == 0)
        return;
    // Credit also strikes the remainder from the owed count; adding it to the balance directly
    // would let Settle pay it a second time.
    if (const Ref<FeedBackManager> manager = _instance)
        manager->Credit(info.Type(), lost);
    else
        AddToBalance(info.Type(), lost);
}

// With PixelsPerUnit at 2, a counter at x = 600 becomes 300. CreateFeedbackObject multiplies by
// the same scale when it places an icon.
Vec3 FeedBackManager::calculateUIPosition(const Transform& rect) {
    return rect.Position() / Unit();
}

// Each axis is drawn separately, so the icons scatter over a square and not a circle. Without
// `doZ` the result has z = 0, whatever the z of `position`.
Vec3 FeedBackManager::randomizePosition(Vec3 position, float offset, bool doZ) {
    Random& random = World::Current().GetRandom();
    const float x = random.Range(position.x - offset, position.x + offset);
    const float y = random.Range(position.y - offset, position.y + offset);
    const float z = doZ ? random.Range(position.z - offset, position.z + offset) : 0.f;
    return {x, y, z};
}

SceneObject* FeedBackManager::createCurrencyFeedbackObject(Vec3 position, Transform& parent, const Ref<Sprite>& sprite,
                                                           const FeedBackInfo& info) {
    return CreateFeedbackObject(position, parent, sprite, info, Vec3(1));
}

SceneObject* FeedBackManager::createBoosterFeedbackObject(Vec3 position, Transform& parent, const Ref<Sprite>& sprite,
                                                          const FeedBackInfo& info) {
    return CreateFeedbackObject(position, parent, sprite, info, Vec3(2, 2, 1));
}

SceneObject* FeedBackManager::CreateFeedbackObject(Vec3 position, Transform& parent, const Ref<Sprite>& sprite,
                                                   const FeedBackInfo& info, Vec3 scale) {
    if (!_pool)
        return nullptr;
    const Taldorin::Pool::Api::ItemRef item = _pool->Pop(position * Unit(), Quat(1, 0, 0, 0), true);
    if (!item)
        return nullptr;
    SceneObject& icon = item->ItemObject();
    icon.SetParent(&parent, Keep::WorldPose);
    if (const Ref<Image> image = icon.Find<Image>(); image && sprite)
        image->SetSprite(sprite);
    // Set after the parenting, since keeping the world pose can rewrite the local scale. It also
    // replaces the scale that a reused icon had on its last flight.
    icon.GetTransform().SetLocalScale(scale);
    const Ref<FeedBackObject> flying = icon.Find<FeedBackObject>();
    if (!flying)
        return nullptr;
    // Runs the deploy action at once, so that action sees the icon before Deploy has given it a
    // manager, a destination or a share.
    flying->addCallbacks(info.OnDeploy(), info.OnTravel(), info.OnArrive());
    // Keeping the world pose can leave a depth relative to the new parent; zeroing it puts the
    // icon in the parent's plane.
    Vec3 local = icon.GetTransform().LocalPosition();
    local.z = 0;
    icon.GetTransform().SetLocalPosition(local);
    return &icon;
}
