#pragma once

#include "engine/task/task.h"
#include "platform/http.h"

namespace Platform {

/// Sends the request on a thread of its own, while frames go on. Ending the coroutine aborts it.
Engine::Task<HttpResponse> SendAsync(HttpRequest request);

}  // namespace Platform
