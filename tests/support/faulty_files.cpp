/*
 * Passes file operations on to the real disk, but first counts them in `Begin`, which fails or
 * delays those that the armed fault covers. The counters are atomic, so a test may arm and disarm
 * while another thread works on files.
 */
#include "tests/support/faulty_files.h"

#include <chrono>
#include <thread>

namespace Testing {

void FileFaults::Arm(int nth, Kind kind) {
    _count = 0;
    _kind = kind;
    // Set last, because a number above 0 switches the fault on; the count and the kind must be
    // ready by then.
    _nth = nth;
}

bool FileFaults::Disarm() {
    // The 0 also releases an operation that is waiting in `Begin`.
    const int nth = _nth.exchange(0);
    return nth > 0 && _count >= nth;
}

void FaultyFiles::Begin(const std::string& file, std::optional<std::string_view> bytesToWrite) {
    const int nth = _faults._nth;
    const int count = ++_faults._count;
    // With `nth` 3, operations 1 and 2 pass. An `Error` hits just the third; the other kinds go on
    // to the code below from the third on.
    if (nth == 0 || count < nth || (count > nth && _faults._kind == FileFaults::Kind::Error)) return;
    if (_faults._kind == FileFaults::Kind::Slow) {
        // Long enough for any test to disarm it; a test that waits for the operation instead fails.
        constexpr auto Longest = std::chrono::seconds(10);
        const auto start = std::chrono::steady_clock::now();
        while (count == nth && _faults._nth != 0 && std::chrono::steady_clock::now() - start < Longest)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    if (_faults._kind == FileFaults::Kind::DiskFull) {
        if (!bytesToWrite) return;
        DiskFiles::Write(file, bytesToWrite->substr(0, bytesToWrite->size() / 2));
        throw Platform::DiskFullError(file + ": no space left on the device");
    }
    // After a power cut, later writes leave nothing at all. The qualified call goes straight to
    // the disk, without being counted again.
    if (count == nth && bytesToWrite)
        DiskFiles::Write(file, bytesToWrite->substr(0, bytesToWrite->size() / 2));
    throw Platform::FileError(file + ": the disk failed");
}

bool FaultyFiles::Exists(const std::string& file) {
    Begin(file);
    return DiskFiles::Exists(file);
}

std::optional<std::string> FaultyFiles::Read(const std::string& file) {
    Begin(file);
    return DiskFiles::Read(file);
}

bool FaultyFiles::ReadInto(const std::string& file, std::string& bytes) {
    Begin(file);
    return DiskFiles::ReadInto(file, bytes);
}

void FaultyFiles::Write(const std::string& file, std::string_view bytes) {
    Begin(file, bytes);
    DiskFiles::Write(file, bytes);
}

void FaultyFiles::Rename(const std::string& from, const std::string& to) {
    Begin(from);
    DiskFiles::Rename(from, to);
}

void FaultyFiles::Remove(const std::string& file) {
    Begin(file);
    DiskFiles::Remove(file);
}

}  // namespace Testing
