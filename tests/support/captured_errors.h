#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// While one lives, errors in the log are collected here instead of failing the test.
class CapturedErrors {
public:
    CapturedErrors()
        : _outer(Engine::Log::DivertErrors([this](const std::string& line) { lines.push_back(line); })) {}
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    ~CapturedErrors() { Engine::Log::DivertErrors(std::move(_outer)); }

    std::vector<std::string> lines;

private:
    Engine::Log::ErrorHandler _outer;
};

}  // namespace Testing
