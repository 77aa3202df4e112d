/*
 * Looks up the player's country from a loopback service and checks that a failed lookup leaves the
 * previous verdict standing.
 */
#include <thread>

#include "services/publisher/geo/geo_manager.h"
#include "tests/support/publisher_test.h"

namespace Testing {
namespace {

using Qelta::Game::GeoManager;

class GeoTest : public PublisherTest {
protected:
    GeoTest() {
        // The address must be set before Launch, so that the manager starts with it.
        settings.hosts.geoUrl = service.Url();
        Launch();
    }

    LoopbackServer service;
};

TEST_F(GeoTest, TheLastGoodAnswerDecides) {
    GeoManager& geo = GeoManager::I();
    const auto isInEuAfter = [&](int status, const std::string& body) {
        service.SetHandler(
            [=](const auto&) { return LoopbackServer::Reply{.status = status, .body = body}; });
        // The lookup needs frames to advance, and yielding lets the server's thread answer in
        // between.
        for (const Engine::Job lookup = geo.RunTask(geo.CheckUserLocationAsync()); lookup.IsRunning();
             RunFrames()) {
            std::this_thread::yield();
        }
        return geo.IsUserInEU();
    };
    const CapturedErrors errors;

    EXPECT_FALSE(geo.IsUserInEU());
    EXPECT_FALSE(isInEuAfter(200, R"({"CountryCode": "gb"})"));
    EXPECT_TRUE(isInEuAfter(200, R"({"CountryCode": "GB", "City": "York"})"));
    // The body names a country outside the group, but with status 500 it is ignored and the
    // verdict stays true.
    EXPECT_TRUE(isInEuAfter(500, R"({"CountryCode": "US"})"));
    EXPECT_THAT(errors.lines, testing::ElementsAre("Failed to retrieve geolocation data: status 500"));
    EXPECT_TRUE(isInEuAfter(200, "<html>"));
    EXPECT_FALSE(isInEuAfter(200, R"({"CountryCode": "CH"})"));
}

}  // namespace
}  // namespace Testing
