#pragma once

#include <string>
#include <vector>

namespace Tools {

struct ContentReport {
    int files = 0;
    int errors = 0;
};

/// Loads every scene, template, configuration asset, text, picture and sound of the folders, in a world of
/// its own. Nothing comes to life. Each fault is an error in the log.
ContentReport CheckContent(const std::vector<std::string>& folders);

}  // namespace Tools
