#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/publisher/actions/v_action.h"
#include "services/publisher/records/basic_log.h"

namespace Vessa {

/// The way to the publisher's collector: gathered on the main thread, and good on any.
struct Collector {
    static Collector Current();

    VContext context;
    std::string host;
};

/// The body of a request to the collector.
struct LogWrapper {
    virtual ~LogWrapper() = default;

    /// Blocks until the collector has answered. False if it didn't take the request. Any thread may call.
    bool Post(const Collector& collector) const;

    std::string data;

private:
    virtual std::string_view Path() const = 0;
    virtual std::string Body() const = 0;
    /// Logs what the collector complains of. False if the answer isn't one of acceptance.
    virtual bool ValidateResponse(const std::string& response) const = 0;
};

/// One record; `data` is its JSON text.
struct DataWrapper final : LogWrapper {
    static void Describe(Engine::Type<DataWrapper>& type);

    DataWrapper() = default;
    DataWrapper(std::string recordText, const IFlexLog& record);

    /// Posts it now, on another thread and only once, unless the configuration forbids direct posts.
    void Send() const;
    /// The text holds the record's unique id.
    bool operator==(const DataWrapper& other) const { return data == other.data; }

    int64_t clientSendTime = 0;
    std::string event;
    std::string packageName;
    std::string platform;

private:
    std::string_view Path() const override { return "/event-log-v2"; }
    std::string Body() const override;
    bool ValidateResponse(const std::string& response) const override;
};

/// Many records; `data` is a JSON array of strings, each the JSON text of a `DataWrapper`.
struct BatchWrapper final : LogWrapper {
    explicit BatchWrapper(const std::vector<DataWrapper>& records);

    /// Posts it now, on another thread and only once.
    void Send() const;

private:
    std::string_view Path() const override { return "/batch/event-log-v2"; }
    std::string Body() const override { return data; }
    bool ValidateResponse(const std::string& response) const override;
};

}  // namespace Vessa
