// The whole save file, as its unscrambled text.
#include "tests/fuzz/support/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzzing::FuzzWorld fuzz;
    Fuzzing::AbortOnErrors();
    Fuzzing::LoadSavedGame(fuzz, std::string(Fuzzing::TextOf(data, size)));
    return 0;
}
