#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/content/json.h"

namespace Platform::Desktop {

/// The calls that a phone would have passed to its system or to an outside service, one JSON object a line.
/// Any thread may write. A line that can't be written is lost without a word.
class Journal {
public:
    static constexpr const char* FileName = "journal.jsonl";
    /// Beyond this, the older half goes.
    static constexpr size_t MaxBytes = size_t{1} << 20;

    explicit Journal(const std::string& dataFolder);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Record(std::string_view service, std::string_view call);
    /// The members of `details` follow "service" and "call".
    void Record(std::string_view service, std::string_view call, const Engine::Json& details);
    /// One line of JSON, without its line break, as a caller that is called every few frames makes it: once
    /// the file is open, this doesn't allocate.
    void RecordLine(std::string_view json);

private:
    void DropOlderHalf();

    std::string _path;
    std::mutex _mutex;
    FILE* _file = nullptr;  // opened at the first line, and again after the older half has gone
};

}  // namespace Platform::Desktop
