// The gateway's answer to the request for this player's configuration.
#include "tests/fuzz/support/fuzz_world.h"
#include "tests/fuzz/support/publisher_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::AbortOnErrors(Fuzzing::ErrorsOnPurpose);
    Fuzzing::RunPublisher({.gatewayAnswer = std::string(Fuzzing::TextOf(data, size))});
    return 0;
}
