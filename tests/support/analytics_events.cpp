/*
 * Picks one event's parameters out of the journal, line by line. A journal that can't be opened
 * gives an empty list.
 */
#include "tests/support/analytics_events.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/content/json.h"
#include "platform/desktop/journal.h"

namespace Testing {

std::vector<std::string> AnalyticsEvents(const std::string& dataFolder, std::string_view name) {
    std::vector<std::string> found;
    std::ifstream journal(dataFolder + "/" + Platform::Desktop::Journal::FileName);
    for (std::string line; std::getline(journal, line);) {
        const auto entry = Engine::Json::parse(line);
        // `value` supplies "" where a member is absent, so lines without a call or a name are
        // passed over.
        if (entry["service"] == "firebase" && entry.value("call", "") == "event" &&
            entry.value("name", "") == name)
            found.push_back(entry["params"].dump());
    }
    return found;
}

}  // namespace Testing
