#include "tools/playtest/ads.h"
#include "tools/playtest/command.h"
#include "tools/playtest/frames.h"

namespace Playtest {
namespace {

/// An ad may be a flight of coins behind the tap that brings it.
constexpr double PatienceForAnAd = 5;

void AwaitAd(double seconds) {
    if (!RunUntil([] { return IsAdShowing(); }, seconds)) throw Failure("no full-screen ad shows");
}

void AwaitAndCloseAd(const Call& /*call*/) {
    AwaitAd(PatienceForAnAd);
    CloseAd();
}

}  // namespace

void AddAdCommands(CommandTable& commands) {
    commands.push_back(
        {"until ad", "[SECONDS]", [](const Call& call) { AwaitAd(call.Number(0, UsualPatience)); }});
    commands.push_back({"close-ad", "", AwaitAndCloseAd});
}

}  // namespace Playtest
