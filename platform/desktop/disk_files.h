/*
 * Keeps files under one data folder on disk, behind the `Files` interface. Its path is fixed at
 * construction.
 */
#pragma once

#include "platform/files.h"

namespace Platform::Desktop {

class DiskFiles : public Files {
public:
    // Only stores the path; the folder is neither made nor checked here.
    explicit DiskFiles(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

    // The reference is valid only as long as this object.
    const std::string& DataFolder() const override { return _dataFolder; }

    bool Exists(const std::string& file) override;
    std::optional<std::string> Read(const std::string& file) override;
    bool ReadInto(const std::string& file, std::string& bytes) override;
    void Write(const std::string& file, std::string_view bytes) override;
    void MakeFolder(const std::string& folder) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& file) override;

private:
    std::string _dataFolder;
};

}  // namespace Platform::Desktop
