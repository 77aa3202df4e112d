/*
 * Queues scene loads and carries out at most one per Advance, from the front. A load that is read
 * but held back blocks those behind it.
 */
#include "engine/scene/scenes.h"

#include "engine/content/object_reader.h"
#include "engine/content/source.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace Engine {

void Scenes::Load(std::string name) {
    LoadHeldBack(std::move(name))->AllowActivation();
}

std::shared_ptr<SceneLoad> Scenes::LoadHeldBack(std::string name) {
    const auto& load = _loads.emplace_back(std::make_shared<SceneLoad>());
    load->_name = std::move(name);
    load->_isHeldBack = true;
    return load;
}

std::string Scenes::PathOf(const std::string& name) {
    return name.find('/') == std::string::npos ? "scenes/" + name : name;
}

void Scenes::Advance() {
    // A count of 1 means that only the queue holds the load, so nobody is left to allow it.
    std::erase_if(_loads, [](const auto& load) { return load->_isHeldBack && load.use_count() == 1; });
    if (_loads.empty()) return;

    // This copy keeps the load alive after pop_front.
    const std::shared_ptr<SceneLoad> load = _loads.front();
    try {
        if (!load->_content) {
            load->_content = ReadObjectTree(PathOf(load->_name));
            OnRead.Raise(*load->_content);
        }
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    // A failed read has no content and goes on: it counts as done and the old scene stays.
    if (load->_content && load->_isHeldBack) return;

    _loads.pop_front();
    load->_isDone = true;
    if (const std::unique_ptr<Object> scene = std::move(load->_content)) {
        _activeName = load->_name;
        Service<Stage>().ReplaceScene(*scene);
        OnLoaded.Raise(_activeName);
    }
}

}  // namespace Engine
