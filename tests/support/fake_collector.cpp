/*
 * Answers event uploads as a collector would, and unpacks the requests received so that tests can
 * compare their records. A single request holds one wrapper, a batch an array of wrappers as JSON
 * texts, and a wrapper's `data` is JSON text again.
 */
#include "tests/support/fake_collector.h"

#include <nlohmann/json.hpp>

namespace Testing {

using Engine::Json;

// The batch answer counts the entries of the request's array: three wrappers give a `successCount`
// of 3. A path that is neither of the two gets 404.
LoopbackServer::Reply FakeCollector::Accept(const Request& request) {
    if (request.target == SinglePath) return {.body = "Request processed successfully.\n"};
    if (request.target != BatchPath) return {.status = 404};
    return {
        .body =
            Json{{"successCount", Json::parse(request.body).size()}, {"failCount", 0}, {"errors", nullptr}}
                .dump()};
}

std::vector<Json> FakeCollector::RecordsIn(const Request& request, std::string_view event) {
    std::vector<std::string> wrappers = {request.body};
    // Brings a batch to the same form as a single request, a list of wrapper texts, so one loop
    // serves both.
    if (request.target == BatchPath) wrappers = Json::parse(request.body).get<std::vector<std::string>>();
    std::vector<Json> records;
    for (const std::string& text : wrappers) {
        const Json wrapper = Json::parse(text);
        if (wrapper.at("event").get<std::string>() == event)
            records.push_back(Json::parse(wrapper.at("data").get<std::string>()));
    }
    return records;
}

std::vector<Json> FakeCollector::Records(std::string_view event) const {
    std::vector<Json> records;
    for (const Request& request : Requests()) {
        for (Json& record : RecordsIn(request, event)) records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::string> Columns(const std::vector<Json>& records, const std::vector<std::string>& members) {
    std::vector<std::string> lines;
    for (const Json& record : records) {
        std::string& line = lines.emplace_back();
        for (const std::string& member : members) {
            const Json& value = record.at(member);
            // Texts go in without their quotes, other values as JSON: 5 and "easy" become "5
            // easy".
            line += (line.empty() ? "" : " ") + (value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return lines;
}

}  // namespace Testing
