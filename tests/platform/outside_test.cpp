/*
 * Tests the services that reach outside the game: links, analytics, settings and HTTP. Links and
 * analytics are judged by the lines they leave in the journal, and HTTP by talking to a real
 * server on the loopback address, which records the requests it gets. Many checks are about what
 * must not happen, so they count journal lines or requests as well as looking at the returned
 * values.
 */
#include <future>

#include <nlohmann/json.hpp>

#include "platform/analytics.h"
#include "platform/http.h"
#include "platform/links.h"
#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

using namespace Engine;
using namespace Platform;
using Testing::LoopbackServer;

namespace {

using OutsideTest = Testing::WorldTest;

TEST_F(OutsideTest, OnlySecureAndStoreLinksAreOpened) {
    Links& links = Service<Links>();
    // Each entry breaks one rule: no address, no host, an insecure or local scheme, something that
    // reads as a command line option, or white space before, inside or at a line break.
    for (const char* url : {"", "https://", "http://a.example", "file:///etc/passwd", "--help",
                            " https://a.example", "https://a.example/ --flag", "https://a.example/\nb"}) {
        EXPECT_FALSE(links.Open(url)) << url;
    }
    EXPECT_TRUE(links.Open(links.StorePage()));
    EXPECT_TRUE(links.Open("market://details?id=a"));
    // Only the two links that were opened are journalled, so the eight refused ones must leave no
    // line.
    EXPECT_EQ(JournalOf("links").size(), 2u);
}

// The stand-in writes the lines of events by hand; a parameter given twice keeps its first place.
TEST_F(OutsideTest, AnAnalyticsEventIsJournalledWithEachParameterOnce) {
    using Parameters = std::vector<Analytics::Parameter>;
    // In the last event "a" is given as 1 and then as 2.5: it keeps the first place but takes the
    // later value.
    const std::pair<Parameters, const char*> events[] = {
        {{}, "{}"},
        {{{"count", int64_t{-3}}, {"value", 0.0004}, {"where", "a \"quoted\"\tplace"}},
         R"({"count":-3,"value":0.0004,"where":"a \"quoted\"\tplace"})"},
        {{{"a", int64_t{1}}, {"b", "x"}, {"a", 2.5}}, R"({"a":2.5,"b":"x"})"},
    };
    for (const auto& [parameters, expected] : events) Service<Analytics>().LogEvent("tried", parameters);
    const std::vector<std::string> lines = JournalOf("firebase");
    ASSERT_EQ(lines.size(), std::size(events));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], std::string(R"({"service":"firebase","call":"event","name":"tried","params":)") +
                                events[i].second + "}");
    }
}

TEST_F(OutsideTest, SettingsAreReadOrRefusedByName) {
    // The texts are all valid JSON, so a ContentError below comes from reading the settings and
    // not from parsing.
    const auto read = [](const char* text) { return Desktop::Settings::FromJson(Json::parse(text), "file"); };
    const Desktop::Settings all = read(R"({"deviceId": "", "online": false, "geoUrl": "http://geo",
        "remoteConfig": {"A": 30, "B": true, "C": "text"}, "ads": "display-error", "consent": "required"})");
    EXPECT_EQ(all.deviceId, "");
    EXPECT_FALSE(all.online);
    EXPECT_EQ(all.hosts.geoUrl, "http://geo");
    // Remote values are kept as text whatever their JSON type: 30 becomes "30" and true becomes
    // "true".
    EXPECT_EQ(Json(all.remoteConfig).dump(), R"({"A":"30","B":"true","C":"text"})");
    EXPECT_EQ(all.ads, Desktop::AdSupply::DisplayError);
    EXPECT_EQ(all.consent, Desktop::ConsentNeed::Required);

    // In turn: a root that is no object, a misspelt name, a value of the wrong type, and a group
    // that should be an object.
    for (const char* text : {"[]", R"({"onlin": true})", R"({"online": "no"})", R"({"remoteConfig": 1})"}) {
        EXPECT_THROW(read(text), ContentError) << text;
    }
}

TEST_F(OutsideTest, ARequestAndItsAnswerArriveWhole) {
    // The answer depends on the method, so one server serves both halves: 201 shows that success
    // is wider than 200, and 503 that a refusal keeps its status and is no success.
    const LoopbackServer server([](const auto& request) {
        return LoopbackServer::Reply{request.method == "POST" ? 201 : 503, "got " + request.body};
    });
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after one character.
    const std::string body("a\0b", 3);
    const HttpResponse posted = Service<Http>().Send({.method = HttpRequest::Method::Post,
                                                      .url = server.Url() + "/" + EscapeForUrl("a/b c"),
                                                      .headers = {{"Content-Type", "application/json"}},
                                                      .body = body});
    EXPECT_TRUE(posted.IsSuccess()) << posted.error;
    EXPECT_EQ(posted.body, "got " + body);
    // The slash and the space inside the segment are escaped, so they cannot split the path.
    EXPECT_EQ(server.Requests().at(0).target, "/a%2Fb%20c");
    EXPECT_EQ(server.Requests().at(0).headers.at("Content-Type"), "application/json");

    const HttpResponse refused = Service<Http>().Send({.url = server.Url()});
    EXPECT_EQ(refused.status, 503);
    EXPECT_FALSE(refused.IsSuccess());
}

TEST_F(OutsideTest, NothingIsSentOfflineOrWithoutAHostAndNoFileIsFetched) {
    data.Write("secret", "secret");
    const std::string file = "file://" + data.Path() + "/secret";
    // Answers with a redirect to a local file, so following it would bring the file's content into
    // the response.
    const LoopbackServer server(
        [&](const auto&) { return LoopbackServer::Reply{302, "", {{"Location", file}}}; });
    // A path without a host, a file address and the redirecting server must all end with status 0,
    // meaning no answer was accepted.
    for (const std::string& url : {std::string("/path"), file, server.Url()}) {
        EXPECT_EQ(Service<Http>().Send({.url = url}).status, 0) << url;
    }
    settings.online = false;
    EXPECT_EQ(Service<Http>().Send({.url = server.Url()}).status, 0);
    // The single request is the one that was redirected. The offline attempt to the same address
    // never reached the server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(OutsideTest, ASilentServerIsLeftByAbortOrTimeout) {
    // The server takes the request but holds back its answer, so only the client can end the wait.
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply{.isHeld = true}; });
    Http& http = Service<Http>();
    std::stop_source abort;
    // Send blocks until it is done, so it runs on another thread while this one asks it to stop.
    auto answer =
        std::async(std::launch::async, [&] { return http.Send({.url = server.Url()}, abort.get_token()); });
    // Waits until the request has arrived, so that the abort meets a transfer under way and not
    // one that has yet to start.
    ASSERT_TRUE(server.AwaitRequests(1));
    abort.request_stop();
    EXPECT_THAT(answer.get().error, testing::HasSubstr("abort"));

    EXPECT_THAT(http.Send({.url = server.Url(), .timeoutSeconds = 0.05}).error,
                testing::HasSubstr("Timeout"));
}

}  // namespace
