/*
 * Turns records into request bodies and posts them to the collector. `LogWrapper::Post` does the
 * shared steps and blocks, while the derived types supply the path, the body and the reading of
 * the answer. `Send` moves that work to the thread pool and drops the result, so a caller that
 * wants to try again has to call `Post` itself and keep its records until it returns true.
 */
#include "services/publisher/upload/log_wrappers.h"

#include "platform/network.h"
#include "services/publisher/actions/requests.h"
#include "services/publisher/actions/v_thread_pool.h"
#include "services/publisher/config/config_models.h"
#include "services/publisher/core/json_util.h"
#include "services/publisher/core/v_sdk_exception.h"
#include "services/publisher/core/vessa_log.h"
#include "services/publisher/facts/v_device_info_repo.h"

namespace Vessa {

using namespace Engine;

namespace {

constexpr double TimeoutSeconds = 60;

struct MessageProcessErrorInfo {
    static void Describe(Type<MessageProcessErrorInfo>& type) {
        type.Field("exception", &MessageProcessErrorInfo::exception);
        type.Field("data", &MessageProcessErrorInfo::data);
    }

    std::string exception;
    std::string data;
};

struct BatchProcessResponse {
    static void Describe(Type<BatchProcessResponse>& type) {
        type.Field("successCount", &BatchProcessResponse::successCount);
        type.Field("failCount", &BatchProcessResponse::failCount);
        type.Field("errors", &BatchProcessResponse::errors);
    }

    // Optional, so that an answer with neither count can be told from one that counts zero.
    std::optional<int> successCount;
    std::optional<int> failCount;
    std::vector<MessageProcessErrorInfo> errors;
};

void LogRefusal(const std::string& what, const std::string& why) {
    AnalyticLogger::Error(what + " has been sent failed with the response of: " + why);
}

void PostInBackground(const auto& wrapper) {
    // The wrapper is copied, as the caller's may be gone when the task runs.
    // `Collector::Current()` is evaluated in the capture, thus on the calling thread and not on
    // the pool's.
    VThreadPool::Instance().Run([wrapper, collector = Collector::Current()] { wrapper.Post(collector); });
}

}  // namespace

Collector Collector::Current() {
    return {VContext::Current(), Service<Platform::Network>().GetHosts().collectorUrl};
}

bool LogWrapper::Post(const Collector& collector) const {
    try {
        std::string response =
            PostJson(collector.context, UrlOf(collector.host, Path()), Body(), TimeoutSeconds);
        // A trailing line break would defeat the exact comparison in
        // `DataWrapper::ValidateResponse`. The `unsigned char` parameter matters too:
        // `std::iscntrl` is undefined for negative values.
        std::erase_if(response, [](unsigned char c) { return std::iscntrl(c); });
        return ValidateResponse(response);
    } catch (const VSdkException&) {
        // Counts as not accepted, so a batch stays queued. Exceptions of other types pass through
        // to the caller.
        return false;
    }
}

void DataWrapper::Describe(Type<DataWrapper>& type) {
    type.Field("data", &DataWrapper::data);
    type.Field("clientSendTime", &DataWrapper::clientSendTime);
    type.Field("event", &DataWrapper::event);
    type.Field("packageName", &DataWrapper::packageName);
    type.Field("platform", &DataWrapper::platform);
}

DataWrapper::DataWrapper(std::string recordText, const IFlexLog& record)
    : clientSendTime(record.CreatedTime()),
      event(record.Event()),
      packageName(VDeviceInfoRepo::Instance().PackageName),
      platform(VDeviceInfoRepo::Platform) {
    // Assigned here because `data` belongs to the base, which an initialiser list can't reach
    // into.
    data = std::move(recordText);
}

void DataWrapper::Send() const {
    if (!AnalyticConfigs::Instance().vCoreAnalyticShouldNotSendLogToServer) PostInBackground(*this);
}

std::string DataWrapper::Body() const {
    return JsonUtil::ToJson(*this);
}

bool DataWrapper::ValidateResponse(const std::string& response) const {
    const bool isAccepted = response == "Request processed successfully.";
    if (!isAccepted) LogRefusal(event, response);
    return isAccepted;
}

BatchWrapper::BatchWrapper(const std::vector<DataWrapper>& records) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const DataWrapper& record : records) texts.push_back(JsonUtil::ToJson(record));
    data = JsonUtil::ToJson(texts);
}

void BatchWrapper::Send() const {
    PostInBackground(*this);
}

bool BatchWrapper::ValidateResponse(const std::string& response) const {
    const auto answer = JsonUtil::TryFromJson<BatchProcessResponse>(response);
    // One count is enough for acceptance, even if some records failed. With a `successCount` of 3
    // and a `failCount` of 2 this returns true: the listed errors are logged, and `LogSendService`
    // forgets all five records. An unreadable answer returns false, and the batch is offered
    // again.
    if (!answer || (!answer->successCount && !answer->failCount)) return false;
    for (const MessageProcessErrorInfo& error : answer->errors) LogRefusal(error.data, error.exception);
    return true;
}

}  // namespace Vessa
