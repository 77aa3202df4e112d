#pragma once

#include <optional>
#include <string>

#include "framework/singleton/singleton_mono.h"

namespace Qelta::Game {

struct GeolocationData {
    static void Describe(Type<GeolocationData>& type);

    std::string CountryCode;  ///< ISO 3166-1 alpha-2
};

/// Finds the player's country from the device's public address.
class GeoManager final : public SingletonMono<GeoManager> {
public:
    /// One lookup. If the exchange fails, that is logged and `Data` stays; an answer that can't be read
    /// throws.
    Task<> CheckUserLocationAsync();
    /// In the European Union or the United Kingdom. False until a lookup has succeeded.
    bool IsUserInEU() const;

    std::optional<GeolocationData> Data;
};

}  // namespace Qelta::Game
