#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

/// The message names the file and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The disk or the player's share of it has no room: the same write may work once room is made.
struct DiskFullError : FileError {
    using FileError::FileError;
};

/// The files of the app's data folder, by their paths within it (an absolute path stands for itself).
/// Every operation throws `FileError` if it fails, and has reached the disk when it returns. Any thread may
/// call, but one file is for one thread at a time.
class Files {
public:
    virtual ~Files() = default;

    virtual const std::string& DataFolder() const = 0;

    virtual bool Exists(const std::string& file) = 0;
    /// Nothing if there is no such file.
    virtual std::optional<std::string> Read(const std::string& file) = 0;
    /// The same into `bytes`, reusing its memory, for a file that is read again and again. False, and
    /// `bytes` empty, if there is no such file.
    virtual bool ReadInto(const std::string& file, std::string& bytes) = 0;
    /// Makes the folders on the way. A failure can leave a part of the bytes in the file.
    virtual void Write(const std::string& file, std::string_view bytes) = 0;
    /// With those on the way, unless it is there.
    virtual void MakeFolder(const std::string& folder) = 0;
    /// Atomic; replaces `to` if it exists.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Does nothing if there is no such file.
    virtual void Remove(const std::string& file) = 0;

    /// Whatever happens meanwhile, the file holds either its old bytes or all the new ones.
    void Replace(const std::string& file, std::string_view bytes);
};

}  // namespace Platform
