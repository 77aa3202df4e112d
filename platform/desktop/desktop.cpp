/*
 * Fits out a world with the desktop's services. The small ones are defined here: they pass calls
 * on to the `Display`, write them to the journal, or do both. `Install` registers them with those
 * of the other files, in an order that lets a service be given one that is already there. Callers
 * then find each by its interface through `Service`.
 */
#include "platform/desktop/desktop.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/task/waits.h"
#include "engine/world/world.h"
#include "platform/desktop/ads/desktop_admob.h"
#include "platform/desktop/ads/desktop_max.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_firebase.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/device_facts.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/journal.h"
#include "platform/desktop/journal_attribution.h"
#include "platform/desktop/journal_notifications.h"
#include "platform/desktop/journal_store_review.h"
#include "platform/haptics.h"
#include "platform/links.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

// The facts arrive without those of the display, which adds its own in the constructor, before
// anyone can read them.
class DesktopDevice final : public Device {
public:
    DesktopDevice(DeviceFacts facts, Display& display) : _facts(std::move(facts)), _display(display) {
        _display.Describe(_facts);
    }

    const DeviceFacts& Facts() const override { return _facts; }
    void SetFrameRate(int framesPerSecond) override { _display.SetFrameRate(framesPerSecond); }
    void SetKeepAwake(bool keepsAwake) override { _display.SetKeepAwake(keepsAwake); }
    // Just raises a flag, so the caller carries on, and the quit is left to whoever reads it.
    void RequestQuit() override { _display.isQuitRequested = true; }

private:
    DeviceFacts _facts;
    Display& _display;
};

/// A held item buzzes every second, so its line is made without allocating.
class JournalHaptics final : public Haptics {
public:
    void PlayPreset(int preset) override {
        constexpr std::string_view Start = R"({"service":"haptics","call":"play","preset":)";
        // `digits10` is 9 for a 32-bit `int`, which leaves 12 characters after `Start`: 11 for the
        // longest number, -2147483648, and one for the brace.
        std::array<char, Start.size() + std::numeric_limits<int>::digits10 + 3> line{};
        char* end = std::ranges::copy(Start, line.data()).out;
        // The limit given is one short of the array's end, which keeps the brace's place.
        end = std::to_chars(end, line.data() + line.size() - 1, preset).ptr;
        *end++ = '}';
        Service<Journal>().RecordLine({line.data(), end});
    }
};

class DesktopDialogs final : public Dialogs {
public:
    explicit DesktopDialogs(Display& display) : _display(display) {}

    Task<bool> Show(Dialog dialog) override {
        Service<Journal>().Record("dialogs", "show", {{"title", dialog.title}, {"message", dialog.message}});
        // The dialog is taken by value, so it lives on in the coroutine across this wait. `Ask`
        // then answers within the frame.
        co_await NextFrame();
        co_return _display.Ask(dialog);
    }

private:
    Display& _display;
};

class DesktopLinks final : public Links {
public:
    explicit DesktopLinks(Display& display) : _display(display) {}

    std::string StorePage() const override {
        return "https://play.google.com/store/apps/details?id=" + Service<Device>().Facts().appId;
    }

private:
    // Journalled before the attempt, so a link that fails to open leaves a line too.
    bool Launch(const std::string& url) override {
        Service<Journal>().Record("links", "open", {{"url", url}});
        return _display.OpenLink(url);
    }

    Display& _display;
};

}  // namespace

// A relative `XDG_DATA_HOME` is passed over, as the XDG rules demand. "/data" gives "/data/snug";
// without the variable, the folder is under `HOME`, or under the working folder if that is unset
// too.
std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/snug";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/snug";
}

void Install(const Settings& settings, Display& display) {
    World& world = World::Current();
    Files& files = Service<Files>();
    // Comes first, because the services below record their calls in it.
    world.Install<Journal>(files.DataFolder());
    // `GatherFacts` may read or write the device's identifier, which is why the files must be
    // there already.
    world.Install<Device, DesktopDevice>(GatherFacts(settings, files), display);
    world.Install<Preferences, FilePreferences>(files);
    world.Install<Haptics, JournalHaptics>();
    world.Install<Dialogs, DesktopDialogs>(display);
    world.Install<Links, DesktopLinks>(display);
    world.Install<Network, DesktopNetwork>(settings);
    // `CurlHttp` keeps a reference to the network, so that must be installed before it.
    world.Install<Http, CurlHttp>(Service<Network>());
    world.Install<FirebaseApp, DesktopFirebaseApp>(settings);
    world.Install<Analytics, JournalAnalytics>();
    world.Install<RemoteConfig, DesktopRemoteConfig>(settings);
    world.Install<Attribution, JournalAttribution>();
    world.Install<HouseAds>(settings);
    world.Install<MaxClient, DesktopMax>();
    world.Install<AmazonClient, DesktopAmazon>();
    world.Install<AdMobClient, DesktopAdMob>();
    world.Install<Consent, DesktopConsent>(settings);
    world.Install<Notifications, JournalNotifications>();
    world.Install<StoreReview, JournalStoreReview>();
}

}  // namespace Platform::Desktop
