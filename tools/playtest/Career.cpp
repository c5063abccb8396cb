/*
 * Plays the missions in order from the first, as a player with a purse would, and reports as JSON
 * whether the money was enough for the vehicle and upgrades that each one is balanced for. An
 * attempt at a mission is a fixed round: clear the main menu, equip, enter by the menus, fight,
 * return to the menu. Purchases are taps on the running interface, while prices, levels and
 * balances are read from the database, the ship stats and the account to decide on a tap and to
 * check its effect. A lost mission ends the career; a shortage of money is noted and play goes on.
 * When a screen cannot be reached or a purchase does not take, an exception leaves PlayCareer in
 * place of a report.
 */
#include "Career.h"

#include "Battle.h"
#include "Scenario.h"
#include "core/data/Database.h"
#include "core/data/MissionDataObject.h"
#include "core/data/PlayerShipData.h"
#include "core/data/ShipStats.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/FingerRouter.h"
#include "engine/ui/Interface.h"
#include "flow/account/Account.h"

#include <chrono>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Playtest {

using namespace engine;

namespace {

/// The rows of the upgrades screen and the slots that they upgrade.
constexpr std::array<std::pair<const char*, UpgradeSlotType>, 4> UpgradeRows{{
    {"Gun", UpgradeSlotType::PrimairyGun},
    {"Auto", UpgradeSlotType::SecondaryGun},
    {"Armor", UpgradeSlotType::Armor},
    {"Speed", UpgradeSlotType::Speed},
}};

/// The buttons that leave a battle's end for the main menu: the result card's, and the one after the last mission.
constexpr std::array EndMenuButtons{"Result/Card/Buttons/Menu", "Campaign/Buttons/Menu"};

/// What a mission is balanced for on Normal.
struct Target {
    int index = 0;
    // Key under which LevelOf loads the vehicle's stats.
    std::string id;
    // Compared with the text on the garage's plate to recognise the vehicle, so it has to be the
    // name as displayed.
    std::string name;
    // Source of the vehicle's price and of its upgrade prices; TargetOf throws rather than leave
    // it null.
    Ref<PlayerShipData> data;
    // The level that the slots of UpgradeRows should reach; at zero or below, Upgrade buys
    // nothing.
    int upgrades = 0;
};

int Balance(CurrencyType currency) {
    const Account& account = Account::Instance();
    return currency == CurrencyType::HardCurrency ? account.HardCurrency() : account.SoftCurrency();
}

nlohmann::json Money() {
    return {{"cash", Account::Instance().SoftCurrency()}, {"gold", Account::Instance().HardCurrency()}};
}

class Career {
public:
    // The parameter has been moved from by the time scenario is built, hence this->pictures. With
    // no picture folder the scenario gets the current directory, while the empty member goes on
    // telling Picture to save nothing.
    Career(Session& session, const CareerChoice& choice, std::filesystem::path pictures)
        : session(session), choice(choice), pictures(std::move(pictures)),
          scenario(session, this->pictures.empty() ? std::filesystem::path(".") : this->pictures) {}

