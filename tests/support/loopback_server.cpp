/*
 * Answers HTTP requests on a thread of its own, records them, and lets a test wait for them or
 * hold back replies. The server's threads and the test meet in `State`, under one mutex and one
 * condition variable. A request is recorded first, then given to the handler, and its reply may
 * then wait for `Release` or the destructor.
 */
#include "tests/support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace Testing {

struct LoopbackServer::State {
    // The handler runs with the mutex locked, so it must not call `SetHandler`, `Requests` or
    // `Release`, which lock it too.
    void Answer(const httplib::Request& in, httplib::Response& out) {
        std::unique_lock lock(mutex);
        requests.push_back({in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        const Reply reply = handler ? handler(requests.back()) : Reply{};
        changed.notify_all();
        // `seen` is the count when the wait begins, so an earlier `Release` doesn't count: with
        // `releases` at 2, the reply goes out at 3. Waiting unlocks the mutex, so other requests
        // are still answered.
        if (reply.isHeld) changed.wait(lock, [&, seen = releases] { return isEnding || releases != seen; });
        out.status = reply.status;
        out.body = reply.body;
        out.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;  // guards all below
    std::condition_variable changed;
    Handler handler;
    std::vector<Request> requests;
    int releases = 0;
    bool isEnding = false;
};

LoopbackServer::LoopbackServer(Handler handler) : _state(std::make_unique<State>()) {
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    _state->handler = std::move(handler);
    const auto answer = std::bind_front(&State::Answer, _state.get());
    _state->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // Binding comes before the thread starts, so the port is known to `Url` as soon as the
    // constructor returns.
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("can't listen on the loopback address");
    _state->listener = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();  // until then it can't be stopped
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        // Held replies must be let go before the join, or their threads would wait on and the
        // listener would not end.
        _state->isEnding = true;
    }
    _state->changed.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

void LoopbackServer::SetHandler(Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->handler = std::move(handler);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(_state->mutex);
    ++_state->releases;
    _state->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

// Counts from the server's start, not from the call: after two requests, `AwaitRequests(3)` waits
// for one more.
bool LoopbackServer::AwaitRequests(size_t count, double seconds) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                    [&] { return _state->requests.size() >= count; });
}

}  // namespace Testing
