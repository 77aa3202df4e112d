#include "framework/save/save_manager.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "framework/save/load_dictionary.h"
#include "framework/save/path_utils.h"
#include "framework/util/base64.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace Orbkit {
namespace {

using LoadDictionary = SaveManager::LoadDictionary;
using Platform::FileError;
using Platform::Files;

struct Registration {
    std::string key;
    Ref<ISaveable> saveable;
    std::string text;  // as last loaded or gathered; still written if the saveable is destroyed
    /// The text is the saveable's record as it stands, unless it is marked since. A record can only be
    /// edited by marking it, so only those are gathered again.
    bool isGathered = false;
};

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", PathUtils::SAVE_FOLDER_NAME, name);
}

/// What outlives any one manager.
struct SaveState {
    std::vector<Registration> saveDict;  // in the order of first registration
    /// The main file as it was written, or loaded without a fault. Nothing else may replace the backup.
    std::optional<std::string> soundMain;

    // The game saves every minute or so, each time in the memory of the time before.
    LoadDictionary records;
    JsonWriter writer;      // a record's text, then the file's
    std::string scrambled;  // the file as it goes to the disk
    std::string onDisk;     // the main file as it is read back, and unscrambled
    const std::string draftPath = PathOf("draft");
    const std::string mainPath = PathOf(SaveManager::SAVE_NAME);
    const std::string backupPath = PathOf(SaveManager::BACKUP_SAVE_NAME);
};

/// A save file, unscrambled and parsed.
struct SaveFile {
    std::string bytes;
    LoadDictionary records;
};

std::optional<SaveFile> ReadSaveFile(std::string_view name) {
    try {
        std::optional<std::string> bytes = Service<Files>().Read(PathOf(name));
        if (!bytes) return {};
        SaveManager::SimpleEncrypt(*bytes);
        if (auto records = LoadDictionary::Parse(*bytes))
            return SaveFile{std::move(*bytes), std::move(*records)};
        Log::Warning("{} is damaged, or comes from another device", PathOf(name));
    } catch (const FileError& error) {
        Log::Warning("A save file can't be read: {}", error.what());
    }
    return {};
}

void Scramble(std::span<char> bytes, std::string_view key) {
    if (key.empty()) return;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
}

std::string_view DeviceKey() {
    return Service<Platform::Device>().Facts().uniqueId;
}

/// One writing of the scrambled file, whose text is `bytes`. It reaches nothing of the world but the save
/// state and the files, so that the periodic save's thread can do it while the frames go on.
struct Job {
    SaveState* state;
    Files* files;
    std::string_view bytes;
    std::string_view key;  // the device's, as the main thread found it
    bool hasBackup;
};

/// What a writing has to tell on the main thread. Nothing is made for it unless something fails.
struct Written {
    bool isWritten = false;
    std::vector<std::string> warnings;
};

/// Logs what a writing had to say, and says whether it wrote.
bool Conclude(const Written& written) {
    for (const std::string& warning : written.warnings) Log::Warning("{}", warning);
    return written.isWritten;
}

// Bytes equal to the sound ones parse as they did, so they are only compared.
bool MainMayBecomeBackup(const Job& job, Written& written) {
    SaveState& state = *job.state;
    if (!job.files->Exists(state.mainPath)) return false;
    if (!job.files->Exists(state.backupPath)) return true;
    if (!state.soundMain) return false;
    try {
        if (!job.files->ReadInto(state.mainPath, state.onDisk)) return false;
        Scramble(state.onDisk, job.key);
        return state.onDisk == *state.soundMain;
    } catch (const FileError& error) {
        written.warnings.push_back(fmt::format("A save file can't be read: {}", error.what()));
        return false;
    }
}

// The old files aren't touched until the new one is whole and on the disk. Between the two renames there
// is no main file, and the backup is what the main file was.
Written Write(const Job& job) {
    Written written;
    SaveState& state = *job.state;
    try {
        Files& files = *job.files;
        files.Write(state.draftPath, state.scrambled);
        if (job.hasBackup && MainMayBecomeBackup(job, written))
            files.Rename(state.mainPath, state.backupPath);
        files.Rename(state.draftPath, state.mainPath);
    } catch (const FileError& error) {
        written.warnings.push_back(fmt::format("The game couldn't be saved: {}", error.what()));
        return written;
    }
    if (state.soundMain) {
        *state.soundMain = job.bytes;
    } else {
        state.soundMain.emplace(job.bytes);
    }
    written.isWritten = true;
    return written;
}

