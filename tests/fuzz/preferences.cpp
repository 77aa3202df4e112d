// The key-value preferences' file, as a launch finds it.
#include "platform/desktop/disk_files.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/temp_folder.h"
#include "tests/fuzz/support/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::AbortOnErrors();
    const Platform::Desktop::TempFolder folder;
    folder.Write("preferences.json", Fuzzing::TextOf(data, size));
    Platform::Desktop::DiskFiles files(folder.Path());
    // Key "a" is read both as a number and as a text, so whatever type the file gives it, at least
    // one read asks for another. The writes then work on whatever was loaded.
    Platform::Desktop::FilePreferences preferences(files);
    (void)preferences.GetInt("a", 0);
    (void)preferences.GetString("a", "");
    preferences.SetInt("b", 1);
    preferences.Remove("a");
    return 0;
}
