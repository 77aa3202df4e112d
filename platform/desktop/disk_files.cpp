/*
 * Keeps the game's files in a data folder so that they survive a power cut. A file's bytes and its
 * name reach the disk separately: `Write` syncs the bytes, while `Rename` and `Remove` sync the
 * folder that holds the name. A missing file is an ordinary answer, and other failures throw
 * through `Fail` with the path and the system's reason.
 */
#include "platform/desktop/disk_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Desktop {

namespace fs = std::filesystem;

namespace {

// The default argument reads `errno` at the call, before building the message can change it. A
// full disk or a spent quota has its own exception, so callers can tell it apart.
[[noreturn]] void Fail(std::string_view path, int error = errno) {
    const std::string message = std::string(path) + ": " + std::generic_category().message(error);
    if (error == ENOSPC || error == EDQUOT) throw DiskFullError(message);
    throw FileError(message);
}

/// A path, joined on the stack as `fs::path`'s `/` joins it: the game saves several times a minute, and
/// each save names its files a few times over.
class Path {
public:
    Path(std::string_view folder, std::string_view file) {
        // An absolute file stands alone. Otherwise "/d" and "a" give "/d/a", and so do "/d/" and
        // "a".
        if (folder.empty() || file.starts_with('/')) {
            Set(file);
        } else {
            Set(folder, folder.ends_with('/') ? "" : "/", file);
        }
    }

    /// The folder that holds it, as `fs::path::parent_path` has it.
    Path Parent() const {
        std::string_view path = View();
        const size_t slash = path.find_last_of('/');
        if (slash == std::string_view::npos) return Path({}, {});
        path = path.substr(0, slash);
        while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
        // "/a" leaves nothing before its slash, so its parent is "/". "a//b" gives "a", and a bare
        // "a" gave an empty path above.
        return Path({}, path.empty() ? "/" : path);
    }

    // An empty `_long` means that the path is in `_short`. The pointer is worked out at each call,
    // so a copied `Path` never points into the one it came from.
    const char* CString() const { return _long.empty() ? _short.data() : _long.c_str(); }
    std::string_view View() const { return _long.empty() ? std::string_view(_short.data(), _size) : _long; }

private:
    void Set(std::string_view first, std::string_view second = {}, std::string_view third = {}) {
        _size = first.size() + second.size() + third.size();
        // `>=` keeps room for the closing zero: with a `PATH_MAX` of 4096, 4095 characters still
        // fit.
        if (_size >= _short.size()) {  // longer than any path the system takes, so its error is given
            _long = std::string(first).append(second).append(third);
            return;
        }
        char* end = std::ranges::copy(first, _short.data()).out;
        end = std::ranges::copy(second, end).out;
        end = std::ranges::copy(third, end).out;
        *end = '\0';
    }

    std::array<char, PATH_MAX> _short{};
    size_t _size = 0;
    std::string _long;
};

// Owns a descriptor for as long as it lives, but merely refers to the path, which must outlive it.
// A temporary path will do if the whole use is one expression, as in `ReadInto`. Child programs
// don't inherit the descriptor.
class OpenFile {
public:
    OpenFile(const Path& path, int flags)
        : _path(path), _descriptor(open(_path.CString(), flags | O_CLOEXEC, 0666)) {
        if (_descriptor < 0) Fail(_path.View());
    }
    // A copy would close the same descriptor a second time, when it might already belong to
    // another file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    /// Into `bytes`, whose memory is kept.
    void ReadAll(std::string& bytes) const {
        bytes.clear();
        std::array<char, 16384> chunk{};
        // A count of 0 is the end of the file. A signal may interrupt a read, which is then
        // repeated.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, chunk.data(), chunk.size()))) {
            if (count < 0) Fail(_path.View());
            bytes.append(chunk.data(), static_cast<size_t>(count));
        }
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
            if (count < 0) Fail(_path.View());
            // The system may take fewer bytes than it is offered, so the rest goes round again.
            bytes.remove_prefix(static_cast<size_t>(count));
        }
    }

    void Sync() const {
        if (fsync(_descriptor) != 0 && errno != EINVAL) Fail(_path.View());  // some file systems can't
    }

private:
    const Path& _path;
    int _descriptor;
};

/// A file's name belongs to its folder, and reaches the disk with that.
void SyncName(const Path& path) {
    OpenFile(path.Parent(), O_RDONLY | O_DIRECTORY).Sync();
}

void SyncName(const fs::path& path) {
    SyncName(Path({}, path.native()));
}

// Makes the missing parents first, and stops at a folder that exists or at the empty start of a
// relative path. Each new folder's name is synced before one is made inside it.
void MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return;
    MakeFolders(folder.parent_path());
    fs::create_directory(folder, error);
    if (error) Fail(folder.native(), error.value());
    // A bare relative name has no parent part to open, so the path is made absolute first.
    SyncName(fs::absolute(folder));
}

bool IsFolder(const Path& path) {
    struct stat status{};
    return stat(path.CString(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// Just the two errors that mean absence give false. Others, such as a denied permission, throw, so
// a save that can't be reached isn't taken for one that was never made.
bool DiskFiles::Exists(const std::string& file) {
    const Path path(_dataFolder, file);
    struct stat status{};
    if (stat(path.CString(), &status) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    Fail(path.View());
}

std::optional<std::string> DiskFiles::Read(const std::string& file) {
    std::string bytes;
    if (!DiskFiles::ReadInto(file, bytes)) return std::nullopt;
    return bytes;
}

bool DiskFiles::ReadInto(const std::string& file, std::string& bytes) {
    // Cleared before the check, so a missing file doesn't leave the caller with the last one's
    // bytes.
    bytes.clear();
    if (!DiskFiles::Exists(file)) return false;
    OpenFile(Path(_dataFolder, file), O_RDONLY).ReadAll(bytes);
    return true;
}

// Overwrites in place, so a failure midway leaves a file cut short. The folder is checked with a
// plain `stat` first, which spares the usual save the costlier `fs::path`.
void DiskFiles::Write(const std::string& file, std::string_view bytes) {
    const Path path(_dataFolder, file);
    if (const Path folder = path.Parent(); !folder.View().empty() && !IsFolder(folder))
        MakeFolders(fs::path(folder.View()));
    const OpenFile opened(path, O_WRONLY | O_CREAT | O_TRUNC);
    opened.WriteAll(bytes);
    opened.Sync();
}

void DiskFiles::MakeFolder(const std::string& folder) {
    MakeFolders(fs::path(_dataFolder) / folder);
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    const Path source(_dataFolder, from);
    const Path target(_dataFolder, to);
    // An existing target is replaced in one step: a reader finds the old file or the new one,
    // never a mixture.
    if (rename(source.CString(), target.CString()) != 0) Fail(source.View());
    SyncName(target);
}

void DiskFiles::Remove(const std::string& file) {
    const Path path(_dataFolder, file);
    if (unlink(path.CString()) == 0) {
        SyncName(path);
    } else if (errno != ENOENT) {
        Fail(path.View());
    }
}

}  // namespace Platform::Desktop
