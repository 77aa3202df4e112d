/*
 * Looks up the player's country over HTTP and checks it against a fixed list.
 */
#include "services/publisher/geo/geo_manager.h"

#include <algorithm>

#include "engine/content/stored_record.h"
#include "platform/network.h"
#include "platform/send_async.h"

namespace Qelta::Game {
namespace {

// The match is exact, so codes must be in upper case: "DE" is found, "de" is not.
constexpr std::string_view EuropeanCountries[] = {
    "PL", "PT", "RO", "SK", "SI", "ES", "SE", "AT", "BE", "BG", "HR", "CY", "CZ", "DK",
    "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "GB",
};

}  // namespace

void GeolocationData::Describe(Type<GeolocationData>& type) {
    type.Field("CountryCode", &GeolocationData::CountryCode);
}

Task<> GeoManager::CheckUserLocationAsync() {
    // The rest runs after a wait, and reaches `Data` through this reference rather than `this`.
    const Ref self(*this);
    const Platform::HttpResponse response =
        co_await Platform::SendAsync({.url = Service<Platform::Network>().GetHosts().geoUrl});
    if (response.IsSuccess()) {
        // If the body can't be read, this throws before the assignment, so the earlier `Data`
        // stays.
        self->Data = FromJsonText<GeolocationData>(response.body);
    } else {
        Log::Error("Failed to retrieve geolocation data: {}", response.error);
    }
}

bool GeoManager::IsUserInEU() const {
    return Data && std::ranges::count(EuropeanCountries, Data->CountryCode) > 0;
}

}  // namespace Qelta::Game
