// One record of the save file: the first byte chooses whose, the rest is its text. The other records are
// missing, as in a file from an older version.
#include <nlohmann/json.hpp>

#include "tests/fuzz/support/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzzing::FuzzWorld fuzz;
    if (size == 0) return -1;
    Fuzzing::AbortOnErrors();
    const std::string key(Fuzzing::SaveKeys[data[0] % std::size(Fuzzing::SaveKeys)]);
    const std::string record(Fuzzing::TextOf(data + 1, size - 1));
    const nlohmann::json file = {{"_keyValues", {key}}, {"_keys", {key}}, {"_values", {record}}};
    Fuzzing::LoadSavedGame(fuzz, file.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return 0;
}
