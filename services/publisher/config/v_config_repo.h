#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/content/json.h"
#include "services/publisher/core/exec_state.h"
#include "services/publisher/core/v_singleton.h"

namespace Engine {
struct ValueType;
}

namespace Vessa {

class VDataPool;

/// The gateway's last answer, and what is derived from it. Any thread may use it; none waits for the network.
class VConfigRepo final : public VSingleton<VConfigRepo> {
public:
    VConfigRepo();

    /// Replaces the answer, here and in the data pool. Throws `Engine::ContentError` if the text is none.
    void Save(const std::string& responseText);

    // JSON objects, from a name to its value.

    Engine::Json Configs() const;
    Engine::Json TestingConfigs() const;
    Engine::Json NonTestConfigs() const;
    Engine::Json CampaignMeta() const;

    std::optional<std::string> RunningAbTesting() const;
    std::string AbTestingString() const;
    std::shared_ptr<const void> ModelOf(const Engine::ValueType& type) const;

    std::atomic<ExecState> UpdateFromNet = ExecState::NotStarted;

private:
    struct Answer;

    std::shared_ptr<const Answer> Current() const;

    VDataPool& _pool;
    mutable std::mutex Locker;  // held only to read or replace the pointer below
    std::shared_ptr<const Answer> _response;
};

}  // namespace Vessa
