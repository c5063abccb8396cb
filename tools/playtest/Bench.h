#pragma once

#include "engine/scene/World.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// How much of the benchmark to run.
struct BenchChoice {
    /// The mission whose land and scene the heavy battle is fought in.
    int mission = 1;
    /// Game seconds measured for each figure of a battle.
    double seconds = 10;
    /// Battles played after the heavy one while memory is watched.
    int battles = 30;
    /// One load and one further battle, for a short run that still gives every figure.
    bool quick = false;
    /// Where a picture of the heavy battle goes, when one is wanted.
    std::filesystem::path picture;
};

/// Measures the game on this machine, as a player would meet it, and prints a table of the figures on stdout. Gives
/// `sim_ms_10`, `sim_ms_40`, `sim_ms_80` (the mean frame of a battle of so many fighting vehicles, without drawing),
/// `draw_ms_median` and `draw_ms_p99` (the whole frame of the heavy battle of 40, drawn and finished at the screen's
/// size), `draw_calls` (the most in one frame there), `boot_ms` (from the start to a usable menu, drawn, without the
/// logo's own wait), `load_ms` (the slowest mission from the tap to the loading screen's "READY", drawn as the game
/// does; the table also gives when its start button has popped in), `rss_mb` (the peak resident memory while the heavy
/// battle is drawn), `rss_growth_mb` (over the further battles, each entered from the menu and left for it), and
/// `least_alive_10`, `least_alive_40`, `least_alive_80` and `least_alive_drawn` (the fewest vehicles alive after any
/// frame of each battle's figure, which shows that the battle kept its size).
nlohmann::ordered_json RunBench(const engine::Environment& environment, const BenchChoice& choice);

}
