#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Vessa {

/// Asks the player of an old version to update: without a choice below the configuration's minimum version,
/// with one below its target version.
class CorePopupForceUpdate final : public Engine::Component {
public:
    /// Adds one to the host object as soon as the SDK has started.
    static void Watch();

    /// 1 if `a` is newer, -1 if it is older or a part is no number, else 0. Only parts that both have count.
    static int CompareVersion(std::string_view a, std::string_view b);

private:
    void OnCreate() override;
};

}  // namespace Vessa
