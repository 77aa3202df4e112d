/*
 * Performs blocking HTTP exchanges, meant for the pool's threads. `Exchange` turns an unsuccessful
 * answer into an exception, which `Attempt` stores in the action, so `isDone` stays false after a
 * failure. `PostJson` throws that failure on to its caller. The net check and the download look up
 * their services when constructed, so that `Invoke` needs no lookup on another thread.
 */
#include "services/publisher/actions/requests.h"

#include <boost/beast/http/status.hpp>

#include "engine/world/world.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/network.h"
#include "services/publisher/core/v_sdk_exception.h"

namespace Vessa {
namespace {

using Engine::Service;

/// "NotFound"; the number, for a status without a name.
std::string StatusName(int code) {
    namespace http = boost::beast::http;
    const http::status status = http::int_to_status(static_cast<unsigned>(code));
    if (status == http::status::unknown) return std::to_string(code);
    std::string name(http::obsolete_reason(status));
    std::erase(name, ' ');
    return name;
}

/// The body of a successful answer.
std::string Exchange(const VContext& context, const Platform::HttpRequest& request) {
    Platform::HttpResponse response = context.http.Send(request, context.abort);
    if (response.IsSuccess()) return std::move(response.body);
    // Status 0 means that no answer came, so the transport's error is used. Otherwise the name and
    // the body are joined without a gap: 404 with the body "gone" gives "NotFoundgone".
    throw VSdkException(response.status == 0 ? response.error : StatusName(response.status) + response.body);
}

std::string WellKnownSite() {
    const Platform::Hosts& hosts = Service<Platform::Network>().GetHosts();
    if (hosts.collectorUrl.empty() && hosts.gatewayUrl.empty()) return "";
    const std::string& language = Service<Platform::Device>().Facts().language;
    if (language == "Persian") return "https://www.aparat.com";
    if (language.starts_with("Chinese")) return "https://www.baidu.com";
    return "https://www.wikipedia.org";
}

}  // namespace

std::string UrlOf(std::string_view host, std::string_view path) {
    // One trailing slash goes, as the path brings its own: "host/" and "/v1" give "host/v1".
    if (host.ends_with('/')) host.remove_suffix(1);
    return host.empty() ? "" : std::string(host).append(path);
}

void HttpRequest::Invoke() {
    Platform::HttpRequest request{
        .method = RequestType, .url = URL, .headers = Headers, .timeoutSeconds = Timeout};
    // A body of nothing but white space counts as none. `emplace` leaves a Content-Type that the
    // caller has set in `Headers`.
    if (JsonBody.find_first_not_of(" \t\r\n") != std::string::npos) {
        request.body = JsonBody;
        request.headers.emplace("Content-Type", "application/json; charset=utf-8");
    }
    // Clears the result of an earlier run, so that after a failure `InvokeAndGet` returns an empty
    // optional.
    Result.reset();
    // `isDone` is set after `Result` is written: a thread that sees the action done can read the
    // result.
    isDone = Attempt([&] { Result = Exchange(_context, request); });
}

const std::optional<std::string>& HttpRequest::InvokeAndGet() {
    Invoke();
    return Result;
}

std::string PostJson(const VContext& context, std::string url, std::string body, double timeoutSeconds) {
    HttpRequest request(context);
    request.RequestType = HttpRequest::Method::Post;
    request.URL = std::move(url);
    request.JsonBody = std::move(body);
    request.Timeout = timeoutSeconds;
    // An empty result means that `Attempt` has stored an exception, so there is one to rethrow.
    if (!request.InvokeAndGet()) std::rethrow_exception(request.Exception());
    if (request.Result->empty()) throw VSdkException("the answer is empty");
    return std::move(*request.Result);
}

NetCheckRequest::NetCheckRequest(int timeoutMs)
    : StartAction(VContext::Current()), TimeoutMs(timeoutMs), url(WellKnownSite()) {}

void NetCheckRequest::Invoke() {
    // Any status counts as being online, even 404 or 500. Dividing by 1000.0 keeps fractions: 1500
    // ms is 1.5 s, not 1.
    Result =
        _context.http.Send({.url = url, .timeoutSeconds = TimeoutMs / 1000.0}, _context.abort).status != 0;
    isDone = true;
}

FileGetRequest::FileGetRequest(std::string from, std::string to)
    : StartAction(VContext::Current()),
      url(std::move(from)),
      destination(std::move(to)),
      _files(Service<Platform::Files>()) {}

void FileGetRequest::Invoke() {
    isDone = Attempt([&] {
        // The download is an argument, so it is complete before `Replace` is called; if it throws,
        // the old file stays and `progress` isn't set to 100.
        _files.Replace(destination, Exchange(_context, {.url = url}));
        progress = 100;
    });
}

}  // namespace Vessa
