/*
 * Lists the .json, .svg and .ogg files of the given folders and loads each one inside a World
 * built for the purpose. Each extension has its own check function, which gets the file's name
 * without the extension and throws at a fault. CheckContent catches what is thrown, logs it and
 * goes on to the next file. The errors it reports are the growth of the log's counter, so a loader
 * that logs an error without throwing is counted too.
 */
#include "tools/check_content/content_check.h"

#include <nlohmann/json.hpp>

#include "app/types/types.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/object_template.h"
#include "engine/content/pack_folder.h"
#include "engine/draw/sprite.h"
#include "engine/text/localisation.h"

namespace Tools {

using namespace Engine;

namespace {

// A "type" member picks the loader from the registry. A file without one is taken for an
// ObjectTemplate, and is left unloaded if its "partial" is true.
void CheckJson(const std::string& name) {
    if (name.starts_with("texts/")) {
        Texts();  // reads them all, once
        return;
    }
    Assets& assets = Service<Assets>();
    const ReadContext context{.place = name + ".json"};
    const Json json = assets.ReadJson(context.place);
    const Source root(json, context);
    if (root.Has("type")) {
        const TypeRegistry::AssetLoader load = assets.Types().FindAssetLoader(root.Member("type").Text());
        if (!load) root.FailAt("type", "there is no such kind of asset");
        load(name);
    } else if (!root.Has("partial") || !root.Member("partial").Bool()) {
        assets.Get<ObjectTemplate>(name);
    }
}

void CheckPicture(const std::string& name) {
    constexpr std::string_view ArtFolder = "art/";
    if (!name.starts_with(ArtFolder)) throw ContentError(name + ".svg: pictures belong in art/");
    // The rasteriser draws the last dash of a dashed stroke from stale memory: a stray line.
    if (Service<Assets>().ReadFile(name + ".svg").find("stroke-dasharray") != std::string::npos)
        throw ContentError(name +
                           ".svg: stroke-dasharray is drawn wrong; draw each dash as a path of its own");
    // Sprites are named from inside art/: the file "art/ui/coin.svg" is fetched as "ui/coin".
    Service<Assets>().Get<Sprite>(name.substr(ArtFolder.size()))->Pixels();
}

void CheckSound(const std::string& name) {
    Service<Assets>().Get<AudioClip>(name)->Check();
}

}  // namespace

ContentReport CheckContent(const std::vector<std::string>& folders) {
    // The world also gets the pack folder, while `ownFiles` below lists the given folders alone.
    WorldSettings settings{.types = &App::AllTypes(), .contentFolders = folders};
    settings.contentFolders.push_back(PackFolder());
    const World world(settings);
    const Assets ownFiles(folders, App::AllTypes());  // the packs are checked where they are used

    ContentReport report;
    // Taken once the world stands, so that the difference covers the checks and nothing before
    // them.
    const int errorsBefore = Log::ErrorCount();
    const auto checkEach = [&](const char* extension, void (*check)(const std::string& name)) {
        for (const std::string& name : ownFiles.List("", extension)) {
            ++report.files;
            try {
                check(name);
            } catch (const ContentError& error) {
                // These messages go out as they are; other exceptions get the file's name put in
                // front.
                Log::Error("{}", error.what());
            } catch (const std::exception& error) {
                Log::Error("{}{}: {}", name, extension, error.what());
            }
        }
    };
    checkEach(".json", CheckJson);
    checkEach(".svg", CheckPicture);
    checkEach(".ogg", CheckSound);
    report.errors = Log::ErrorCount() - errorsBefore;
    return report;
}

}  // namespace Tools
