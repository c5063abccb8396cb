#include "Bench.h"

#include "Scenario.h"
#include "Session.h"
#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/content/Library.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/progress/LevelManager.h"
#include "flow/startup/Initialization.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>

namespace Playtest {

using namespace engine;

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::array BattleSizes{10, 40, 80};
constexpr int HeavyBattle = 40;
constexpr std::array Keys{"sim_ms_10",      "sim_ms_40",      "sim_ms_80",      "draw_ms_median",   "draw_ms_p99",
                          "draw_calls",     "boot_ms",        "load_ms",        "rss_mb",           "rss_growth_mb",
                          "least_alive_10", "least_alive_40", "least_alive_80", "least_alive_drawn"};

/// The sides face each other across this much ground, within the guns' reach, the player behind its allies.
constexpr float FrontGap = 90;
constexpr float AlliesAhead = 25;
constexpr float RowGap = 12;
constexpr int PerRow = 10;

/// Hit points enough that nobody of the battle dies while it is measured, so that its size holds: they become the
/// vehicles' full health, since health is never set above that.
constexpr float Lasting = 1e6f;

/// Game seconds after vehicles arrive before their frames count, so that they have met.
constexpr double MeetingSeconds = 4;

/// The longest that the start-up scene may show its logo, in game seconds.
constexpr double LongestLogo = 10;

const std::vector<std::string> EnemyKinds{"Enemies/German_PanzerIV", "Enemies/German_Panther",
                                          "Enemies/German_PanzerIII"};
const std::vector<std::string> AllyKinds{"Allies/USA_M4_Sherman", "Allies/UK_Cromwell", "Allies/Russian_T34_76"};

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// To so many decimals, which the figures' JSON then shows as written.
double Rounded(double value, int decimals = 2) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

/// A figure of this process's memory from its status, in MB.
double MemoryMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

/// Starts the peak of resident memory again from what is resident now.
void ResetMemoryPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The processor time that this thread, or the whole process, has taken, in ms.
double ProcessorMs(clockid_t clock) {
    timespec spent{};
    clock_gettime(clock, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The game as the bench drives it: frames, each drawn and finished or not, and battles entered as the menus do.
class Bench {
public:
    Bench(const Environment& environment, const BenchChoice& choice)
        : choice(choice), frames(static_cast<int>(std::lround(choice.seconds / FrameSeconds))) {
        const auto start = Stopwatch::now();
        session.emplace(environment);
        scenario.emplace(*session, ".");
        // The window and its shaders come before the first scene in the game.
        Draw();
        const double logo = SitOutLogo();
        RunUntil("shown Campaign", 20, true);
        figures["boot_ms"] = Rounded(MillisecondsSince(start) - logo, 0);
    }

    void MeasureBattles() {
        EnterMission(choice.mission, true);
        Play();
        const Transform& player = Player();
        origin = player.Position();
        facing = player.Forward();
        for (const int size : BattleSizes) {
            Grow(size);
            RunSeconds(std::min(MeetingSeconds, choice.seconds), size == HeavyBattle);
            const int living = Living();
            leastAlive = living;
            figures[fmt::format("sim_ms_{}", size)] = Rounded(Mean(TimeFrames(false)));
            NoteLiving(fmt::format("sim_ms_{}", size), fmt::format("least_alive_{}", size), living);
            if (size == HeavyBattle)
                MeasureDrawing();
        }
    }

    void MeasureLoads() {
        LoadTimes slowest;
        std::string slowestName;
        const auto time = [&](const std::string& name, const std::function<void()>& start) {
            LeaveForMenu();
            const LoadTimes times = Load(start);
            if (times.ready > slowest.ready)
                slowest = times, slowestName = name;
        };
        const int missions = choice.quick ? 1 : LevelManager::LastLevelIndex;
        for (int mission = 1; mission <= missions; ++mission)
            time(fmt::format("mission {}", mission), [mission] {
                LoadInScenes& loader = LoadInScenes::Instance();
                loader.SetCurrentMission(mission);
                loader.StartScenes();
            });
        for (int special = 1; special <= (choice.quick ? 0 : LevelManager::LastSpecialMissionIndex); ++special)
            time(fmt::format("special mission {}", special), [special] {
                LoadInScenes& loader = LoadInScenes::Instance();
                loader.SetCurrentSpecialMission(special);
                loader.StartScenesSpecial();
            });
        time("endless", [] { LoadInScenes::Instance().LoadEndless(); });
        figures["load_ms"] = Rounded(slowest.ready, 0);
        table.push_back({"load_ms", fmt::format("{}, its start button shown at {:.0f}", slowestName, slowest.button)});
    }

    void MeasureGrowth() {
        LeaveForMenu();
        const double before = MemoryMb("VmRSS:");
        const int battles = choice.quick ? 1 : choice.battles;
        for (int battle = 0; battle < battles; ++battle) {
            EnterMission(battle % LevelManager::LastLevelIndex + 1, false);
            Play();
            RunSeconds(std::min(3.0, choice.seconds), false);
            LeaveForMenu();
        }
        figures["rss_growth_mb"] = Rounded(MemoryMb("VmRSS:") - before, 1);
        table.push_back({"rss_growth_mb", fmt::format("{} battles", battles)});
    }

    /// Prints the table and gives the figures.
    nlohmann::ordered_json Report() const {
        nlohmann::ordered_json report;
        std::cout << fmt::format("{:<18}{:>10}  {}\n", "figure", "value", "over");
        for (const char* key : Keys) {
            report[key] = figures.at(key);
            std::string note;
            for (const auto& [name, said] : table)
                if (name == key)
                    note = said;
            std::cout << fmt::format("{:<18}{:>10}  {}\n", key, report[key].dump(), note);
        }
        return report;
    }

private:
    World& GetWorld() { return session->GetWorld(); }

    void Draw() {
        Renderer& renderer = OffscreenRenderer(GetWorld());
        renderer.Draw();
        renderer.Finish();
    }

    void Frame(bool drawn) {
        GetWorld().RunFrame();
        if (drawn)
            Draw();
    }

    void RunSeconds(double seconds, bool drawn) {
        for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame)
            Frame(drawn);
    }

    void RunUntil(const std::string& condition, double seconds, bool drawn) {
        for (long frame = std::lround(seconds / FrameSeconds); frame > 0 && !scenario->Holds(condition); --frame)
            Frame(drawn);
        if (!scenario->Holds(condition))
            throw std::runtime_error(fmt::format("the bench waited {} s for '{}' in vain", seconds, condition));
        if (drawn)
            Draw();
    }

    /// Plays, drawn, the frames in which the start-up scene only shows its logo for as long as it is set to, which
    /// the start's figure leaves out, and gives their wall time in ms.
    double SitOutLogo() {
        Frame(true);
        const auto start = Stopwatch::now();
        for (long frame = std::lround(LongestLogo / FrameSeconds); frame > 0 && ShowsLogo(); --frame)
            Frame(true);
        return MillisecondsSince(start);
    }

    bool ShowsLogo() {
        const Ref<Initialization> startup = GetWorld().Find<Initialization>();
        return startup && startup->state.currentState() == Initialization::State::ShowLogo;
    }

    /// In ms from the start of a load, each frame drawn as the game does.
    struct LoadTimes {
        /// To the loading screen's "READY", when the battle is loaded.
        double ready = 0;
        /// To its start button, which pops in a little later.
        double button = 0;
    };

    LoadTimes Load(const std::function<void()>& start) {
        const auto begin = Stopwatch::now();
        start();
        LoadTimes times;
        RunUntil("text Status/Words READY", 60, true);
        times.ready = MillisecondsSince(begin);
        RunUntil("shown StartBattle", 60, true);
        times.button = MillisecondsSince(begin);
        return times;
    }

    void EnterMission(int mission, bool drawn) {
        LoadInScenes& loader = LoadInScenes::Instance();
        loader.SetCurrentMission(mission);
        loader.StartScenes();
        RunUntil("shown StartBattle", 60, drawn);
    }

    void Play() {
        scenario->Do("tap StartBattle");
        RunSeconds(1, false);
    }

    void LeaveForMenu() {
        if (!scenario->Holds("scene GUI")) {
            EventManager::LoadMenu();
            RunUntil("scene GUI", 60, false);
        }
        RunSeconds(1, false);
        if (scenario->Holds("shown DailyCalendar/Bar/Back"))
            scenario->Do("tap DailyCalendar/Bar/Back");
    }

    Transform& Player() {
        const Ref<SceneObject> player = GetWorld().FindByTag("Player");
        if (!player)
            throw std::runtime_error("the battle has no player");
        return player->GetTransform();
    }

    /// Notes under a battle's figure how many vehicles fought when its frames began, and gives the fewest that were
    /// alive after any of its frames as a figure of its own, so that a battle lighter than its name is seen.
    void NoteLiving(const std::string& figure, const std::string& least, int living, const std::string& more = "") {
        figures[least] = leastAlive;
        table.push_back({figure, fmt::format("{} vehicles, {} alive at the least{}", living, leastAlive, more)});
        table.push_back({least, fmt::format("of {} at the start of {}", living, figure)});
    }

    int Living() {
        int living = 0;
        for (const char* tag : {"Player", "Enemy", "Ally"})
            for (const Ref<SceneObject>& object : GetWorld().FindAllByTag(tag))
                if (const Ref<Health> health = object->Find<Health>(); health && health->IsAlive())
                    ++living;
        return living;
    }

    /// Adds vehicles, an enemy and an ally in turn, until the battle has that many living ones.
    void Grow(int size) {
        World& world = GetWorld();
        const Vec3 across = Normalized(Cross(Vec3(0, 1, 0), facing));
        const int missing = size - Living();
        for (int added = 0; added < missing; ++added) {
            const bool enemy = placed % 2 == 0;
            const int slot = placed++ / 2;
            const float side = static_cast<float>(slot % PerRow) - (PerRow - 1) / 2.0f;
            const float row = static_cast<float>(slot / PerRow);
            const float ahead = enemy ? AlliesAhead + FrontGap + row * RowGap : AlliesAhead - row * RowGap;
            Vec3 at = origin + facing * ahead + across * (side * RowGap);
            at.y = GroundAt(at.x, at.z) + 0.3f;
            const std::vector<std::string>& kinds = enemy ? EnemyKinds : AllyKinds;
            const Ref<SceneObject> original = world.GetLibrary().FindTemplate(kinds[slot % kinds.size()]);
            if (!original)
                throw std::runtime_error("the bench's vehicles have no template");
            world.Spawn(*original, at, LookRotation(enemy ? -facing : facing));
        }
        RunSeconds(0.5, false);
        for (const char* tag : {"Player", "Enemy", "Ally"})
            for (const Ref<SceneObject>& object : world.FindAllByTag(tag))
                if (const Ref<Health> health = object->Find<Health>(); health && health->IsAlive())
                    health->SetStartHealth(Lasting);
    }

    float GroundAt(float x, float z) {
        const auto ground =
            GetWorld().Get<Physics>().CastRay({{x, 300, z}, {0, -1, 0}}, 600, GetWorld().GetLayers().Mask({"Ground"}));
        return ground ? ground->point.y : origin.y;
    }

    /// The wall time of each frame, in ms.
    std::vector<double> TimeFrames(bool drawn) {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = Stopwatch::now();
            Frame(drawn);
            times.push_back(MillisecondsSince(start));
            leastAlive = std::min(leastAlive, Living());
        }
        return times;
    }

    void MeasureDrawing() {
        ResetMemoryPeak();
        Renderer& renderer = OffscreenRenderer(GetWorld());
        std::vector<double> times;
        int drawCalls = 0;
        DrawStats sums;
        const double mainStart = ProcessorMs(CLOCK_THREAD_CPUTIME_ID);
        const double allStart = ProcessorMs(CLOCK_PROCESS_CPUTIME_ID);
        const int living = Living();
        leastAlive = living;
        // The bench's own count of the living searches the whole scene, which the game never does in a frame.
        double countingMs = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = Stopwatch::now();
            Frame(true);
            times.push_back(MillisecondsSince(start));
            const DrawStats stats = renderer.Stats();
            const double countingStart = ProcessorMs(CLOCK_THREAD_CPUTIME_ID);
            leastAlive = std::min(leastAlive, Living());
            countingMs += ProcessorMs(CLOCK_THREAD_CPUTIME_ID) - countingStart;
            drawCalls = std::max(drawCalls, stats.drawCalls);
            sums.triangles += stats.triangles, sums.vertices += stats.vertices;
            sums.shadowTriangles += stats.shadowTriangles, sums.shadowVertices += stats.shadowVertices;
        }
        // The driver's other threads fill in the pixels while this one shapes the triangles and waits for them.
        const double mainMs = (ProcessorMs(CLOCK_THREAD_CPUTIME_ID) - mainStart - countingMs) / std::max(frames, 1);
        const double othersMs =
            (ProcessorMs(CLOCK_PROCESS_CPUTIME_ID) - allStart - countingMs) / std::max(frames, 1) - mainMs;
        figures["draw_ms_median"] = Rounded(Percentile(times, 0.5));
        figures["draw_ms_p99"] = Rounded(Percentile(times, 0.99));
        figures["draw_calls"] = drawCalls;
        figures["rss_mb"] = Rounded(MemoryMb("VmHWM:"), 1);
        if (!choice.picture.empty())
            session->Screenshot(choice.picture);
        NoteLiving("draw_ms_median", "least_alive_drawn", living,
                   fmt::format(", slowest frame {:.1f} ms", *std::ranges::max_element(times)));
        table.push_back(
            {"draw_ms_p99",
             fmt::format("processor time a frame: {:.1f} ms on the main thread, {:.1f} on others", mainMs, othersMs)});
        // Counts that the machine's load does not sway, as means of a frame.
        const auto mean = [&](int sum) { return sum / std::max(frames, 1); };
        table.push_back({"draw_calls", fmt::format("{} triangles and {} vertices, of them {} and {} in the shadows",
                                                   mean(sums.triangles), mean(sums.vertices),
                                                   mean(sums.shadowTriangles), mean(sums.shadowVertices))});
    }

    BenchChoice choice;
    int frames = 0;
    std::optional<Session> session;
    std::optional<Scenario> scenario;
    Vec3 origin{0};
    Vec3 facing{0, 0, 1};
    int placed = 0;
    /// The fewest vehicles alive after any frame of the battle's figure being measured.
    int leastAlive = 0;
    nlohmann::json figures;
    std::vector<std::pair<std::string, std::string>> table;
};

}

nlohmann::ordered_json RunBench(const Environment& environment, const BenchChoice& choice) {
    Bench bench(environment, choice);
    bench.MeasureBattles();
    bench.MeasureLoads();
    bench.MeasureGrowth();
    return bench.Report();
}

}
