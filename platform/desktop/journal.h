#pragma once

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

    void Record(std::string_view service, std::string_view call);
    /// The members of `details` follow "service" and "call".
    void Record(std::string_view service, std::string_view call, const Engine::Json& details);

private:
    void DropOlderHalf();

    std::string _path;
    std::mutex _mutex;
};

}  // namespace Platform::Desktop
