/*
 * Reports the state of the game, and reads or replaces one saved record. The managers are asked
 * for with Existing, which may give null: Status then fills in an empty list or 0, while the
 * record commands throw. Records pass through their ISaveable as JSON text.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/world/world.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/player/time_manager.h"
#include "tools/playtest/ads.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/session.h"

namespace Playtest {

using namespace Engine;

namespace {

Json OpenViews() {
    Json identifiers = Json::array();
    if (const auto* ui = Orbkit::UIManager::Existing()) {
        for (const Orbkit::BaseUIView* view : ui->GetAllOpenedViews())
            identifiers.push_back(view->Identifier());
    }
    return identifiers;
}

void Status(const Call& call) {
    call.answer["scene"] = Service<Scenes>().ActiveName();
    call.answer["views"] = OpenViews();
    call.answer["state"] = GameStateName();
    // A countdown of 0 can mean that the time is up or that there is no TimeManager yet.
    const auto* clocks = Qelta::Game::TimeManager::Existing();
    call.answer["countdown"] = clocks ? clocks->GetCurrentTime() : 0;
    call.answer["ad"] = IsAdShowing();
    // The log's running total, not the errors since the last status.
    call.answer["errors"] = Log::ErrorCount();
    call.answer["quit"] = call.session.IsQuitRequested();
}

void ShowRecord(const Call& call) {
    const std::string& key = call.arguments[0];
    const auto* saves = Orbkit::SaveManager::Existing();
    const Orbkit::ISaveable* saveable = saves ? saves->FindSaveable(key) : nullptr;
    if (!saveable) throw Failure("nothing is saved under the key " + key);
    // Taken from the live object, not from the disk. The text is parsed again so that the answer
    // holds a record whose members a path can reach, as in "expect record KEY record.NAME == 5".
    call.answer["record"] = Json::parse(Qelta::Game::GeneralJsonHandler().ToJson(saveable->GetData()));
}

/// Takes a record from a JSON file as a launch would, and saves it, so that the next launch begins with it.
void StoreRecord(const Call& call) {
    const std::string& key = call.arguments[0];
    auto* saves = Orbkit::SaveManager::Existing();
    Orbkit::ISaveable* saveable = saves ? saves->FindSaveable(key) : nullptr;
    if (!saveable) throw Failure("nothing is saved under the key " + key);
    std::ifstream file(call.arguments[1], std::ios::binary);
    if (!file) throw Failure(call.arguments[1] + " can't be read");
    std::ostringstream text;
    text << file.rdbuf();
    // Parsed before it is handed over: a file that isn't JSON throws here, and the record keeps
    // its old data.
    saveable->SetData(Json::parse(text.str()).dump());
    saveable->SetDataChanged(true);
    // By now the running game has the new data, even if saving fails.
    if (!saves->Save()) throw Failure("the game couldn't be saved");
}

}  // namespace

void AddStatusCommand(CommandTable& commands) {
    commands.push_back({"record", "KEY", ShowRecord});
    commands.push_back({"store", "KEY FILE", StoreRecord});
    commands.push_back({"status", "", Status});
}

}  // namespace Playtest