    nlohmann::json Play() {
        const auto wallStart = std::chrono::steady_clock::now();
        nlohmann::json report = {{"missions", nlohmann::json::array()}, {"replays", 0}};
        std::vector<std::string> shortfalls;
        for (int mission = 1; mission <= choice.last; ++mission) {
            nlohmann::json row = PlayMission(mission);
            // The first attempt is no replay: missions that took 1, 3 and 2 attempts add 0, 2 and
            // 1, giving 3.
            report["replays"] = report["replays"].get<int>() + row["attempts"].get<int>() - 1;
            // Logged as soon as the mission is over, so the row is on record even if a later
            // mission throws and no report is returned.
            LogInfo("career: {}", row.dump());
            if (!row["afforded"].get<bool>())
                shortfalls.push_back(fmt::format("mission {}: {}", mission, row["short"].get<std::string>()));
            const bool lost = row["outcome"] != "victory";
            // Copied out, like the outcome above, because the row is moved into the report before
            // either is used.
            const std::string fault = row.value("failed", "");
            report["missions"].push_back(std::move(row));
            if (!fault.empty() || lost) {
                report["failed"] = fault.empty()
                                       ? fmt::format("mission {} was not won in {} attempts", mission, choice.attempts)
                                       : fmt::format("mission {}: {}", mission, fault);
                Picture(fmt::format("career-failed-{}", mission));
                break;
            }
        }
        report["all_afforded"] = shortfalls.empty();
        // A lost or stuck mission has already filled this key and takes precedence; the shortfalls
        // then show in all_afforded and in the rows.
        if (!shortfalls.empty() && !report.contains("failed"))
            report["failed"] = fmt::format("short of money at {}", fmt::join(shortfalls, "; "));
        report["wall_seconds"] =
            std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
        return report;
    }

private:
    nlohmann::json PlayMission(int mission) {
        const Target target = TargetOf(mission);
        nlohmann::json row = {{"mission", mission}, {"target", fmt::format("{} +{}", target.name, target.upgrades)},
                              {"before", Money()},  {"bought", nlohmann::json::array()},
                              {"attempts", 0},      {"game_seconds", 0.0},
                              {"kills", 0}};
        std::string shortOf;
        BattleChoice battle;
        battle.number = mission;
        battle.limit = choice.limit;
        std::string outcome;
        // The outcome starts empty, so the first attempt needs no special case. Equipping is
        // repeated before each attempt, so money earned in a lost battle can go into the next one.
        while (row["attempts"].get<int>() < choice.attempts && outcome != "victory") {
            AtTheMenu();
            // Overwritten on each attempt: a mission that was short at first but fully equipped
            // for its last attempt counts as afforded.
            shortOf = Equip(target, row["bought"]);
            row["attempts"] = row["attempts"].get<int>() + 1;
            EnterByMenus(scenario, battle);
            const nlohmann::json fought = FightBattle(session, scenario, battle, {});
            outcome = fought["outcome"].get<std::string>();
            // Kept to one decimal as the attempts add up: 83.3 plus 41.27 is 124.57, times ten
            // rounds to 1246, and 124.6 is stored.
            row["game_seconds"] =
                std::round((row["game_seconds"].get<double>() + fought["game_seconds"].get<double>()) * 10) / 10;
            row["kills"] = row["kills"].get<int>() + fought["kills"].get<int>();
            // The key first appears with the first cause, when push_back turns the null value into
            // an array; a mission won at once has no causes.
            if (outcome != "victory" && fought.contains("cause"))
                row["causes"].push_back(fought["cause"]);
            // Other failures are left to the outcome. This one stays in the row even when a later
            // attempt wins, and Play then stops the career at this mission.
            if (fought.contains("failed") && fought["failed"].get<std::string>().find("stuck") != std::string::npos)
                row["failed"] = fought["failed"];
            // Has to come before BackToTheMenu, which leaves the battle's end that the picture is
            // to show.
            if (outcome != "victory")
                Picture(fmt::format("career-{}-lost-{}", mission, row["attempts"].get<int>()));
            BackToTheMenu(outcome);
        }
        row["outcome"] = outcome;
        // Taken back at the menu, so the difference from "before" covers the purchases and
        // earnings of all attempts together.
        row["after"] = Money();
        row["afforded"] = shortOf.empty();
        if (!shortOf.empty())
            row["short"] = shortOf;
        return row;
    }

    static Target TargetOf(int mission) {
        const Ref<MissionDataObject> data = Database::Instance().GetMission(mission);
        // Checked first because front() on an empty list is undefined; the first entry is the one
        // taken for Normal.
        if (!data || data->DifficultyModifiers.empty())
            throw std::runtime_error(fmt::format("mission {} has no balance for Normal", mission));
        const MissionDataObject::Difficulty& normal = data->DifficultyModifiers.front();
        Target target{.index = normal.TargetShip, .upgrades = normal.TargetUpgrades};
        const Found<Database::Tank> tank = Database::Instance().GetTank(normal.TargetShip);
        target.data = Database::Instance().GetTankData(normal.TargetShip);
        if (!tank || !target.data)
            throw std::runtime_error(
                fmt::format("mission {} is balanced for no vehicle {}", mission, normal.TargetShip));
        target.id = tank->ID;
        target.name = target.data->UIFriendlyName;
        return target;
    }

    /// Puts away, as a player would, whatever opened by itself over the main menu, until the garage's controls can
    /// be touched.
    void AtTheMenu() {
        scenario.Do("wait until scene GUI 30");
        for (int round = 0; round < 10; ++round) {
            // Gives a screen that opens or closes by itself time to settle before the controls are
            // tested. After something is put away the round starts over, since another screen may
            // have been waiting beneath it.
            scenario.Do("wait 0.6");
            if (Tapped("DailyCalendar/Bar/Back") || Tapped("Missions/Help/Close") || Tapped("Upgrades/Help/Close"))
                continue;
            if (scenario.Holds("shown RatePrompt/Screen") && Tapped("Later"))
                continue;
            // Both controls are needed later: ShowVehicle taps the first, Upgrade the second.
            if (Touchable("Plate/Next") && Touchable("UpgradeButton"))
                return;
            // A screen that opened over the menu, or a message: the back key closes it.
            scenario.Do("key Escape");
        }
        throw std::runtime_error("the main menu's garage cannot be reached: something stays over it");
    }