/// Offers the saveable its text of one file, and says whether there was one that it took.
bool Offer(Registration& entry, const std::optional<SaveFile>& file) {
    entry.text = file ? file->records.TextOf(entry.key) : "";
    if (entry.text.empty()) return false;
    try {
        if (entry.saveable) entry.saveable->SetData(entry.text);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The saved record {} can't be used: {}", entry.key, error.what());
        return false;
    }
}

}  // namespace

/// The periodic save's thread, kept for the manager's life and woken for each writing. While it writes, the
/// main thread leaves alone the save state that the writing reaches: the scrambled file, the text it was
/// made from, the main file's sound bytes and the memory that the main file is read into.
class SaveManager::Writer {
public:
    Writer() : _thread([this] { Run(); }) {}

    ~Writer() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Only after the last writing's outcome has been taken.
    void Begin(const Job& job) {
        {
            const std::scoped_lock lock(_mutex);
            _job = job;
            _phase = Phase::Writing;
        }
        _wake.notify_one();
    }

    bool IsWriting() const {
        const std::scoped_lock lock(_mutex);
        return _phase == Phase::Writing;
    }

    /// Waits for the writing, if one was begun, and takes its outcome.
    std::optional<Written> Finish() {
        std::unique_lock lock(_mutex);
        if (_phase == Phase::Idle) return {};
        _done.wait(lock, [this] { return _phase == Phase::Done; });
        _phase = Phase::Idle;
        return std::move(_written);
    }

private:
    enum class Phase { Idle, Writing, Done };

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _phase == Phase::Writing || _isEnding; });
            if (_phase != Phase::Writing) return;  // a writing begun before the end is finished first
            const Job job = _job;
            lock.unlock();
            Written written = Write(job);
            lock.lock();
            _written = std::move(written);
            _phase = Phase::Done;
            _done.notify_one();
        }
    }

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    Phase _phase = Phase::Idle;
    bool _isEnding = false;
    Job _job{};
    Written _written;
    std::thread _thread;  // last, so that it starts with all the rest made
};

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

void SaveManager::Describe(Type<SaveManager>& type) {
    type.Field("_autoSave", &SaveManager::_autoSave);
    type.Field("_autoSaveInterval", &SaveManager::_autoSaveInterval).Positive();
}

void SaveManager::RegisterSaveData(ISaveable& saveable) {
    const Ref<ISaveable> tracked = saveable;
    std::string key = saveable.SaveKey();
    if (!tracked) throw std::logic_error("the saveable " + key + " is no Tracked");
    auto& saveDict = Service<SaveState>().saveDict;
    if (const auto known = std::ranges::find(saveDict, key, &Registration::key); known != saveDict.end()) {
        known->saveable = tracked;
        known->isGathered = false;
    } else {
        saveDict.push_back({.key = std::move(key), .saveable = tracked});
    }
}

ISaveable* SaveManager::FindSaveable(std::string_view saveKey) const {
    const auto& saveDict = Service<SaveState>().saveDict;
    const auto found = std::ranges::find(saveDict, saveKey, &Registration::key);
    return found == saveDict.end() ? nullptr : found->saveable.Get();
}

bool SaveManager::Save(bool hasBackup) {
    FinishWriting();
    try {
        const std::optional<std::string_view> bytes = Gather();
        if (!bytes || !SaveToFile(*bytes, hasBackup)) return false;
        MarkAllChanged(false);
        return true;
    } catch (...) {
        LogCurrentException(GetHandle());
        return false;
    }
}

std::optional<std::string_view> SaveManager::Gather() {
    SaveState& state = Service<SaveState>();
    auto& saveDict = state.saveDict;
    const auto isChanged = [](const Registration& entry) {
        return entry.saveable && entry.saveable->DataChanged();
    };
    try {
        if (std::ranges::none_of(saveDict, isChanged)) return {};
        for (Registration& entry : saveDict) {
            if (entry.saveable && (!entry.isGathered || entry.saveable->DataChanged())) {
                entry.text = _toJsonHandler->ToJson(entry.saveable->GetData(), state.writer);
                entry.isGathered = true;
            }
        }
        state.records.Assign(saveDict, &Registration::key, &Registration::text);
        return WriteStored(state.writer, ValueTypeOf<LoadDictionary>(), &state.records);
    } catch (...) {
        LogCurrentException(GetHandle());
        return {};
    }
}

