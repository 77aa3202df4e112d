/*
 * Checks the update popup in a launched game: when it appears, what it says, whether it can be
 * dismissed and which link it opens. LaunchWith lets a local gateway serve the version limits and
 * waits for the start to finish. Play then taps and reads the screen, and LastLink finds the
 * opened address in the journal.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/links.h"
#include "services/publisher/update/core_popup_force_update.h"
#include "services/publisher/vessa_main.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"

namespace Vessa {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ForceUpdate, VersionsAreComparedPartByPart) {
    // Parts compare as numbers, so 10 is above 9, and missing ones count as zero. Empty text,
    // "1.2b" and a number too large for an int all rank below 1.0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10", "1.9", 1}, {"2", "1.5", 1},     {"1.0.0", "1.0", 0},        {"1.0.9", "1.1", -1},
        {"", "1.0", -1},    {"1.2b", "1.0", -1}, {"99999999999", "1.0", -1},
    };
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(CorePopupForceUpdate::CompareVersion(a, b), expected) << a;
}

class ForceUpdatePopup : public GameTest {
protected:
    ForceUpdatePopup() {
        content.Write("scenes/Empty.json", "{}");
        options.scene = "Empty";
        options.settings.hosts.gatewayUrl = gateway.Url();
    }

    void LaunchWith(const std::string& minimum, const std::string& target, const std::string& link = "") {
        const Json configs = {{"v_core_popupUpdate_minVersion_android", minimum},
                              {"v_core_popupUpdate_targetVersion_android", target},
                              {"v_core_popupUpdate_url_store_android", link}};
        // Set before Launch, so that the first request already gets these limits. The handler
        // holds a copy of the configs, as it is called after this method's locals are gone.
        gateway.SetHandler(
            [=](const auto&) { return LoopbackServer::Reply{.body = Json{{"configs", configs}}.dump()}; });
        Launch();
        while (!VessaMain::InitComplete()) Play("wait 0.1");
        Play("wait 0.5");
    }

    std::vector<std::string> Words() {
        std::vector<std::string> words;
        const Json answer = Play("texts");
        for (const Json& text : answer["texts"]) {
            words.push_back(text["text"]);
            EXPECT_EQ(text["clipped"], false) << text["text"];
        }
        return words;
    }

    std::string LastLink() const {
        std::ifstream journal(data.Path() + "/journal.jsonl");
        std::string link;
        // A line without a url keeps the link found so far, so the last one wins, and a journal
        // with none gives an empty text.
        for (std::string line; std::getline(journal, line);) link = Json::parse(line).value("url", link);
        return link;
    }

    LoopbackServer gateway;
};

TEST_F(ForceUpdatePopup, BelowTheMinimumItSpeaksTheSystemsLanguageAndStays) {
    // The language is taken from the environment at launch, so the variable is needed only around
    // it.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    LaunchWith("99", "100", "https://example.com/snug");
    unsetenv("LC_ALL");
    Play("tap VessaPopupForceUpdate.textUpdate");
    EXPECT_EQ(LastLink(), "https://example.com/snug");
    Play("scene Empty");
    Play("wait 0.1");
    EXPECT_THAT(Words(), ElementsAre(testing::StartsWith("Bitte"), "Aktualisieren"));
}

TEST_F(ForceUpdatePopup, BelowTheTargetItCanBePutOffAndOpensNoUnsafeLink) {
    for (const char* link : {"", "file:///etc/passwd", "http://example.com"}) {
        LaunchWith("0.1", "99", link);
        Play("tap VessaPopupForceUpdate.textUpdate1");
        EXPECT_EQ(LastLink(), Service<Platform::Links>().StorePage());
        // Emptied so that the next pass cannot find this pass's link and succeed by it.
        data.Write("journal.jsonl", "");
    }
    EXPECT_THAT(Words(), ElementsAre(testing::_, "Later", "Update"));
    Play("tap VessaPopupForceUpdate.textCancel");
    EXPECT_THAT(Words(), IsEmpty());

    LaunchWith("", "");
    EXPECT_THAT(Words(), IsEmpty());
}

}  // namespace
}  // namespace Vessa
