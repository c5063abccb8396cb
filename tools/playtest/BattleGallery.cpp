#include "BattleGallery.h"

#include "Session.h"
#include "combat/cameras/GameCamera.h"
#include "combat/damage/Health.h"
#include "combat/vehicles/Enemy.h"
#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "core/data/ShipObject.h"
#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "flow/account/Account.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/loading/LoadingScreen.h"
#include "flow/menus/MenuManager.h"
#include "flow/progress/LevelManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace Playtest {

using namespace engine;

namespace {

constexpr double LongestLoad = 40;
constexpr double MenuSettles = 1.2;

/// In a fight the player's vehicle stands about this far from one of the nearest enemies, facing it, firing, for
/// that long. Where scenery hides the nearest from every side at one distance, the others are tried.
constexpr std::array<float, 3> FightDistances{35, 25, 50};
constexpr int Headings = 12;
constexpr size_t EnemiesTried = 4;

/// A mission whose enemies wait until the player has reached its places is driven to each at once, up to so many.
constexpr int MostLegs = 2;
constexpr double EnemyPatience = 8;
/// Short enough that the enemy is still alive, and hit, when the picture is taken.
constexpr double FightSeconds = 1.5;

/// The later campaigns are fought in walkers, from this mission on and in this ship.
constexpr int FirstWalkerMission = 29;
constexpr int FirstWalker = 7;

/// Drives the real game from its menu into each battle and back.
class Photographer : public Object {
public:
    Photographer(const Environment& environment, std::filesystem::path folder)
        : session(environment), folder(std::move(folder)) {
        EventManager::OnRegisterDestination.Add(
            this, std::function<void(Ref<Transform>)>([this](Ref<Transform> place) { destination = place; }));
    }
    Photographer(const Photographer&) = delete;
    Photographer& operator=(const Photographer&) = delete;
    ~Photographer() override { EventManager::OnRegisterDestination.RemoveAllOf(this); }

    /// False, with an error, when the menu never came.
    bool ReachMenu() {
        const bool reached = session.RunUntil([&] { return InMenu(); }, LongestLoad);
        if (!reached)
            LogError("gallery: the menu scene never came");
        session.RunSeconds(MenuSettles);
        return reached;
    }

    void Screens() {
        const Ref<Taldorin::UI::MenuManager> manager = Taldorin::UI::MenuManager::Instance();
        if (!manager)
            return LogError("gallery: the menu scene has no menu manager");
        std::vector<std::string> ids;
        for (const auto& menu : manager->Menus)
            ids.push_back(menu.Id);
        for (const std::string& id : ids) {
            manager->OpenMenu(id, true, true);
            session.RunSeconds(MenuSettles);
            Shoot("screen_" + id);
            manager->CloseAllMenus(false);
            session.RunSeconds(MenuSettles);
        }
    }

    /// Each vehicle that the player can own, in the first mission just after its start, as the camera follows it.
    void Vehicles() {
        const auto& tanks = Database::Instance().Tanks;
        for (size_t index = 0; index < tanks.size(); ++index) {
            const Ref<ShipObject> model = tanks[index].Prefab ? tanks[index].Prefab->Find<ShipObject>() : nullptr;
            if (!model || !dynamic_cast<const PlayerShipData*>(model->ShipData.Get()))
                continue;
            Account::Instance().SetCurrentShipIndex(static_cast<int>(index));
            if (!StartBattle("driving_" + tanks[index].ID, [] {
                    LoadInScenes::Instance().SetCurrentMission(1), LoadInScenes::Instance().StartScenes();
                }))
                continue;
            session.RunSeconds(1);
            Shoot("driving_" + tanks[index].ID);
            BackToMenu();
        }
        Account::Instance().SetCurrentShipIndex(0);
    }

    void Battles() {
        LoadInScenes& loader = LoadInScenes::Instance();
        for (int mission = 1; mission <= LevelManager::LastLevelIndex; ++mission) {
            // The later campaigns are fought in walkers, as the mission screen insists.
            Account::Instance().SetCurrentShipIndex(mission >= FirstWalkerMission ? FirstWalker : 0);
            Fight(fmt::format("Mission{}", mission), [&] { loader.SetCurrentMission(mission), loader.StartScenes(); });
        }
        Account::Instance().SetCurrentShipIndex(0);
        for (int mission = 1; mission <= LevelManager::LastSpecialMissionIndex; ++mission)
            Fight(fmt::format("SpecialMission{}", mission),
                  [&] { loader.SetCurrentSpecialMission(mission), loader.StartScenesSpecial(); });
        Fight("Endless", [&] { loader.LoadEndless(); });
    }