    /// Brings the mission's vehicle into the garage and chooses it, buys it when it is not the player's, and buys
    /// its upgrades toward the mission's level. Gives what could not be afforded; nothing when all was.
    std::string Equip(const Target& target, nlohmann::json& bought) {
        const int vehicles =
            static_cast<int>(std::count_if(Database::Instance().Tanks.begin(), Database::Instance().Tanks.end(),
                                           [](const Database::Tank& tank) { return tank.ShopItem; }));
        // The last vehicle of the player's is kept, so that the career can go on in it when the new one is too dear.
        const std::string before = ShownVehicle();
        if (!ShowVehicle(target.name, vehicles))
            throw std::runtime_error(fmt::format("the garage does not show the {}", target.name));
        if (!Owned()) {
            const int cash = target.data->SoftCurrency, gold = target.data->HardCurrency;
            // Cash is preferred and gold is the fallback; a price of zero means not sold for that
            // currency. At 5000 cash or 20 gold, a player with 4000 cash and 25 gold pays in gold.
            // When neither suffices nothing is tapped, and the check below finds the vehicle still
            // locked.
            if (cash > 0 && Balance(CurrencyType::SoftCurrency) >= cash)
                scenario.Do("tap Buy/Cash");
            else if (gold > 0 && Balance(CurrencyType::HardCurrency) >= gold)
                scenario.Do("tap Buy/Gold");
            scenario.Do("wait 0.5");
            if (!Owned()) {
                // The upgrades are skipped on this path, as they would go to a vehicle that the
                // player does not have.
                if (!ShowVehicle(before, vehicles))
                    throw std::runtime_error(fmt::format("the garage does not show the {} again", before));
                return fmt::format("the {} ({} cash, {} gold) with {} cash and {} gold", target.name, cash, gold,
                                   Balance(CurrencyType::SoftCurrency), Balance(CurrencyType::HardCurrency));
            }
            bought.push_back(target.name);
        }
        return Upgrade(target, bought);
    }

    std::string Upgrade(const Target& target, nlohmann::json& bought) {
        // Spares opening the upgrades screen when there is nothing to buy, as on a replay with
        // everything already bought.
        if (target.upgrades <= 0 || AllAt(target, target.upgrades))
            return {};
        scenario.Do("tap UpgradeButton");
        scenario.Do("wait 0.6");
        // The upgrades' help opens by itself the first time.
        Tapped("Upgrades/Help/Close");
        std::string shortOf;
        // A level of every slot at a time, so that money that runs short leaves the vehicle even.
        for (int level = 1; level <= target.upgrades && shortOf.empty(); ++level)
            for (const auto& [row, slot] : UpgradeRows) {
                const std::string path = fmt::format("Rows/{}", row);
                // Read anew on each pass. With Gun at 1, the others at 0 and a target of 2, the
                // first pass raises Auto, Armor and Speed to 1 and the second raises all four to
                // 2.
                const int now = LevelOf(target, slot);
                if (now >= level || !scenario.Holds("shown " + path))
                    continue;
                const std::optional<PlayerShipData::UpgradeCurrency> price = PriceOf(target, slot, now);
                // A level without a listed price is treated like one that is too dear, and the
                // text then gives its price as 0 cash.
                if (!price || Balance(price->CurrencyType) < price->Currency) {
                    shortOf = fmt::format("the {}'s {} at level {} ({} {}) with {} cash and {} gold", target.name, row,
                                          level, price ? price->Currency : 0,
                                          price && price->CurrencyType == CurrencyType::HardCurrency ? "gold" : "cash",
                                          Balance(CurrencyType::SoftCurrency), Balance(CurrencyType::HardCurrency));
                    // Leaves the rows only; the outer loop ends because shortOf is no longer
                    // empty. The panel is still closed below, so the garage can be used again.
                    break;
                }
                scenario.Do("tap " + path);
                scenario.Do("wait 0.3");
                scenario.Do("tap " + path + "/Buy");
                scenario.Do("wait 0.4");
                // The stats are loaded again to confirm the purchase, so a tap that had no effect
                // stops the run instead of being listed as bought.
                if (LevelOf(target, slot) != now + 1)
                    throw std::runtime_error(
                        fmt::format("the {}'s {} was paid for and did not rise", target.name, row));
                bought.push_back(fmt::format("{} {}", row, now + 1));
            }
        scenario.Do("tap Upgrades/Panel/Close");
        scenario.Do("wait 0.6");
        return shortOf;
    }

