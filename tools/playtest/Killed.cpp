/*
 * Runs rounds on a single scratch folder: fork a child that plays, kill it after a random wait,
 * then open a session in the parent on the same folder and check it. The child reports its frame
 * numbers through a pipe, which the parent reads only once the child is dead. The last number told
 * is compared with the one found in the save. The rounds stop at the first that fails.
 */
#include "Killed.h"

#include "Monkey.h"
#include "Saves.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

#include <csignal>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Playtest {

using namespace engine;

namespace fs = std::filesystem;

namespace {

/// The saved value in which the child notes its frames.
constexpr const char* FrameKey = "playtest.frame";

constexpr int FramesPerSecond = 60;

/// The child plays for longer than it is ever let live.
constexpr double ChildMinutes = 600;

/// Plays until it is killed, noting each frame in the save and on the pipe.
[[noreturn]] void PlayUntilKilled(const Environment& environment, int pipe) {
    try {
        Session session(environment);
        Monkey monkey(session, environment.seed);
        monkey.WatchFrames([&](long frame) {
            // The number goes into the preferences before it goes down the pipe, so the parent
            // never hears of a frame that was not noted first. A kill between the two leaves the
            // note one frame ahead of what was told.
            Preferences::Current().SetInt(FrameKey, static_cast<int>(frame));
            if (write(pipe, &frame, sizeof frame) != sizeof frame)
                std::_Exit(1);
        });
        monkey.Play(ChildMinutes);
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
    }
    // Leaves without running exit handlers or static destructors, which the child has copied from
    // its parent. Reaching this point at all means that the play ended too early, and the parent
    // reports it.
    std::_Exit(1);
}

/// The last frame that the child told of before it died.
long LastTold(int pipe) {
    long last = -1, frame = 0;
    // Reads until the pipe is at its end, which comes only when no process holds the writing end
    // open. Gives -1 when the child died before it told of a frame.
    while (read(pipe, &frame, sizeof frame) == sizeof frame)
        last = frame;
    return last;
}

}

nlohmann::json KillAndRestart(Environment environment, int kills, const fs::path& pictures) {
    const ScratchFolder folder("killed");
    environment.dataFolder = folder.Path();
    Random random(environment.seed);
    long worst = 0;
    nlohmann::json report = {{"kills", 0}};
    for (int round = 0; round < kills && !report.contains("failed"); ++round) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        // Each round plays differently, yet the seeds follow from the first one.
        environment.seed = random.Next();
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("cannot start a child");
        if (child == 0) {
            close(ends[0]);
            // Does not return, so the child never runs the parent's half of the loop.
            PlayUntilKilled(environment, ends[1]);
        }
        // While the parent kept its copy of the writing end, LastTold would wait forever for the
        // end of the pipe.
        close(ends[1]);
        // This wait is in real time, so the same seed may kill the child at another frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(300, 4000)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Returns once the child is gone, so the two never use the folder at the same time.
        waitpid(child, &status, 0);
        const long told = LastTold(ends[0]);
        close(ends[0]);
        if (!WIFSIGNALED(status)) {
            report["failed"] = fmt::format("the child ended by itself before it was killed, {}", status);
            break;
        }
        // Counted before the checks, so a round that fails them is included.
        report["kills"] = round + 1;

        Session session(environment);
        for (const auto& entry : fs::directory_iterator(environment.dataFolder))
            if (entry.path().filename().string().find("damaged") != std::string::npos)
                report["failed"] = fmt::format("after kill {} the save was set aside as {}", round + 1,
                                               entry.path().filename().string());
        const long saved = session.GetWorld().Get<Preferences>().GetInt(FrameKey, -1);
        // With nothing told there is nothing to compare. Otherwise, told 500 and saved 450 is a
        // loss of 50 frames and passes, while saved 439 is a loss of 61 and fails.
        if (told >= 0) {
            worst = std::max(worst, told - saved);
            if (told - saved > FramesPerSecond)
                report["failed"] = fmt::format("after kill {} the save is {} frames behind", round + 1, told - saved);
        }
        // Tried even when a check above has failed; if this fails as well, its message replaces
        // the earlier one.
        try {
            EnterBattle(session);
        } catch (const std::exception& failure) {
            report["failed"] = fmt::format("after kill {}: {}", round + 1, failure.what());
        }
        if (report.contains("failed") && !pictures.empty() && session.HasWorld())
            session.Screenshot(pictures / fmt::format("killed-{}.png", round + 1));
    }
    report["worst_loss_frames"] = worst;
    return report;
}

}
