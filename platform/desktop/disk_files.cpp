#include "platform/desktop/disk_files.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace Platform::Desktop {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const fs::path& path, int error = errno) {
    const std::string message = path.string() + ": " + std::generic_category().message(error);
    if (error == ENOSPC || error == EDQUOT) throw DiskFullError(message);
    throw FileError(message);
}

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_descriptor < 0) Fail(_path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> chunk{};
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, chunk.data(), chunk.size()))) {
            if (count < 0) Fail(_path);
            bytes.append(chunk.data(), static_cast<size_t>(count));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
            if (count < 0) Fail(_path);
            bytes.remove_prefix(static_cast<size_t>(count));
        }
    }

    void Sync() const {
        if (fsync(_descriptor) != 0 && errno != EINVAL) Fail(_path);  // some file systems can't
    }

private:
    fs::path _path;
    int _descriptor;
};

/// A file's name belongs to its folder, and reaches the disk with that.
void SyncName(const fs::path& path) {
    OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return;
    MakeFolders(folder.parent_path());
    fs::create_directory(folder, error);
    if (error) Fail(folder, error.value());
    SyncName(fs::absolute(folder));
}

}  // namespace

bool DiskFiles::Exists(const std::string& file) {
    const fs::path path = fs::path(_dataFolder) / file;
    std::error_code error;
    const bool exists = fs::exists(path, error);
    if (error) Fail(path, error.value());
    return exists;
}

std::optional<std::string> DiskFiles::Read(const std::string& file) {
    if (!DiskFiles::Exists(file)) return std::nullopt;
    return OpenFile(fs::path(_dataFolder) / file, O_RDONLY).ReadAll();
}

void DiskFiles::Write(const std::string& file, std::string_view bytes) {
    const fs::path path = fs::path(_dataFolder) / file;
    MakeFolders(path.parent_path());
    const OpenFile opened(path, O_WRONLY | O_CREAT | O_TRUNC);
    opened.WriteAll(bytes);
    opened.Sync();
}

void DiskFiles::MakeFolder(const std::string& folder) {
    MakeFolders(fs::path(_dataFolder) / folder);
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    const fs::path source = fs::path(_dataFolder) / from;
    const fs::path target = fs::path(_dataFolder) / to;
    if (rename(source.c_str(), target.c_str()) != 0) Fail(source);
    SyncName(target);
}

void DiskFiles::Remove(const std::string& file) {
    const fs::path path = fs::path(_dataFolder) / file;
    if (unlink(path.c_str()) == 0) {
        SyncName(path);
    } else if (errno != ENOENT) {
        Fail(path);
    }
}

}  // namespace Platform::Desktop