    /// Steps through the garage's vehicles until the one of that name is shown.
    bool ShowVehicle(const std::string& name, int vehicles) {
        // Looks before it taps, so a vehicle already on the plate costs no tap. With 5 vehicles
        // there are 6 looks, the last after 5 steps.
        for (int turn = 0; turn <= vehicles; ++turn) {
            if (ShownVehicle() == name)
                return true;
            scenario.Do("tap Plate/Next");
            scenario.Do("wait 0.5");
        }
        return false;
    }

    std::string ShownVehicle() {
        World& world = session.GetWorld();
        const Ref<SceneObject> plate = world.FindByName("Plate/Name");
        return plate ? world.Get<Interface>().ShownText(*plate) : std::string();
    }

    /// Whether the shown vehicle is the player's, as its plate shows: a lock when it is not.
    bool Owned() const { return !scenario.Holds("shown Plate/Lock"); }

    // Loads the stats on each call and keeps nothing, so calls before and after a purchase can be
    // compared. Missing stats or a missing slot count as level 0.
    static int LevelOf(const Target& target, UpgradeSlotType slot) {
        const std::optional<ShipStats> stats = ShipStats::Load(target.id);
        const Found<const UpgradeSlotInfo> info = stats ? std::as_const(*stats).GetUpgrade(slot) : nullptr;
        return info ? info->Level : 0;
    }

    static bool AllAt(const Target& target, int level) {
        return std::all_of(UpgradeRows.begin(), UpgradeRows.end(),
                           [&](const auto& row) { return LevelOf(target, row.second) >= level; });
    }

    // The current level is the index of the next level's price: at level 0 the first entry is the
    // price of level 1. Past the end of the list, or for a slot that is not listed, there is no
    // price.
    static std::optional<PlayerShipData::UpgradeCurrency> PriceOf(const Target& target, UpgradeSlotType slot,
                                                                  int level) {
        for (const PlayerShipData::UpgradeInfo& info : target.data->UpgradeItems)
            if (info.UpgradeSlot == slot && static_cast<size_t>(level) < info.UpgradeCurrencys.size())
                return info.UpgradeCurrencys[static_cast<size_t>(level)];
        return std::nullopt;
    }

    /// Leaves the battle's end for the main menu: by the result card after a victory or a defeat, or by the pause
    /// panel when the battle ran out of time.
    void BackToTheMenu(const std::string& outcome) {
        if (outcome == "timeout") {
            scenario.Do("tap Pauze");
            scenario.Do("wait 0.5");
            scenario.Do("tap Pause/Panel/Body/Abort");
        } else {
            // Gives the first menu button that is shown, or the array's end when none is. It is
            // asked again after the wait, because RunUntil may also return with the time used up.
            const auto shown = [&] {
                return std::find_if(EndMenuButtons.begin(), EndMenuButtons.end(), [&](const char* button) {
                    return scenario.Holds(fmt::format("shown {}", button));
                });
            };
            session.RunUntil([&] { return shown() != EndMenuButtons.end(); }, 30);
            if (shown() == EndMenuButtons.end())
                throw std::runtime_error("the battle's end shows no way back to the menu");
            scenario.Do(fmt::format("tap {}", *shown()));
        }
        // The next attempt or mission starts from the menu, so the scene change is waited for
        // here.
        scenario.Do("wait until scene GUI 30");
    }

    /// Taps the control when it is shown and nothing covers it.
    bool Tapped(const std::string& control) {
        if (!Touchable(control))
            return false;
        scenario.Do("tap " + control);
        return true;
    }

    bool Touchable(const std::string& control) {
        World& world = session.GetWorld();
        const Ref<SceneObject> object = world.FindByName(control);
        const Interface& screen = world.Get<Interface>();
        const std::optional<Rect> shown = object ? screen.VisibleRect(*object) : std::nullopt;
        // A touch at the centre of the visible part must reach this very control; a panel lying
        // over it would be hit instead. The test of shown comes first, so a missing object gives
        // false before its control is asked for.
        return shown && screen.ControlAt(shown->Center()) == FingerRouter::ControlOf(object);
    }

    void Picture(const std::string& name) {
        // Without a folder or a world there is nothing to save, so callers may ask for a picture
        // at any point.
        if (!pictures.empty() && session.HasWorld())
            session.Screenshot(pictures / (name + ".png"));
    }

    Session& session;
    // Held by reference, as the session is, so both must outlive the career; PlayCareer's
    // temporary ends within the call.
    const CareerChoice& choice;
    // Must stay declared before scenario: members are initialised in this order, and scenario is
    // built from this path.
    std::filesystem::path pictures;
    Scenario scenario;
};

}

nlohmann::json PlayCareer(Session& session, const CareerChoice& choice, const std::filesystem::path& pictures) {
    return Career(session, choice, pictures).Play();
}

}
