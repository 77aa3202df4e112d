#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"

/// Imports a grid of a spreadsheet, whose first row names the fields, from the "spreadsheetUrl" host.
///
/// Downloads run on the `Invoker` and call back in a later frame. One that fails is logged, calls nothing
/// and leaves the cache files as they are.
namespace Orbkit::GoogleSheetHelper {

using TextCallback = std::function<void(const std::string&)>;

Job GetSheetTSVText(std::string_view sheetId, std::string_view gridId, TextCallback callback);

/// One object for each row after the first, of the row's non-empty cells as texts. Of two columns with the
/// same header the later holds.
std::string ConvertTSVTextToJsonListObject(std::string_view tsvText);

/// Does nothing for an empty path, and makes no folder. A failure is logged.
bool TryWriteTextToFile(const std::string& path, std::string_view text);

/// Downloads and converts a grid, writes the cache files that have a path, and hands over the JSON text.
Job GetSheetJsonText(std::string_view sheetId, std::string_view gridId, TextCallback callback,
                     std::string tsvCachePath, std::string jsonCachePath);

/// Fills one new record for each row, turning texts into what the fields hold. False, with a warning in the
/// log, if a cell doesn't suit its field.
bool ReadRows(const std::string& jsonText, const TypeInfo& type, FunctionRef<void*()> addRecord);

/// The same as `GetSheetJsonText`, but the callback gets the rows as records.
template <Record T>
Job GetConfig(std::string_view sheetId, std::string_view gridId, std::function<void(std::vector<T>)> callback,
              std::string tsvCachePath = {}, std::string jsonCachePath = {}) {
    const auto read = [callback = std::move(callback)](const std::string& jsonText) {
        std::vector<T> records;
        if (callback && ReadRows(jsonText, TypeOf<T>(), [&] { return &records.emplace_back(); })) {
            callback(std::move(records));
        }
    };
    return GetSheetJsonText(sheetId, gridId, read, std::move(tsvCachePath), std::move(jsonCachePath));
}

}  // namespace Orbkit::GoogleSheetHelper