void SaveManager::Load(bool notification) {
    FinishWriting();
    const std::optional<SaveFile> main = ReadSaveFile(SAVE_NAME);
    const std::optional<SaveFile> backup = ReadSaveFile(BACKUP_SAVE_NAME);
    SaveState& state = Service<SaveState>();
    state.soundMain = main ? std::optional(main->bytes) : std::nullopt;

    for (Registration& entry : state.saveDict) {
        entry.isGathered = false;
        if (Offer(entry, main)) continue;
        if (Offer(entry, backup)) {
            state.soundMain.reset();
        } else if (entry.saveable) {
            entry.text.clear();
            Guarded(entry.saveable.GetHandle(), [&] { entry.saveable->SetData(""); });
        }
    }
    if (!notification) return;
    for (const Registration& entry : state.saveDict) {
        if (entry.saveable) Guarded(entry.saveable.GetHandle(), [&] { entry.saveable->OnAllDataLoaded(); });
    }
}

bool SaveManager::SaveToFile(std::string_view bytes, bool hasBackup) {
    FinishWriting();
    SaveState& state = Service<SaveState>();
    state.scrambled = bytes;
    SimpleEncrypt(state.scrambled);
    const Job job{.state = &state,
                  .files = &Service<Files>(),
                  .bytes = bytes,
                  .key = DeviceKey(),
                  .hasBackup = hasBackup};
    if (!Conclude(Write(job))) return false;
    ++_writeCount;
    return true;
}

void SaveManager::BeginWriting() {
    if (!_writer) {  // no thread could be had: the frame waits instead
        Save();
        return;
    }
    FinishWriting();
    try {
        const std::optional<std::string_view> bytes = Gather();
        if (!bytes) return;
        SaveState& state = Service<SaveState>();
        state.scrambled = *bytes;
        SimpleEncrypt(state.scrambled);
        _writer->Begin({.state = &state,
                        .files = &Service<Files>(),
                        .bytes = *bytes,
                        .key = DeviceKey(),
                        .hasBackup = true});
    } catch (...) {
        LogCurrentException(GetHandle());
        return;
    }
    MarkAllChanged(false);
    ++_writeCount;
}

bool SaveManager::IsWriting() const {
    return _writer && _writer->IsWriting();
}

void SaveManager::FinishWriting() {
    if (!_writer) return;
    if (const std::optional<Written> written = _writer->Finish(); written && !Conclude(*written))
        MarkAllChanged(true);
}

void SaveManager::MarkAllChanged(bool isChanged) {
    for (const Registration& entry : Service<SaveState>().saveDict) {
        if (entry.saveable) entry.saveable->SetDataChanged(isChanged);
    }
}

std::optional<std::string> SaveManager::LoadFromFile() const {
    for (const std::string_view name : {SAVE_NAME, BACKUP_SAVE_NAME}) {
        if (std::optional<SaveFile> file = ReadSaveFile(name)) return std::move(file->bytes);
    }
    return {};
}

bool SaveManager::SaveToPreferences(std::string bytes) {
    SimpleEncrypt(bytes);
    return Service<Platform::Preferences>().SetString(std::string(SAVE_NAME), ToBase64(bytes));
}

std::optional<std::string> SaveManager::LoadFromPreferences() {
    std::optional<std::string> bytes =
        FromBase64(Service<Platform::Preferences>().GetString(std::string(SAVE_NAME)));
    if (!bytes || bytes->empty()) return {};
    SimpleEncrypt(*bytes);
    return bytes;
}

void SaveManager::SimpleEncrypt(std::span<char> bytes) {
    Scramble(bytes, DeviceKey());
}

void SaveManager::OnCreate() {
    SingletonMono::OnCreate();
    World::Current().OnAllTold.Add(*this, [this] {
        if (std::exchange(_isSaveDue, false)) Save();
    });
}

void SaveManager::OnStart() {
    if (_autoSave) {
        try {
            _writer = std::make_unique<Writer>();
        } catch (const std::system_error& error) {
            Log::Warning("The periodic save writes in the frame, with no thread of its own: {}",
                         error.what());
        }
    }
    Run(AutoSave());
}

// The disk may take a second to sync a file when other programs are busy with it, so the periodic save
// writes on a thread of its own while the frames go on. The next save takes its outcome.
Task<> SaveManager::AutoSave() {
    const float interval = _autoSaveInterval;
    while (_autoSave) {
        co_await DelayRealtime(interval);
        BeginWriting();
    }
}

void SaveManager::SetInterrupted(bool isInterrupted) {
    _isSaveDue = isInterrupted && _needSaveInterupt;
    _needSaveInterupt = !isInterrupted;
}

void SaveManager::OnAppQuit() {
    _isSaveDue = true;
    World::Current().OnEnding.Add(*this, [this] { Save(); });
}

}  // namespace Orbkit
