#pragma once

#include <string>
#include <vector>

#include "framework/util/sheets/google_sheet_helper.h"

namespace Orbkit {

/// The base of a configuration asset whose records come from a grid of a spreadsheet.
template <Record T>
class GoogleSheetConfigSO : public AssetBase {
public:
    static void Describe(Type<GoogleSheetConfigSO>& type) {
        type.Field("_sheetId", &GoogleSheetConfigSO::_sheetId);
        type.Field("_gridId", &GoogleSheetConfigSO::_gridId);
        type.Field("_tsvCachePath", &GoogleSheetConfigSO::_tsvCachePath);
        type.Field("_jsonCachePath", &GoogleSheetConfigSO::_jsonCachePath);
        type.Field("_datas", &GoogleSheetConfigSO::_datas);
    }

    GoogleSheetConfigSO() = default;
    GoogleSheetConfigSO(const GoogleSheetConfigSO&) = delete;
    GoogleSheetConfigSO& operator=(const GoogleSheetConfigSO&) = delete;
    ~GoogleSheetConfigSO() { _import.Cancel(); }

    const std::vector<T>& Datas() const { return _datas; }

    /// Replaces the records with the grid's, if and when they arrive.
    Job Import() {
        _import.Cancel();
        const auto take = [this](std::vector<T> records) { _datas = std::move(records); };
        _import = GoogleSheetHelper::GetConfig<T>(_sheetId, _gridId, take, _tsvCachePath, _jsonCachePath);
        return _import;
    }

private:
    std::string _sheetId;
    std::string _gridId;
    std::string _tsvCachePath;
    std::string _jsonCachePath;
    std::vector<T> _datas;
    Job _import;
};

}  // namespace Orbkit
