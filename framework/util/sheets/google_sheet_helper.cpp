#include "framework/util/sheets/google_sheet_helper.h"

#include <boost/algorithm/string/replace.hpp>
#include <nlohmann/json.hpp>

#include "framework/util/invoker.h"
#include "framework/util/string_extension.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/send_async.h"

namespace Orbkit::GoogleSheetHelper {
namespace {

Task<> Download(std::string url, TextCallback callback) {
    const Platform::HttpResponse response = co_await Platform::SendAsync({.url = url});
    if (!response.IsSuccess()) {
        Log::Warning("The spreadsheet {} couldn't be downloaded: {}", url, response.error);
    } else if (callback) {
        callback(response.body);
    }
}

/// A cell is taken as a text where the field can use one, and else as the value that it spells: 12, TRUE.
void ReadCell(const Json& cell, const FieldInfo& field, void* record) {
    const auto read = [&](const Json& value, bool isStoredRecord) {
        const ReadContext context{.place = field.name, .isStoredRecord = isStoredRecord};
        field.Edit(record, [&](void* target) { field.type->read(Source(value, context), target); });
    };
    try {
        read(cell, false);
    } catch (const ContentError&) {
        read(ParseJson(ToLower(cell.get_ref<const std::string&>()), field.name), true);
    }
}

}  // namespace

Job GetSheetTSVText(std::string_view sheetId, std::string_view gridId, TextCallback callback) {
    std::string url = fmt::format("{}/spreadsheets/d/{}/export?gid={}&format=tsv",
                                  Service<Platform::Network>().GetHosts().spreadsheetUrl,
                                  Platform::EscapeForUrl(sheetId), Platform::EscapeForUrl(gridId));
    return Invoker::I().Run(Download(std::move(url), std::move(callback)));
}

std::string ConvertTSVTextToJsonListObject(std::string_view tsvText) {
    std::string text(tsvText);
    boost::replace_all(text, "\r\n", "\n");
    std::ranges::replace(text, '\r', '\n');
    const std::vector<std::string_view> lines = Split(text, '\n');
    const std::vector<std::string_view> headers = Split(lines.front(), '\t');

    Json rows = Json::array();
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        Json& row = rows.emplace_back(Json::object());
        for (size_t i = 0; i < std::min(headers.size(), cells.size()); ++i) {
            if (!cells[i].empty()) row[std::string(headers[i])] = cells[i];
        }
    }
    return rows.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool TryWriteTextToFile(const std::string& path, std::string_view text) {
    if (path.empty()) return false;
    try {
        auto& files = Service<Platform::Files>();
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        if (!files.Exists(folder)) throw Platform::FileError(folder + ": there is no such folder");
        files.Replace(path, text);
        return true;
    } catch (const Platform::FileError& error) {
        Log::Warning("A spreadsheet's cache couldn't be written: {}", error.what());
        return false;
    }
}

Job GetSheetJsonText(std::string_view sheetId, std::string_view gridId, TextCallback callback,
                     std::string tsvCachePath, std::string jsonCachePath) {
    return GetSheetTSVText(sheetId, gridId,
                           [callback = std::move(callback), tsvPath = std::move(tsvCachePath),
                            jsonPath = std::move(jsonCachePath)](const std::string& tsvText) {
                               TryWriteTextToFile(tsvPath, tsvText);
                               const std::string jsonText = ConvertTSVTextToJsonListObject(tsvText);
                               TryWriteTextToFile(jsonPath, jsonText);
                               if (callback) callback(jsonText);
                           });
}

bool ReadRows(const std::string& jsonText, const TypeInfo& type, FunctionRef<void*()> addRecord) {
    try {
        for (const Json& row : ParseJson(jsonText, type.name)) {
            void* record = addRecord();
            for (const FieldInfo& field : type.fields) {
                if (row.contains(field.name)) ReadCell(row.at(field.name), field, record);
            }
        }
        return true;
    } catch (const ContentError& error) {
        Log::Warning("A spreadsheet's row is no {}: {}", type.name, error.what());
        return false;
    }
}

}  // namespace Orbkit::GoogleSheetHelper
