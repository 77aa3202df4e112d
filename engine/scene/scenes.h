#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace Engine {

/// A scene on its way in.
class SceneLoad {
public:
    /// Where the progress stays while the scene is read but held back.
    static constexpr float Ready = 0.9f;

    float Progress() const { return _isDone ? 1 : _content ? Ready : 0; }
    /// The scene has replaced the old one. Also true if it couldn't be read: then the old one stays.
    bool IsDone() const { return _isDone; }
    void AllowActivation() { _isHeldBack = false; }

private:
    friend class Scenes;

    std::string _name;
    std::unique_ptr<Object> _content;
    bool _isHeldBack = false;
    bool _isDone = false;
};

/// Changes the scene, always at the end of a frame, and in the order of the requests.
///
/// A scene is an object tree whose root stands for the scene itself. A bare name is a file in "scenes/";
/// a name with a slash is a path in the content.
class Scenes {
public:
    void Load(std::string name);
    /// Reads the scene, then waits for `AllowActivation`. If nobody keeps the result, the load is dropped.
    [[nodiscard]] std::shared_ptr<SceneLoad> LoadHeldBack(std::string name);

    /// The active scene's name, as it was asked for.
    const std::string& ActiveName() const { return _activeName; }
    static std::string PathOf(const std::string& name);

    /// Raised with the scene's name, after its components have been created and enabled.
    Event<const std::string&> OnLoaded;
    /// Raised with a scene once it has been read, before it comes to life: while it is held back, or just
    /// before it replaces the old one.
    Event<const Object&> OnRead;

    void Advance();

private:
    std::deque<std::shared_ptr<SceneLoad>> _loads;
    std::string _activeName;
};

}  // namespace Engine
