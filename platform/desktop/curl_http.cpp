#include "platform/desktop/curl_http.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <curl/curl.h>

#include "engine/core/scope_guard.h"

namespace Platform::Desktop {
namespace {

constexpr size_t MaxBodyBytes = size_t{32} << 20;
constexpr long MaxRedirects = 5;
constexpr int LongestPollMs = 1000;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

size_t Receive(char* bytes, size_t /*one*/, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > MaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

HeaderList ListHeaders(const HttpRequest& request) {
    curl_slist* list = curl_slist_append(nullptr, "Expect:");  // a large body doesn't wait for leave
    for (const auto& [name, value] : request.headers) {
        list = curl_slist_append(list, std::string(name).append(": ").append(value).c_str());
    }
    return HeaderList(list);
}

void Configure(CURL* transfer, const HttpRequest& request) {
    const char* protocols = request.url.starts_with("https:") ? "https" : "http,https";
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, protocols);  // no redirect leaves TLS
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // an abort doesn't wait for a name lookup
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// The multi interface, because another thread can wake it.
CURLcode Perform(CURL* transfer, const std::stop_token& abort) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), transfer);
    const Engine::ScopeGuard remove([&] { curl_multi_remove_handle(multi.get(), transfer); });
    const std::stop_callback wake(abort, [&] { curl_multi_wakeup(multi.get()); });

    while (!abort.stop_requested()) {
        int count = 0;
        if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
        if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
        curl_multi_poll(multi.get(), nullptr, 0, LongestPollMs, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

}  // namespace

HttpResponse CurlHttp::Send(const HttpRequest& request, std::stop_token abort) {
    const bool hasHost = request.url.starts_with("http://") || request.url.starts_with("https://");
    if (!hasHost || !_network.IsReachable()) return {.error = "the network can't be reached"};

    static const CURLcode StartUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (StartUp != CURLE_OK) return {.error = curl_easy_strerror(StartUp)};

    HttpResponse response;
    const HeaderList headers = ListHeaders(request);
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    Configure(transfer.get(), request);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);
    if (const CURLcode result = Perform(transfer.get(), abort); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (!response.IsSuccess()) response.error = "status " + std::to_string(status);
    return response;
}

}  // namespace Platform::Desktop

std::string Platform::EscapeForUrl(std::string_view text) {
    const Desktop::Owned<char, curl_free> escaped(curl_easy_escape(nullptr, std::string(text).c_str(), 0));
    return escaped.get();
}
