#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/json.h"
#include "tests/support/loopback_server.h"

namespace Testing {

/// The publisher's collector on this machine. It accepts everything until it is given another handler.
class FakeCollector : public LoopbackServer {
public:
    static constexpr std::string_view SinglePath = "/event-log-v2";
    static constexpr std::string_view BatchPath = "/batch/event-log-v2";

    static Reply Accept(const Request& request);
    /// The records of one event in a request, unwrapped.
    static std::vector<Engine::Json> RecordsIn(const Request& request, std::string_view event);

    FakeCollector() : LoopbackServer(Accept) {}

    /// The same for all requests so far, whatever they were answered.
    std::vector<Engine::Json> Records(std::string_view event) const;
};

/// Of each record the named members, as one line: "5 1 easy".
std::vector<std::string> Columns(const std::vector<Engine::Json>& records,
                                 const std::vector<std::string>& members);

}  // namespace Testing
