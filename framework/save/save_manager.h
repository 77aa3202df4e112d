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

    /// A second saveable with the same key takes the place of the first.
    void RegisterSaveData(ISaveable& saveable);
    /// Null if no living saveable has that key.
    ISaveable* FindSaveable(std::string_view saveKey) const;
    void SetToJsonHandler(std::unique_ptr<IToJsonHandler> handler) { _toJsonHandler = std::move(handler); }

    /// Writes all records if any has changed, and says whether it wrote. It never throws, and after a
    /// failure the records still count as changed.
    bool Save(bool hasBackup = true);
    /// How often the file has been written, which tells a measure the frames that saved from the others.
    int64_t WriteCount() const { return _writeCount; }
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

    void SetInterrupted(bool isInterrupted);
    Task<> AutoSave();

    std::unique_ptr<IToJsonHandler> _toJsonHandler = std::make_unique<DefaultToJsonHandler>();
    bool _autoSave = true;
    float _autoSaveInterval = 5;  // seconds of real time
    bool _needSaveInterupt = true;
    bool _isSaveDue = false;  // as soon as all components have been told
    int64_t _writeCount = 0;
};

}  // namespace Orbkit
