#pragma once

#include "services/publisher/records/basic_log.h"

namespace Vessa {

/// One step of the player's way through the game. From the first on, the game's stops and continues are
/// steps too.
struct VActionLog final : BaseVessaLog {
    static void Describe(Engine::Type<VActionLog>& type);

    explicit VActionLog(std::string name);

    std::string Event() const override { return "v_sdk_action_data"; }
    /// Only while the configuration asks for these records.
    void Send() override;

    std::string aFrom, aTo;
    int aTime = 0;  ///< seconds between the two
    int sessionId;
    std::string sessionUid;
};

}  // namespace Vessa
