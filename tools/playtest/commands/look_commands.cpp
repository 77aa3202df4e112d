/*
 * Commands that look at the world without changing it: they list components with their fields,
 * list the texts on the screen, or save a picture. PlaceOf gives both lists the same "path", "x"
 * and "y", and the point is the one that ScreenPointOf finds.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/content/type_info.h"
#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "engine/world/screen.h"
#include "tools/playtest/command.h"
#include "tools/playtest/target.h"

namespace Playtest {

using namespace Engine;

namespace {

Json PlaceOf(const Object& object) {
    const Vec2 point = ScreenPointOf(object);
    Json place = {{"path", object.Path()}};
    const WriteContext context;
    Sink(place["x"], context).Number(point.x);
    Sink(place["y"], context).Number(point.y);
    return place;
}

void Find(const Call& call) {
    // Set before the search, so that a class with no match still answers with an empty list, and
    // "found.size" can be compared with 0.
    Json& found = call.answer["found"] = Json::array();
    for (Component* component : FindByClass(call.arguments[0])) {
        Json& entry = found.emplace_back(PlaceOf(component->Self()));
        const Described described(*component);
        // The type's own description writes the fields.
        described.type->Write(Sink(entry["fields"], WriteContext{}), described.instance);
    }
}

// A text counts if it isn't empty, is shown, and lies at least partly on the screen.
bool IsVisible(const Text& text) {
    const Rect place = Rect::Around(ScreenPointOf(text.Self()), text.GetRect().WorldRect().Size());
    return !text.GetText().empty() && text.IsShown() && place.Overlaps(Screen().Bounds());
}

void ListTexts(const Call& call) {
    Json& texts = call.answer["texts"] = Json::array();
    for (const Text* text : FindAllInWorld<Text>()) {
        if (!IsVisible(*text)) continue;
        Json& entry = texts.emplace_back(Json{{"text", text->GetText()}, {"clipped", text->IsClipped()}});
        entry.update(PlaceOf(text->Self()));
    }
}

void Shot(const Call& call) {
    if (!Service<Renderer>().CanDraw()) throw Failure("a picture needs OpenGL ES 3");
    // Made absolute first: a bare file name has no parent path, and create_directories needs a
    // folder to name.
    const std::filesystem::path path = std::filesystem::absolute(call.arguments[0]);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a failed write before the stream is tested.
    file << CaptureScreen().ToPng(Picture::Channels::Rgb) << std::flush;
    if (!file) throw Failure(path.string() + " can't be written");
}

}  // namespace

void AddLookCommands(CommandTable& commands) {
    commands.push_back({"find", "CLASS", Find});
    commands.push_back({"texts", "", ListTexts});
    commands.push_back({"shot", "FILE", Shot});
}

}  // namespace Playtest
