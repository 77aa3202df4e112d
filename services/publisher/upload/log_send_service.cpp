/*
 * Records wait in a bounded queue in memory, and a repeating action posts a snapshot of it as one
 * batch; they leave the queue only once that post has succeeded. A stop moves the queue into the
 * data pool and a continue moves it back. Both moves and the clean-up in `Forget` hold
 * `_moveMutex`, while the network call runs outside it.
 */
#include "services/publisher/upload/log_send_service.h"

#include "services/publisher/actions/wrapping_actions.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/core/v_game_obj.h"

namespace Vessa {
namespace {

using Records = std::vector<DataWrapper>;

constexpr const char* PoolKey = "Request_Queue";
constexpr double UploadSeconds = 15;

}  // namespace

void LogSendService::ResumeIfStored() {
    // The bare `Instance()` is called for its effect: the constructor restores the records and
    // schedules the uploads.
    if (!VDataPool::Instance().GetOrDefault(PoolKey, Records()).empty()) Instance();
}

LogSendService::LogSendService()
    : _pool(VDataPool::Instance()),
      flushing(std::make_shared<RepeatAction>([this] { Upload(); },
                                              Orbkit::TimeSpan::FromSeconds(UploadSeconds))) {
    VGameObj::OnGameStop.Add(*this, &LogSendService::Store);
    VGameObj::OnGameContinue.Add(*this, &LogSendService::Restore);
    Engine::World::Current().OnEnding.Add(*this, &LogSendService::StoreLateRecords);
    Restore();
    flushing->Schedule();
}

void LogSendService::Store() {
    const std::scoped_lock lock(_moveMutex);
    // Adds to what is stored instead of replacing it, so a second store, as by `StoreLateRecords`,
    // keeps the records of the first.
    Records stored = _pool.GetOrDefault(PoolKey, Records());
    for (DataWrapper& record : waitingQueue.TakeAll()) stored.push_back(std::move(record));
    _pool.Save(PoolKey, stored);
    _isFileInvolved = !stored.empty();
}

void LogSendService::Restore() {
    const std::scoped_lock lock(_moveMutex);
    for (DataWrapper& record : _pool.GetOrDefault(PoolKey, Records())) {
        waitingQueue.Enqueue(std::move(record));
        _isFileInvolved = true;
    }
    _pool.Delete(PoolKey);
}

/// A quit that follows a stop is no second stop, yet frames can run between them, and make records.
void LogSendService::StoreLateRecords() {
    if (!VGameObj::HasQuit() || Waiting().empty()) return;
    Store();
    _pool.WriteFile();
}

void LogSendService::Upload() {
    // A copy: records that arrive during the post aren't in it, and so stay queued for the next
    // round.
    const Records batch = Waiting();
    if (!batch.empty() && BatchWrapper(batch).Post(_collector)) Forget(batch);
}

/// Meanwhile the limit may have dropped some of them, or a stop may have moved them into the pool's file.
void LogSendService::Forget(const Records& sent) {
    {
        const std::scoped_lock lock(_moveMutex);
        for (const DataWrapper& record : sent) waitingQueue.Remove(record);
        if (!_isFileInvolved) return;
        Records stored = _pool.GetOrDefault(PoolKey, Records());
        // If A and B were sent while a stop stored A, B and C, only C remains.
        std::erase_if(stored,
                      [&](const DataWrapper& record) { return std::ranges::count(sent, record) > 0; });
        if (_pool.HasKey(PoolKey)) _pool.Save(PoolKey, stored);
        _isFileInvolved = !stored.empty();
    }
    // Without this write the file could still hold sent records, and the next run would send them
    // again.
    _pool.WriteFile();
}

}  // namespace Vessa
