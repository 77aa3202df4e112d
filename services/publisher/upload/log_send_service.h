#pragma once

#include <memory>
#include <mutex>

#include "services/publisher/core/v_queue.h"
#include "services/publisher/core/v_singleton.h"
#include "services/publisher/upload/log_wrappers.h"

namespace Vessa {

class VDataPool;

/// Keeps the queued records until the collector has them, and offers it all of them every 15 seconds. While
/// the game is stopped they wait in the data pool, and so outlive the run.
class LogSendService final : public VSingleton<LogSendService>, public Engine::Tracked {
public:
    /// Starts the service if an earlier run left records. Otherwise the first record does.
    static void ResumeIfStored();

    LogSendService();

    void Enqueue(DataWrapper record) { waitingQueue.Enqueue(std::move(record)); }
    std::vector<DataWrapper> Waiting() const { return waitingQueue.Snapshot(); }

private:
    static constexpr size_t QueueLimit = 100;

    void Store();
    void Restore();
    void StoreLateRecords();

    // On a thread of the pool.
    void Upload();
    void Forget(const std::vector<DataWrapper>& sent);

    VDataPool& _pool;
    const Collector _collector = Collector::Current();
    VLimitQueue<DataWrapper> waitingQueue{QueueLimit};
    std::shared_ptr<IVAction> flushing;

    std::mutex _moveMutex;  // held while records move, so that `Forget` finds each in one place or the other
    bool _isFileInvolved = false;  // the pool's file may hold records that haven't been sent
};

}  // namespace Vessa
