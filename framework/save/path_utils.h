#pragma once

#include <string>
#include <string_view>

/// The folders within the app's data folder.
namespace Orbkit::PathUtils {

inline constexpr std::string_view DOWNLOAD_FOLDER_NAME = "Download";
inline constexpr std::string_view SAVE_FOLDER_NAME = "Save";
inline constexpr std::string_view SCREENSHOT_FOLDER_NAME = "Screenshot";

/// Throws `Platform::FileError` if it is to be made and can't be.
std::string GetSaveFolderPath(bool autoCreate = true);

}  // namespace Orbkit::PathUtils
