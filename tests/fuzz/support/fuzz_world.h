#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/temp_folder.h"

namespace Fuzzing {

/// An empty world that knows all the game's types and content, on the desktop platform and a data folder of
/// its own. A fuzzer makes one and keeps it, or makes a new one for each input that a world must read first.
class FuzzWorld {
public:
    FuzzWorld();

    /// Ends the world without a quit, and begins a new one on the same data folder.
    void NewWorld();
    void RunFrames(int count = 1);
    /// Writes a file of the data folder.
    void Write(const std::string& file, std::string_view bytes) const { data.Write(file, bytes); }

    Engine::TypeRegistry types;
    Platform::Desktop::TempFolder data;
    Platform::Desktop::Settings settings;
    Platform::Desktop::Display display;
    std::optional<Engine::World> world;
};

inline std::string_view TextOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Makes an error in the log a finding: what comes from outside may only be warned of, apart from the few
/// errors that the game logs on purpose for an answer it refuses (`expected` holds a part of each).
void AbortOnErrors(std::vector<std::string> expected = {});

}  // namespace Fuzzing