    int Pictures() const { return pictures; }

private:
    bool InMenu() {
        World& world = session.GetWorld();
        return world.GetScenes().IsLoaded("GUI") && !world.GetScenes().IsBusy() &&
               Taldorin::UI::MenuManager::Instance();
    }

    /// Loads a battle behind the loading screen and presses its start, as the player does at READY.
    bool StartBattle(const std::string& name, const std::function<void()>& load) {
        load();
        LoadInScenes& loader = LoadInScenes::Instance();
        if (!session.RunUntil([&] { return loader.CanStartGame; }, LongestLoad)) {
            LogError("gallery: {} never became ready to start", name);
            return false;
        }
        session.RunSeconds(1.5);
        LoadingScreen::Instance().StartGame();
        RunUnharmed(1);
        if (!session.GetWorld().FindByTag("Player")) {
            // Not lost to fire, which the vehicle is kept whole against: the battle bot tells why.
            LogWarning("gallery: in {} the player's vehicle was gone a second after the start", name);
            Shoot(name);
            BackToMenu();
            return false;
        }
        return true;
    }

    /// Runs the battle with the player's vehicle kept whole, so that the picture shows the fight and not its end;
    /// how a battle goes is the battle bot's to tell.
    bool RunUnharmed(double seconds, const std::function<bool()>& until = {}) {
        constexpr double Step = 0.1;
        for (double time = 0; time < seconds; time += Step) {
            if (until && until())
                return true;
            if (const Ref<SceneObject> player = session.GetWorld().FindByTag("Player"))
                if (const Ref<Health> health = player->Find<Health>(); health && health->IsAlive())
                    health->SetHealth(health->StartHealth);
            session.RunSeconds(Step);
        }
        return until && until();
    }

    void Fight(const std::string& name, const std::function<void()>& load) {
        if (!StartBattle("battle_" + name, load))
            return;
        World& world = session.GetWorld();
        // Enemies may come in waves or by spawners a little after the start, or once the player has reached a place.
        const Ref<SceneObject> player = world.FindByTag("Player");
        for (int leg = 0;
             player && leg < MostLegs && !RunUnharmed(EnemyPatience, [&] { return static_cast<bool>(NearestEnemy()); });
             ++leg)
            if (destination) {
                player->GetTransform().SetPosition(destination->Position() + Axis::Up);
                destination = nullptr;
            }
        if (player)
            FaceAnEnemy(*player);
        for (double time = 0; time < FightSeconds; time += 0.5) {
            EventManager::FireInput();
            RunUnharmed(0.5);
        }
        // Caught as the last shell lands.
        EventManager::FireInput();
        RunUnharmed(0.25);
        Shoot("battle_" + name);
        BackToMenu();
    }

