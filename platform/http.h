#pragma once

#include <map>
#include <stop_token>
#include <string>

namespace Platform {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;  ///< must begin with "http://" or "https://"
    std::map<std::string, std::string> headers;
    std::string body;
    double timeoutSeconds = 100;  ///< for the whole exchange, by the device's clock
};

struct HttpResponse {
    bool IsSuccess() const { return status >= 200 && status < 300; }

    int status = 0;  ///< 0 if no complete answer came
    std::string body;
    std::string error;  ///< what went wrong, unless it is a success
};

/// An HTTP client that verifies certificates. Any number of threads may use it at once.
class Http {
public:
    virtual ~Http() = default;

    /// Blocks until the answer, the timeout or `abort`. A failure is neither thrown nor logged.
    virtual HttpResponse Send(const HttpRequest& request, std::stop_token abort = {}) = 0;
};

/// Percent-encodes a text for use as one segment or query value of an address. Throws `std::runtime_error` if
/// the desktop's HTTP library can't be loaded.
std::string EscapeForUrl(std::string_view text);

}  // namespace Platform
