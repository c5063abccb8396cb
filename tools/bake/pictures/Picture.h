#pragma once

#include "bake/Baker.h"

namespace bake {

/// The job that draws an SVG file as a PNG of its own size; none for a file whose name starts with an underscore.
std::vector<Job> PlanPicture(const std::filesystem::path& source, const std::string& name);

}
