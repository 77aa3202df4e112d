/*
 * Reads the ad services' behaviour back from the journal and closes full-screen ads as a player
 * would. `Lines` does the filtering, and the other journal helpers are built on it.
 */
#include "tests/support/ads_test.h"

#include <filesystem>

#include "engine/input/input.h"

namespace Testing {

using namespace Engine;

std::vector<Json> AdsTest::Lines(std::string_view service, const Json& members) const {
    std::vector<Json> lines;
    for (const std::string& text : JournalOf(service)) {
        Json line = Json::parse(text);
        bool matches = true;
        for (const auto& [name, value] : members.items())
            matches &= line.contains(name) && line[name] == value;
        if (matches) lines.push_back(std::move(line));
    }
    return lines;
}

// The member must be a text in every matching line; `at` throws if it is missing.
AdsTest::Texts AdsTest::Each(const char* member, std::string_view service, const Json& members) const {
    Texts texts;
    for (const Json& line : Lines(service, members)) texts.push_back(line.at(member));
    return texts;
}

// Loads already in the journal count as one at the start. The first load gives no gap, loads
// within one frame count as one, and fractions are cut off: 10.1 s becomes 10.
std::vector<int> AdsTest::GapsBetweenLoads(std::string_view service, const char* format, int seconds) {
    constexpr double Step = 0.1;
    const auto loads = [&] { return Lines(service, {{"call", "load"}, {"format", format}}).size(); };
    std::vector<int> gaps;
    std::optional<double> lastLoad;
    size_t seen = 0;
    uintmax_t journalSize = 0;
    for (const double end = Time().Now() + seconds; Time().Now() < end; world->RunFrame(Step)) {
        const uintmax_t size = std::filesystem::file_size(data.Path() + "/journal.jsonl");
        // The journal is parsed again only when its size has changed, as doing so each frame would
        // be slow.
        if (std::exchange(journalSize, size) == size || loads() == seen) continue;
        if (lastLoad) gaps.push_back(static_cast<int>(Time().Now() - *lastLoad));
        lastLoad = Time().Now();
        seen = loads();
    }
    return gaps;
}

void AdsTest::CloseAd() {
    ASSERT_TRUE(IsAdShowing());
    ASSERT_TRUE(RunUntil([] { return Service<Platform::Desktop::HouseAds>().FullScreenAd()->CanClose(); }));
    Input().FeedKey(Key::Back);
    RunFrames(2);
}

}  // namespace Testing
