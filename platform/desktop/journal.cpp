/*
 * Appends calls to a file as lines of JSON and keeps that file bounded. Both `Record` overloads
 * end in `RecordLine`, which locks, opens the file if need be, writes and checks the size.
 */
#include "platform/desktop/journal.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/desktop/disk_files.h"

namespace Platform::Desktop {

using Engine::Json;

Journal::Journal(const std::string& dataFolder) : _path(dataFolder + "/" + FileName) {}

Journal::~Journal() {
    if (_file) std::fclose(_file);
}

void Journal::Record(std::string_view service, std::string_view call) {
    Record(service, call, Json::object());
}

void Journal::Record(std::string_view service, std::string_view call, const Json& details) {
    Json line = {{"service", service}, {"call", call}};
    // A member of `details` named "service" or "call" replaces the one set above.
    line.update(details);
    RecordLine(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Journal::RecordLine(std::string_view json) {
    const std::scoped_lock lock(_mutex);
    if (!_file) _file = std::fopen(_path.c_str(), "a");
    if (!_file) return;
    std::fwrite(json.data(), 1, json.size(), _file);
    std::fputc('\n', _file);
    std::fflush(_file);  // a reader sees each line as soon as it is recorded
    if (std::ftell(_file) > static_cast<long>(MaxBytes)) {
        // Closed before the file is rewritten; the null makes the next line open it anew.
        std::fclose(std::exchange(_file, nullptr));
        DropOlderHalf();
    }
}

void Journal::DropOlderHalf() {
    DiskFiles files(".");
    try {
        const std::string lines = files.Read(_path).value_or("");
        // Cuts at a line's end, so no partial line is left. With 1048600 bytes the search starts
        // at 524312, and at most 524287 bytes stay.
        const size_t lineEnd = lines.find('\n', lines.size() - MaxBytes / 2);
        files.Replace(_path, lineEnd == std::string::npos ? "" : lines.substr(lineEnd + 1));
    } catch (const FileError& error) {
        Engine::Log::Warning("{}", error.what());
    }
}

}  // namespace Platform::Desktop
