/*
 * Sends one HTTP request at a time for its caller, blocking the calling thread until the response,
 * an error or an abort. `Send` turns away what can't be sent, loads libcurl, sets up a transfer
 * and has `Perform` drive it while `Receive` gathers the body. Failures come back in the
 * response's `error`, not as exceptions. The library's handles are held by `Owned` pointers, so
 * every return frees them, in the reverse of the order in which they were made.
 */
#include "platform/desktop/curl_http.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <curl/curl.h>

#include "engine/core/scope_guard.h"
#include "engine/core/shared_library.h"

namespace Platform::Desktop {
namespace {

constexpr size_t MaxBodyBytes = size_t{32} << 20;
constexpr long MaxRedirects = 5;
constexpr int LongestPollMs = 1000;

/// libcurl and the two dozen libraries that it needs took a tenth of every launch to load and link, and most
/// runs send nothing: so it is loaded for the first request, on the thread that makes it.
class Curl {
public:
    /// Throws `std::runtime_error` if the library can't be loaded.
    static const Curl& Get() {
        // A local static is built once even if several threads make the first request together.
        static const Curl curl;
        // Runs on every call, so a later caller also gets the exception, not a `Curl` without its
        // functions.
        curl.library.Require();
        return curl;
    }

    // Stands before the functions, since members are built in order of declaration and each of
    // them is given it.
    Engine::SharedLibrary library{"libcurl.so.4"};  // the name of its ABI since 2006
    SNUG_LIBRARY_FUNCTION(library, curl_global_init);
    SNUG_LIBRARY_FUNCTION(library, curl_easy_strerror);
    SNUG_LIBRARY_FUNCTION(library, curl_easy_init);
    SNUG_LIBRARY_FUNCTION(library, curl_easy_cleanup);
    SNUG_LIBRARY_FUNCTION(library, curl_easy_setopt);
    SNUG_LIBRARY_FUNCTION(library, curl_easy_getinfo);
    SNUG_LIBRARY_FUNCTION(library, curl_easy_escape);
    SNUG_LIBRARY_FUNCTION(library, curl_free);
    SNUG_LIBRARY_FUNCTION(library, curl_slist_append);
    SNUG_LIBRARY_FUNCTION(library, curl_slist_free_all);
    SNUG_LIBRARY_FUNCTION(library, curl_multi_init);
    SNUG_LIBRARY_FUNCTION(library, curl_multi_cleanup);
    SNUG_LIBRARY_FUNCTION(library, curl_multi_add_handle);
    SNUG_LIBRARY_FUNCTION(library, curl_multi_remove_handle);
    SNUG_LIBRARY_FUNCTION(library, curl_multi_perform);
    SNUG_LIBRARY_FUNCTION(library, curl_multi_info_read);
    SNUG_LIBRARY_FUNCTION(library, curl_multi_poll);
    SNUG_LIBRARY_FUNCTION(library, curl_multi_wakeup);

private:
    Curl() = default;
};

// The deleter has no state: it finds the function by its member pointer, through `Get`. That can't
// be the first load, as a handle to free came from the loaded library.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { (Curl::Get().*Free)(handle); })>;
using HeaderList = Owned<curl_slist, &Curl::curl_slist_free_all>;

// libcurl takes any result but `count` as a failed write and ends the transfer. So a chunk that
// would bring the body above 32 MiB fails the whole request, and the part received is dropped.
size_t Receive(char* bytes, size_t /*one*/, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > MaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// A name with nothing after its colon tells libcurl to leave that header out. The list copies each
// string, so the temporaries may go.
HeaderList ListHeaders(const Curl& curl, const HttpRequest& request) {
    curl_slist* list = curl.curl_slist_append(nullptr, "Expect:");  // a large body doesn't wait for leave
    for (const auto& [name, value] : request.headers) {
        list = curl.curl_slist_append(list, std::string(name).append(": ").append(value).c_str());
    }
    return HeaderList(list);
}

// libcurl keeps a pointer to the body, not a copy, so `request` must outlive the transfer. The
// options are variadic, so each number must have the exact type that libcurl reads, `long` or
// `curl_off_t`. A timeout of 0 would mean none at all, hence the floor: 0.0004 seconds rounds to 0
// and becomes 1 ms. A POST stays a POST through a 301 or 302, where libcurl would otherwise turn
// it into a GET.
void Configure(const Curl& curl, CURL* transfer, const HttpRequest& request) {
    const auto set = curl.curl_easy_setopt;
    const char* protocols = request.url.starts_with("https:") ? "https" : "http,https";
    set(transfer, CURLOPT_URL, request.url.c_str());
    set(transfer, CURLOPT_PROTOCOLS_STR, protocols);  // no redirect leaves TLS
    set(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    set(transfer, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    set(transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    set(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
    set(transfer, CURLOPT_NOSIGNAL, 1L);
    set(transfer, CURLOPT_QUICK_EXIT, 1L);  // an abort doesn't wait for a name lookup
    // The size is given apart, so a body may hold zero bytes. Other methods keep libcurl's
    // default, a GET.
    if (request.method == HttpRequest::Method::Post) {
        set(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// The multi interface, because another thread can wake it.
CURLcode Perform(const Curl& curl, CURL* transfer, const std::stop_token& abort) {
    const Owned<CURLM, &Curl::curl_multi_cleanup> multi(curl.curl_multi_init());
    curl.curl_multi_add_handle(multi.get(), transfer);
    // The guards run from the last to the first: the stop callback goes, then the transfer leaves
    // the multi handle, and then that is cleaned up. A wake-up thus can't reach a handle that is
    // gone.
    const Engine::ScopeGuard remove([&] { curl.curl_multi_remove_handle(multi.get(), transfer); });
    const std::stop_callback wake(abort, [&] { curl.curl_multi_wakeup(multi.get()); });

    while (!abort.stop_requested()) {
        int count = 0;
        if (curl.curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
        // The multi handle has a single transfer, so the first message is its end.
        if (const CURLMsg* done = curl.curl_multi_info_read(multi.get(), &count)) return done->data.result;
        // Sleeps until there is traffic, a wake-up or the time limit. A wake-up that comes just
        // before the call isn't lost: it makes the poll return at once.
        curl.curl_multi_poll(multi.get(), nullptr, 0, LongestPollMs, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

}  // namespace

HttpResponse CurlHttp::Send(const HttpRequest& request, std::stop_token abort) {
    const bool hasHost = request.url.starts_with("http://") || request.url.starts_with("https://");
    if (!hasHost || !_network.IsReachable()) return {.error = "the network can't be reached"};

    const Curl* loaded = nullptr;
    try {
        loaded = &Curl::Get();
    } catch (const std::runtime_error& error) {
        return {.error = error.what()};
    }
    const Curl& curl = *loaded;
    // Runs once for the process, and its result is kept: if it fails, every later request reports
    // the same error.
    static const CURLcode StartUp = curl.curl_global_init(CURL_GLOBAL_DEFAULT);
    if (StartUp != CURLE_OK) return {.error = curl.curl_easy_strerror(StartUp)};

    HttpResponse response;
    const HeaderList headers = ListHeaders(curl, request);
    // Made after the headers and so destroyed before them, as libcurl uses the list without
    // copying it.
    const Owned<CURL, &Curl::curl_easy_cleanup> transfer(curl.curl_easy_init());
    Configure(curl, transfer.get(), request);
    curl.curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl.curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl.curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);
    if (const CURLcode result = Perform(curl, transfer.get(), abort); result != CURLE_OK) {
        return {.error = curl.curl_easy_strerror(result)};
    }

    long status = 0;
    curl.curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A reply such as 404 keeps its status and body beside the error.
    if (!response.IsSuccess()) response.error = "status " + std::to_string(status);
    return response;
}

}  // namespace Platform::Desktop

// Unlike `Send`, lets the exception out if the library can't be loaded. A length of 0 has libcurl
// measure the text itself, hence the copy that ends in a zero. "a b" becomes "a%20b".
std::string Platform::EscapeForUrl(std::string_view text) {
    using Desktop::Curl;
    const Curl& curl = Curl::Get();
    const Desktop::Owned<char, &Curl::curl_free> escaped(
        curl.curl_easy_escape(nullptr, std::string(text).c_str(), 0));
    return escaped.get();
}
