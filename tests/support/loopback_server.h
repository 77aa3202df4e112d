#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// An HTTP server on a free port of this machine, for as long as it lives.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< the path and the query, as they were sent
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        bool isHeld = false;  ///< not sent until `Release`, or the server's end
    };
    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// Without a handler, every answer is an empty success.
    explicit LoopbackServer(Handler handler = {});
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>"
    std::string Url() const;
    void SetHandler(Handler handler);
    /// Sends the replies that are being held.
    void Release();

    std::vector<Request> Requests() const;
    /// Blocks until that many requests have come in all; false if they haven't after `seconds`.
    [[nodiscard]] bool AwaitRequests(size_t count, double seconds = 20) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Testing
