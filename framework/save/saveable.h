#pragma once

#include <string>

#include "engine/content/stored_record.h"
#include "framework/prelude.h"

namespace Orbkit {

/// A borrowed record of any type that has a field table.
struct RecordView {
    template <Record T>
    RecordView(const T& record) : type(&ValueTypeOf<T>()), value(&record) {}
    template <Record T>
    RecordView(const T&& temporary) = delete;

    const ValueType* type;
    const void* value;
};

/// The owner of one record of the save file. It must be a component, or some other `Tracked`.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual std::string SaveKey() const = 0;
    /// Set by the owner, and cleared when the record has been written.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool isChanged) = 0;
    virtual RecordView GetData() const = 0;
    /// Takes the stored JSON text, or "" for the defaults. It throws for a text that it can't use, and is
    /// then called again with an older text, or with "".
    virtual void SetData(const std::string& data) = 0;
    virtual void OnAllDataLoaded() = 0;
};

/// The usual `ISaveable`, which leaves only `SaveKey` to write.
template <class SaveData>
class Saveable : public ISaveable {
public:
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool isChanged) override { _dataChanged = isChanged; }
    RecordView GetData() const override { return _saveData; }
    void SetData(const std::string& data) override {
        _saveData = data.empty() ? GetDefaultData() : FromJsonText<SaveData>(data);
    }
    void OnAllDataLoaded() override {}

protected:
    /// The record of a new player.
    virtual SaveData GetDefaultData() const { return {}; }

    const SaveData& Data() const { return _saveData; }

    /// The record, marked as changed.
    SaveData& EditData() {
        _dataChanged = true;
        return _saveData;
    }

    /// Stores a member's value if it differs, and says whether it did.
    template <class V>
    bool Change(V SaveData::* member, std::type_identity_t<V> value) {
        if (_saveData.*member == value) return false;
        EditData().*member = std::move(value);
        return true;
    }

private:
    SaveData _saveData{};
    bool _dataChanged = false;
};

}  // namespace Orbkit
