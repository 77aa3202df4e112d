#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/type.h"
#include "services/publisher/vessa_main.h"

namespace Vessa {

/// The A/B configuration that the publisher's gateway gives this player, and the base of its models. A model
/// lists the names that it reads in its `Describe`. Until this launch's fetch succeeds, the last answer
/// holds.
class VessaConfig {
public:
    /// The start-up hook that fetches the configuration, once a launch.
    class VConfigInit final : public IVInit {
    public:
        Engine::Task<> Init() override;
    };

    /// The model of the current answer; all defaults if one of its values has the wrong type.
    template <class Model>
    static Model Instance() {
        return *static_cast<const Model*>(ModelOf(Engine::ValueTypeOf<Model>()).get());
    }

    static ExecState UpdateFromNet();
    static std::optional<std::string> RunningAbTesting();
    /// The values under test: "bg:2_speed:fast".
    static std::string AbTestingString();

    /// Raised on the main thread after a successful fetch.
    static inline Engine::Event<> OnUpdateFromNet;

private:
    static std::shared_ptr<const void> ModelOf(const Engine::ValueType& type);
};

}  // namespace Vessa
