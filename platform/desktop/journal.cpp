#include "platform/desktop/journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/desktop/disk_files.h"

namespace Platform::Desktop {

using Engine::Json;

Journal::Journal(const std::string& dataFolder) : _path(dataFolder + "/" + FileName) {}

void Journal::Record(std::string_view service, std::string_view call) {
    Record(service, call, Json::object());
}

void Journal::Record(std::string_view service, std::string_view call, const Json& details) {
    Json line = {{"service", service}, {"call", call}};
    line.update(details);

    const std::scoped_lock lock(_mutex);
    std::ofstream file(_path, std::ios::app);
    file << line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n' << std::flush;
    if (file.tellp() > static_cast<std::streamoff>(MaxBytes)) DropOlderHalf();
}

void Journal::DropOlderHalf() {
    DiskFiles files(".");
    try {
        const std::string lines = files.Read(_path).value_or("");
        const size_t lineEnd = lines.find('\n', lines.size() - MaxBytes / 2);
        files.Replace(_path, lineEnd == std::string::npos ? "" : lines.substr(lineEnd + 1));
    } catch (const FileError& error) {
        Engine::Log::Warning("{}", error.what());
    }
}

}  // namespace Platform::Desktop
