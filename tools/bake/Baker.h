#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// One file to make.
struct Job {
    /// Relative to the output folder.
    std::string output;

    /// Everything that the result depends on. While this stays the same the file is not made again.
    std::string inputs;

    /// Gives the file's bytes, on any thread.
    std::function<std::string()> make;
};

/// Keeps an output folder in step with its sources: makes what has changed, on all cores, and removes what no longer
/// has a source. A ledger beside the folder remembers what each file was made from.
class Baker {
public:
    /// Lists the jobs of one source file. `name` is its path under the art folder, without the extension.
    using Planner = std::function<std::vector<Job>(const std::filesystem::path& source, const std::string& name)>;

    /// A change of `version` makes everything anew.
    Baker(std::filesystem::path artFolder, std::filesystem::path outputFolder, const std::string& version);

    /// Plans every file with the extension under one folder of the art folder.
    void Add(const std::string& folder, const std::string& extension, const Planner& planner);

    /// Gives the number of files made. A source that fails is logged and holds up no other.
    int Run();

private:
    using Ledger = std::map<std::string, size_t>;

    size_t Fingerprint(const Job& job) const;
    bool Make(const Job& job) const;
    Ledger ReadLedger() const;
    void WriteLedger(const Ledger& ledger) const;

    std::filesystem::path artFolder;
    std::filesystem::path outputFolder;
    std::filesystem::path ledgerFile;
    size_t versionHash = 0;
    std::vector<Job> jobs;
};

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// The files with the extension anywhere under a folder, in order of their paths.
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder, const std::string& extension);

}
