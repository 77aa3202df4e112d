/*
 * Declares the HTTP client that sends through libcurl, and asks the network first whether it can
 * be reached.
 */
#pragma once

#include "platform/http.h"
#include "platform/network.h"

namespace Platform::Desktop {

class CurlHttp final : public Http {
public:
    explicit CurlHttp(const Network& network) : _network(network) {}

    HttpResponse Send(const HttpRequest& request, std::stop_token abort) override;

private:
    const Network& _network;
};

}  // namespace Platform::Desktop
