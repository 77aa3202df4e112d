#pragma once

#include "services/publisher/core/v_singleton.h"
#include "services/publisher/core/v_time.h"

namespace Vessa {

/// Posts a session record whenever the game stops.
class PlayTimeCheckService final : public VSingleton<PlayTimeCheckService>, public Engine::Tracked {
public:
    static constexpr const char* TotalKeyPrefix = "Session_Total_";
    static constexpr const char* GameMode = "USER_TOTAL_TIME";

    void Start();

    int64_t SessionStartTime = VTime::CurrentTimeSec();

private:
    void PostSession() const;
};

namespace RetentionCheckService {

/// At a day's first launch, sends a retention record once the SDK has started.
void Check();

}  // namespace RetentionCheckService
}  // namespace Vessa
