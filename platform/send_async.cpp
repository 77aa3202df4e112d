#include "platform/send_async.h"

#include <atomic>
#include <thread>

#include "engine/task/waits.h"
#include "engine/world/world.h"

namespace Platform {

using namespace Engine;

Task<HttpResponse> SendAsync(HttpRequest request) {
    Http& http = Service<Http>();
    HttpResponse response;
    std::atomic<bool> isDone = false;
    const std::jthread worker([&](const std::stop_token& abort) {
        response = http.Send(request, abort);
        isDone = true;
    });
    co_await NextFrame();  // however quick the answer, it never comes inside the call
    co_await Until([&] { return isDone.load(); });
    co_return response;
}

}  // namespace Platform
