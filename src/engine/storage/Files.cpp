/*
 * Reads and replaces whole files through C streams, and throws failures as system errors that name
 * the file. Both functions get their stream from Open, whose File closes it on every way out.
 */
#include "engine/storage/Files.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::system_error LastError(const std::filesystem::path& file) {
    return {errno, std::generic_category(), file.string()};
}

File Open(const std::filesystem::path& file, const char* mode) {
    File opened(std::fopen(file.c_str(), mode), std::fclose);
    if (!opened)
        throw LastError(file);
    return opened;
}

}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        return std::nullopt;
    std::string bytes(std::filesystem::file_size(file), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), Open(file, "rbe").get()) != bytes.size())
        throw LastError(file);
    return bytes;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    const File output = Open(temporary, "wbe");
    // The order matters: fflush hands the buffered bytes to the system, fsync waits for the disk,
    // and only then does the rename replace the old file in one step.
    if (std::fwrite(bytes.data(), 1, bytes.size(), output.get()) != bytes.size() || std::fflush(output.get()) != 0 ||
        fsync(fileno(output.get())) != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) {
        // Captured before the removal, which may change errno.
        const std::system_error failure = LastError(file);
        std::remove(temporary.c_str());
        throw failure;
    }
}

}