    /// Puts the player's vehicle within range of one of the nearest enemies where nothing stands between them,
    /// facing it, with the camera's aim on it, as a player who drove there would be.
    void FaceAnEnemy(SceneObject& player) {
        const std::vector<Ref<Enemy>> enemies = NearestEnemies(EnemiesTried);
        if (enemies.empty())
            return;
        std::optional<Pose> stand;
        Ref<Enemy> foe;
        for (const Ref<Enemy>& enemy : enemies) {
            for (const float distance : FightDistances)
                if ((stand = ClearStand(player, *enemy, distance)))
                    break;
            if (stand) {
                foe = enemy;
                break;
            }
        }
        if (!stand) {
            // Hidden from every side: the nearest, from where it was first looked at.
            foe = enemies.front();
            stand = Stand(player, *foe, FightDistances.front(), 0);
        }
        if (!stand)
            return;
        player.GetTransform().SetPose(stand->position, stand->rotation);
        EventManager::RegisterPlayer(&player.GetTransform());
        RunUnharmed(0.5);
        if (!foe)
            return;
        const Vec3 enemy = foe->GetTransform().Position();
        if (const Ref<SceneObject> rig = session.GetWorld().FindByName("GameCamera"))
            if (const Ref<GameCamera> camera = rig->Find<GameCamera>()) {
                // The pitch that puts the enemy under the crosshair, as a drag up would.
                const Vec3 view = enemy + Axis::Up - camera->GetTransform().Position();
                const float down = std::atan2(-view.y, Length(Flat(view))) * RadiansToDegrees;
                camera->CurrentMovementRotation.x =
                    std::clamp(down - camera->RotationOffset.x, camera->MinYawAngle, camera->MaxYawAngle);
            }
    }

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    /// On the ground at that distance from the enemy, on the given heading from where the player stands, facing it.
    std::optional<Pose> Stand(const SceneObject& player, const Enemy& foe, float distance, int turn) {
        const Vec3 enemy = foe.GetTransform().Position();
        World& world = session.GetWorld();
        const LayerMask ground =
            LayerMask::Of(world.GetLayers().Index("Default")) | LayerMask::Of(world.GetLayers().Index("Ground"));
        const Vec3 start = Flat(player.GetTransform().Position() - enemy);
        const float startYaw = std::atan2(start.x, start.z) * RadiansToDegrees;
        const Vec3 away = FromEuler({0, startYaw + turn * 360.0f / Headings, 0}) * Axis::Forward;
        const std::optional<Hit> hit =
            world.Get<Physics>().CastRay({enemy + away * distance + Axis::Up * 60.0f, -Axis::Up}, 120, ground);
        if (!hit)
            return std::nullopt;
        return Pose{hit->point + Axis::Up * 0.5f, LookRotation(-away)};
    }

    /// The first stand around the enemy from which the sight meets the enemy itself before anything else.
    std::optional<Pose> ClearStand(const SceneObject& player, const Enemy& foe, float distance) {
        Physics& physics = session.GetWorld().Get<Physics>();
        const Vec3 target = foe.GetTransform().Position() + Axis::Up * 1.5f;
        for (int turn = 0; turn < Headings; ++turn) {
            const std::optional<Pose> stand = Stand(player, foe, distance, turn);
            if (!stand)
                continue;
            const Vec3 eye = stand->position + Axis::Up * 2.0f;
            const std::optional<Hit> seen = physics.CastRay({eye, Normalized(target - eye)}, distance * 2);
            if (seen && &seen->collider->GetTransform().Root() == &foe.GetTransform().Root())
                return stand;
        }
        return std::nullopt;
    }

    Ref<Enemy> NearestEnemy() {
        const std::vector<Ref<Enemy>> nearest = NearestEnemies(1);
        return nearest.empty() ? nullptr : nearest.front();
    }

    /// The living enemies nearest to the player, nearest first, up to that many.
    std::vector<Ref<Enemy>> NearestEnemies(size_t most) {
        const Ref<SceneObject> player = session.GetWorld().FindByTag("Player");
        if (!player)
            return {};
        const Vec3 from = player->GetTransform().Position();
        std::vector<std::pair<float, Ref<Enemy>>> found;
        for (const Ref<Enemy>& enemy : session.GetWorld().FindAll<Enemy>()) {
            const Ref<Health> health = enemy->GetOwner().Find<Health>();
            if (!health || !health->IsAlive() || enemy->GetOwner().Tag() == "Ally")
                continue;
            found.emplace_back(SquaredLength(enemy->GetTransform().Position() - from), enemy);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Ref<Enemy>> nearest;
        for (size_t index = 0; index < found.size() && index < most; ++index)
            nearest.push_back(found[index].second);
        return nearest;
    }

    void BackToMenu() {
        session.GetWorld().GetClock().SetScale(1);
        EventManager::LoadMenu();
        if (!session.RunUntil([&] { return InMenu() && !session.GetWorld().GetScenes().IsLoaded("Essentials"); },
                              LongestLoad))
            LogError("gallery: a battle never went back to the menu");
        session.RunSeconds(MenuSettles);
    }

    void Shoot(const std::string& name) {
        session.Screenshot(folder / (name + ".png"));
        ++pictures;
    }

    Session session;
    std::filesystem::path folder;
    Ref<Transform> destination;
    int pictures = 0;
};

}

nlohmann::json WriteBattleGallery(const Environment& environment, const std::filesystem::path& folder) {
    Photographer photographer(environment, folder);
    if (photographer.ReachMenu()) {
        photographer.Screens();
        photographer.Vehicles();
        photographer.Battles();
    }
    return {{"game_pictures", photographer.Pictures()}};
}

}
