/*
 * Reads and replaces one whole text file, and turns a file error into a logged warning.
 */
#include "services/publisher/core/v_file.h"

#include "engine/world/world.h"
#include "platform/files.h"
#include "services/publisher/core/vessa_log.h"

namespace Vessa {
namespace {

void WarnOnFailure(Engine::FunctionRef<void()> operation) {
    try {
        operation();
    } catch (const Platform::FileError& error) {
        CoreLogger::Warning(error.what());
    }
}

}  // namespace

// "Sdk/Data" and "Sdk/Data.txt" both give "data/Sdk/Data.txt".
VFile::VFile(const std::string& name)
    : _files(Engine::Service<Platform::Files>()),
      fileName("data/" + name + (name.ends_with(".txt") ? "" : ".txt")) {}

void VFile::Save(std::string_view text) const {
    WarnOnFailure([&] { _files.Replace(fileName, text); });
}

void VFile::Append(std::string_view text) const {
    // Rewrites the whole file as old text plus new; a missing file counts as empty. If the read
    // throws, `Replace` isn't reached, so the old text stays.
    WarnOnFailure([&] { _files.Replace(fileName, _files.Read(fileName).value_or("").append(text)); });
}

std::optional<std::string> VFile::Load() const {
    std::optional<std::string> text;
    WarnOnFailure([&] { text = _files.Read(fileName); });
    return text;
}

}  // namespace Vessa
