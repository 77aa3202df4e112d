#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/event.h"

namespace Engine {
class Object;
class Sprite;
}  // namespace Engine

namespace Platform {

/// What an impression has earned, in millionths of a dollar, if the network says.
using PaidMicros = std::optional<int64_t>;

/// The parts of an ad that the game lays out itself. Whoever shows it keeps it for that long.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual std::string Headline() const = 0;
    virtual Engine::Asset<Engine::Sprite> Icon() const = 0;

    /// These name the objects that show the parts: taps on them then count as clicks on the ad.
    virtual void RegisterIconView(Engine::Object& view) = 0;
    virtual void RegisterHeadlineView(Engine::Object& view) = 0;

    Engine::Event<PaidMicros> OnPaid;
};

}  // namespace Platform
