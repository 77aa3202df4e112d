#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/save/saveable.h"
#include "framework/save/to_json_handler.h"
#include "framework/singleton/singleton_mono.h"

namespace Orbkit {

/// Keeps the records of all saveables in one scrambled file, with its previous state beside it.
///
/// It saves when asked, every few seconds, and when the app is interrupted or quits: after every component
/// has been told of that. After a quit it saves once more as the very last thing, so whatever a scope guard
/// or an `OnDestroy` credits is kept. A world that ends without a quit is like a killed app.
class SaveManager final : public SingletonMono<SaveManager> {
public:
    class LoadDictionary;

    static constexpr std::string_view SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr std::string_view BACKUP_SAVE_NAME = "_mwovjtpamcjaytifnhyqlbprths";

    static void Describe(Type<SaveManager>& type);

    SaveManager();
    ~SaveManager() override;

    /// A second saveable with the same key takes the place of the first.
    void RegisterSaveData(ISaveable& saveable);
    /// Null if no living saveable has that key.
    ISaveable* FindSaveable(std::string_view saveKey) const;
    void SetToJsonHandler(std::unique_ptr<IToJsonHandler> handler) { _toJsonHandler = std::move(handler); }

    /// Writes all records if any has changed, and says whether it wrote. It never throws, and after a
    /// failure the records still count as changed. A save that is being written in the background is
    /// finished first.
    bool Save(bool hasBackup = true);
    /// How often the file has been written, or begun to be in the background, which tells a measure the
    /// frames that gathered the records from the others.
    int64_t WriteCount() const { return _writeCount; }
    /// Whether the periodic save is writing the file on a thread of its own.
    bool IsWriting() const;
    /// Waits for that, if it is, and takes its outcome: after a failure the records count as changed again.
    void FinishWriting();
    /// Gives each saveable the first text that it accepts: the main file's, the backup's, or "".
    void Load(bool notification = true);

    /// Whatever fails, the main file or the backup still holds the previous state.
    bool SaveToFile(std::string_view bytes, bool hasBackup = true);
    /// The unscrambled main file; the backup if that is missing or unreadable.
    std::optional<std::string> LoadFromFile() const;

    /// The same bytes, kept as Base64 in the preferences instead.
    static bool SaveToPreferences(std::string bytes);
    static std::optional<std::string> LoadFromPreferences();

    /// Scrambles with the device's identifier; a second call undoes it.
    static void SimpleEncrypt(std::span<char> bytes);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool isPaused) override { SetInterrupted(isPaused); }
    void OnAppFocus(bool isFocused) override { SetInterrupted(!isFocused); }
    void OnAppQuit() override;

    class Writer;

    void SetInterrupted(bool isInterrupted);
    Task<> AutoSave();
    /// The file as it would be written now, in the memory kept for it; nothing if no record has changed, or
    /// one can't be gathered.
    std::optional<std::string_view> Gather();
    /// Takes the outcome of the last writing in the background, gathers the records, and starts writing them
    /// in the background, unless none has changed.
    void BeginWriting();
    /// Once a save is gathered, what changes from then on goes into the next one; after a writing that
    /// failed, the next one writes them all.
    static void MarkAllChanged(bool isChanged);

    std::unique_ptr<IToJsonHandler> _toJsonHandler = std::make_unique<DefaultToJsonHandler>();
    bool _autoSave = true;
    float _autoSaveInterval = 5;  // seconds of real time
    bool _needSaveInterupt = true;
    bool _isSaveDue = false;  // as soon as all components have been told
    int64_t _writeCount = 0;
    /// The periodic save's thread, made once; it finishes what it writes when the manager is destroyed.
    std::unique_ptr<Writer> _writer;
};

}  // namespace Orbkit
