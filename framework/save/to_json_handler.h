#pragma once

#include <string>

#include "framework/save/saveable.h"

namespace Orbkit {

/// Turns a record into the text that the save file holds.
class IToJsonHandler {
public:
    virtual ~IToJsonHandler() = default;
    /// The text is in the writer's memory, which the next record written there reuses.
    virtual const std::string& ToJson(RecordView data, JsonWriter& writer) const = 0;
    std::string ToJson(RecordView data) const {
        JsonWriter writer;
        return ToJson(data, writer);
    }
};

/// Writes a record's fields, but not its properties.
class DefaultToJsonHandler final : public IToJsonHandler {
public:
    using IToJsonHandler::ToJson;
    const std::string& ToJson(RecordView data, JsonWriter& writer) const override {
        return WriteStored(writer, *data.type, data.value, Properties::Skip);
    }
};

}  // namespace Orbkit

namespace Qelta::Game {

/// Writes a record's fields and properties. Start-up installs it before the save file is loaded.
class GeneralJsonHandler final : public IToJsonHandler {
public:
    using IToJsonHandler::ToJson;
    const std::string& ToJson(RecordView data, JsonWriter& writer) const override {
        return WriteStored(writer, *data.type, data.value);
    }
};

}  // namespace Qelta::Game
