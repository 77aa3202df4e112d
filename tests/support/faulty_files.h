#pragma once

#include <atomic>

#include "platform/desktop/disk_files.h"

namespace Testing {

/// Says which file operation goes wrong. For n = 1, 2...: `Arm`, act, `Disarm`, until it wasn't reached.
class FileFaults {
public:
    enum class Kind {
        Error,     ///< that one operation fails; a write leaves half its bytes
        PowerCut,  ///< the same, and no later operation has any effect
        DiskFull,  ///< from that one on, every write fails and leaves half its bytes, until `Disarm`
        Slow,      ///< that one operation waits for `Disarm`, as a busy disk holds a sync, and then works
    };

    /// The `nth` operation from now goes wrong, counting from 1.
    void Arm(int nth, Kind kind = Kind::Error);
    /// Makes all work again. True if the fault was reached.
    bool Disarm();

private:
    friend class FaultyFiles;

    std::atomic<int> _nth = 0;
    std::atomic<int> _count = 0;
    std::atomic<Kind> _kind = Kind::Error;
};

/// Real files, with the faults that a test asks for.
class FaultyFiles final : public Platform::Desktop::DiskFiles {
public:
    FaultyFiles(std::string dataFolder, FileFaults& faults)
        : DiskFiles(std::move(dataFolder)), _faults(faults) {}

    bool Exists(const std::string& file) override;
    std::optional<std::string> Read(const std::string& file) override;
    bool ReadInto(const std::string& file, std::string& bytes) override;
    void Write(const std::string& file, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& file) override;

private:
    /// Counts an operation, and throws if it is to fail.
    void Begin(const std::string& file, std::optional<std::string_view> bytesToWrite = {});

    FileFaults& _faults;
};

}  // namespace Testing
