/*
 * Runs the linked tests, and turns error lines of the engine's log into test failures.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::Log::DivertErrors([](const std::string& line) { ADD_FAILURE() << "error in the log: " << line; });
    return RUN_ALL_TESTS();
}
