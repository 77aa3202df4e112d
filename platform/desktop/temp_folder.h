#pragma once

#include <string>
#include <string_view>

namespace Platform::Desktop {

/// A new empty folder that is removed with all in it when this ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }
    /// Makes the folders on the way.
    void Write(const std::string& file, std::string_view bytes) const;

private:
    std::string _path;
};

}  // namespace Platform::Desktop
