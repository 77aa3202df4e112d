#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/http.h"
#include "services/publisher/actions/v_action.h"

namespace Platform {
class Files;
}

namespace Vessa {

/// A path on one of the platform's hosts. Without a host it is empty, and a request to it fails at once.
std::string UrlOf(std::string_view host, std::string_view path);

/// One exchange, which blocks the thread that invokes it. It is done only if it succeeds. Set the fields
/// before it runs, and read the result once it is done.
class HttpRequest final : public StartAction {
public:
    using Method = Platform::HttpRequest::Method;

    explicit HttpRequest(VContext context = VContext::Current()) : StartAction(std::move(context)) {}

    void Invoke() override;
    const std::optional<std::string>& InvokeAndGet();

    std::map<std::string, std::string> Headers;
    std::string JsonBody;
    Method RequestType = Method::Get;
    double Timeout = 100;  ///< seconds
    std::string URL;
    std::optional<std::string> Result;
};

/// Posts JSON and returns the answer, which isn't empty. Throws what went wrong.
std::string PostJson(const VContext& context, std::string url, std::string body, double timeoutSeconds = 100);

/// Finds out whether the internet answers. Made on the main thread.
class NetCheckRequest final : public StartAction {
public:
    explicit NetCheckRequest(int timeoutMs = 10'000);

    void Invoke() override;

    int TimeoutMs;
    /// A site that is within reach where the device's language is spoken; none, if the SDK has no hosts.
    std::string url;
    std::atomic<bool> Result = false;
};

/// Downloads into a file of the data folder, which is replaced only by a whole download. Made on the main
/// thread.
class FileGetRequest final : public StartAction {
public:
    FileGetRequest(std::string from, std::string to);

    void Invoke() override;

    const std::string url;
    const std::string destination;
    std::atomic<int> progress = 0;  ///< percent; the platform hands over a body in one piece

private:
    Platform::Files& _files;
};

}  // namespace Vessa
