#include "framework/save/save_manager.h"

#include <algorithm>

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
    std::string onDisk;     // the main file as it is read back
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

// Bytes equal to the sound ones parse as they did, so they are only compared.
bool MainMayBecomeBackup() {
    Files& files = Service<Files>();
    SaveState& state = Service<SaveState>();
    if (!files.Exists(state.mainPath)) return false;
    if (!files.Exists(state.backupPath)) return true;
    if (!state.soundMain) return false;
    try {
        if (!files.ReadInto(state.mainPath, state.onDisk)) return false;
        SaveManager::SimpleEncrypt(state.onDisk);
        return state.onDisk == *state.soundMain;
    } catch (const FileError& error) {
        Log::Warning("A save file can't be read: {}", error.what());
        return false;
    }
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
    SaveState& state = Service<SaveState>();
    auto& saveDict = state.saveDict;
    const auto isChanged = [](const Registration& entry) {
        return entry.saveable && entry.saveable->DataChanged();
    };
    try {
        if (std::ranges::none_of(saveDict, isChanged)) return false;
        for (Registration& entry : saveDict) {
            if (entry.saveable && (!entry.isGathered || entry.saveable->DataChanged())) {
                entry.text = _toJsonHandler->ToJson(entry.saveable->GetData(), state.writer);
                entry.isGathered = true;
            }
        }
        state.records.Assign(saveDict, &Registration::key, &Registration::text);
        if (!SaveToFile(WriteStored(state.writer, ValueTypeOf<LoadDictionary>(), &state.records), hasBackup))
            return false;
        for (const Registration& entry : saveDict) {
            if (entry.saveable) entry.saveable->SetDataChanged(false);
        }
        return true;
    } catch (...) {
        LogCurrentException(GetHandle());
        return false;
    }
}

void SaveManager::Load(bool notification) {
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

// The old files aren't touched until the new one is whole and on the disk. Between the two renames there
// is no main file, and the backup is what the main file was.
bool SaveManager::SaveToFile(std::string_view bytes, bool hasBackup) {
    SaveState& state = Service<SaveState>();
    state.scrambled = bytes;
    SimpleEncrypt(state.scrambled);
    try {
        Files& files = Service<Files>();
        files.Write(state.draftPath, state.scrambled);
        if (hasBackup && MainMayBecomeBackup()) files.Rename(state.mainPath, state.backupPath);
        files.Rename(state.draftPath, state.mainPath);
    } catch (const FileError& error) {
        Log::Warning("The game couldn't be saved: {}", error.what());
        return false;
    }
    if (state.soundMain) {
        *state.soundMain = bytes;
    } else {
        state.soundMain.emplace(bytes);
    }
    ++_writeCount;
    return true;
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
    const std::string& key = Service<Platform::Device>().Facts().uniqueId;
    if (key.empty()) return;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
}

void SaveManager::OnCreate() {
    SingletonMono::OnCreate();
    World::Current().OnAllTold.Add(*this, [this] {
        if (std::exchange(_isSaveDue, false)) Save();
    });
}

void SaveManager::OnStart() {
    Run(AutoSave());
}

Task<> SaveManager::AutoSave() {
    const float interval = _autoSaveInterval;
    while (_autoSave) {
        co_await DelayRealtime(interval);
        Save();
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
