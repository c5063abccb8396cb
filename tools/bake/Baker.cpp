/*
 * Makes output files from art sources and skips those that are up to date. Add collects jobs from
 * planners, then Run compares each job's fingerprint with a ledger from the last run, removes
 * stale files and makes the rest in parallel. A job that fails is logged and left out of the
 * ledger, so the next run tries it again.
 */
#include "bake/Baker.h"

#include "engine/base/Log.h"
#include "engine/base/Parallel.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace bake {

using namespace engine;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out write errors, such as a full disk, that would otherwise
    // stay hidden in the buffer.
    if (!(stream << bytes << std::flush))
        throw std::runtime_error(file.string() + ": cannot be written");
}

}

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

std::vector<fs::path> FindSources(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code absent;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, absent))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of jobs the same everywhere.
    std::ranges::sort(files);
    return files;
}

// The ledger lies beside the output folder: "out" gives "out.ledger". It is built from the member
// because the parameter has been moved from, so outputFolder must be declared before ledgerFile.
Baker::Baker(fs::path artFolder, fs::path outputFolder, const std::string& version)
    : artFolder(std::move(artFolder)), outputFolder(std::move(outputFolder)),
      ledgerFile(this->outputFolder.string() + ".ledger"), versionHash(std::hash<std::string>()(version)) {}

void Baker::Add(const std::string& folder, const std::string& extension, const Planner& planner) {
    for (const fs::path& source : FindSources(artFolder / folder, extension)) {
        try {
            // With "art" as the art folder, "art/ui/a.png" reaches the planner as "ui/a".
            for (Job& job : planner(source, source.lexically_relative(artFolder).replace_extension().string())) {
                if (std::ranges::find(jobs, job.output, &Job::output) != jobs.end())
                    throw std::runtime_error(fmt::format("{}: '{}' is made twice", source.string(), job.output));
                jobs.push_back(std::move(job));
            }
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
    }
}

int Baker::Run() {
    Ledger before = ReadLedger();
    Ledger after;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        // Looking up an unknown output adds it to before with 0, so the loop below also removes a
        // file that the ledger did not list.
        if (before[job.output] == Fingerprint(job) && fs::exists(outputFolder / job.output))
            after[job.output] = before[job.output];
        else
            due.push_back(&job);
    }
    for (const auto& [output, fingerprint] : before)
        if (!after.contains(output))
            fs::remove(outputFolder / output);
    // Written now as well, so that a file left half made by an interrupted run is never trusted.
    WriteLedger(after);

    // Chars and not bools, because vector<bool> packs neighbours into shared bytes, which threads
    // could not write side by side.
    std::vector<char> made(due.size());
    ForEachSideBySide(due.size(), std::thread::hardware_concurrency(),
                      [&](size_t index) { made[index] = Make(*due[index]); });
    for (size_t index = 0; index < due.size(); ++index)
        if (made[index])
            after[due[index]->output] = Fingerprint(*due[index]);
    WriteLedger(after);
    return static_cast<int>(std::ranges::count(made, true));
}

size_t Baker::Fingerprint(const Job& job) const {
    // Mixing in the version makes every output due when the version changes.
    return std::hash<std::string>()(job.inputs) ^ versionHash;
}

// Runs on several threads at once, so make functions must not change data they share.
bool Baker::Make(const Job& job) const {
    try {
        WriteFile(outputFolder / job.output, job.make());
        return true;
    } catch (const std::exception& error) {
        LogError("{} (while making {})", error.what(), job.output);
        return false;
    }
}

Baker::Ledger Baker::ReadLedger() const {
    Ledger ledger;
    std::ifstream stream(ledgerFile);
    size_t fingerprint = 0;
    // The name comes last and is read to the end of the line, so it may contain spaces. Without a
    // ledger file the result is empty and every job is due.
    for (std::string output; stream >> fingerprint >> std::ws && std::getline(stream, output);)
        ledger[output] = fingerprint;
    return ledger;
}

void Baker::WriteLedger(const Ledger& ledger) const {
    std::string text;
    for (const auto& [output, fingerprint] : ledger)
        text += fmt::format("{} {}\n", fingerprint, output);
    WriteFile(ledgerFile, text);
}

}
