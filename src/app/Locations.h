#pragma once

#include <filesystem>
#include <vector>

namespace Taldorin {

/// Where the game's content lies: beside an installed program, or else in the source and build trees.
std::vector<std::filesystem::path> ContentFolders();

}
