// The desktop's settings file. A file that can't be used is refused with a content error.
#include "platform/desktop/settings.h"

#include <nlohmann/json.hpp>

#include "engine/content/source.h"
#include "tests/fuzz/support/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::AbortOnErrors();
    try {
        (void)Platform::Desktop::Settings::FromJson(Engine::ParseJson(Fuzzing::TextOf(data, size), "fuzz"),
                                                    "fuzz");
    } catch (const Engine::ContentError&) {
    }
    return 0;
}
