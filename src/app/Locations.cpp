/*
 * Finds the content folders from the running program's own path.
 */
#include "app/Locations.h"

namespace Taldorin {

std::vector<std::filesystem::path> ContentFolders() {
    std::error_code unreadable;
    // Two steps up from the executable: /opt/game/bin/taldorin-tanks gives /opt/game. The error
    // code keeps a failed read from throwing.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", unreadable).parent_path().parent_path();
    const auto installed = prefix / "share/taldorin-tanks";
    if (std::filesystem::exists(installed / "settings.yaml", unreadable))
        return {installed};
    return {TALDORIN_CONTENT_DIR, TALDORIN_BAKED_DIR};
}

}
