#pragma once

#include <string>

#include "framework/save/saveable.h"

namespace Orbkit {

/// Turns a record into the text that the save file holds.
class IToJsonHandler {
public:
    virtual ~IToJsonHandler() = default;
    virtual std::string ToJson(RecordView data) const = 0;
};

/// Writes a record's fields, but not its properties.
class DefaultToJsonHandler final : public IToJsonHandler {
public:
    std::string ToJson(RecordView data) const override {
        return WriteStored(*data.type, data.value, Properties::Skip);
    }
};

}  // namespace Orbkit

namespace Qelta::Game {

/// Writes a record's fields and properties. Start-up installs it before the save file is loaded.
class GeneralJsonHandler final : public IToJsonHandler {
public:
    std::string ToJson(RecordView data) const override { return WriteStored(*data.type, data.value); }
};

}  // namespace Qelta::Game
